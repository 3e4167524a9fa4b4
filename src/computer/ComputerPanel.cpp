#include "computer/ComputerPanel.h"

#include "computer/ComputerMainScreen.h"
#include "computer/ComputerMarketScreen.h"

namespace aisle {

ComputerPanel::ComputerPanel() : ComputerPanel(Settings{}) {}

ComputerPanel::ComputerPanel(const Settings& settings)
    : mainScreen(settings.MainScreen), marketScreen(settings.MarketScreen) {}

void ComputerPanel::OnActivated() {
    if (ComputerMainScreen* main = mainScreen.Get()) {
        main->Show();
    }
}

void ComputerPanel::Hide() {
    UIElement::Hide();
    // Ad request on closing: the ads manager's ShowInterstitial(AdPlacement::ComputerPanelClose,
    // no requester) is called here, at every closing, once the ads manager is in the game; until
    // then closing asks for nothing.
}

}  // namespace aisle
