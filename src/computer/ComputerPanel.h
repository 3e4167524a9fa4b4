#pragma once

#include "platform/core/Handle.h"
#include "ui/Panel.h"

namespace aisle {

class ComputerMainScreen;
class ComputerMarketScreen;

// The computer's panel of the HUD, with its main screen and the market. It opens on the main
// screen; the market screen stays as the player left it. Opening and closing it leave the
// player's controls and the cursor alone.
class ComputerPanel : public Panel {
public:
    struct Settings {
        Handle<ComputerMainScreen> MainScreen;
        Handle<ComputerMarketScreen> MarketScreen;
    };

    ComputerPanel();
    explicit ComputerPanel(const Settings& settings);

    ComputerMainScreen* MainScreen() const { return mainScreen.Get(); }
    ComputerMarketScreen* MarketScreen() const { return marketScreen.Get(); }

    // Each opening shows the main screen.
    void OnActivated() override;
    void Hide() override;

private:
    Handle<ComputerMainScreen> mainScreen;
    Handle<ComputerMarketScreen> marketScreen;
};

}  // namespace aisle
