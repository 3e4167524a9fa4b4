/*
 * Passes each activation on to the main screen and, on closing, hides itself and then asks for an
 * interstitial. An empty handle or an absent ads manager skips only its own step.
 */
#include "computer/ComputerPanel.h"

#include "computer/ComputerMainScreen.h"
#include "computer/ComputerMarketScreen.h"
#include "platform/core/Scene.h"
#include "services/AdsManager.h"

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
    // The base hide comes first, so closing doesn't depend on an ads manager being found.
    UIElement::Hide();
    if (AdsManager* ads = AdsManager::Instance(GetScene())) {
        ads->ShowInterstitial(AdPlacement::ComputerPanelClose, nullptr);
    }
}

}  // namespace aisle
