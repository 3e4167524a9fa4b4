#include "ui/UIManager.h"

namespace aisle {

UIManager::UIManager() : UIManager(Settings{}) {}

UIManager::UIManager(const Settings& settings)
    : gamePanel(settings.gamePanel),
      computerPanel(settings.computerPanel),
      statsPanel(settings.statsPanel),
      debugText(settings.debugText),
      mobileControls(settings.mobileControls),
      tutorialPanel(settings.tutorialPanel) {}

void UIManager::OnCreated() {
    GetScene().Instances().Register<UIManager>(*this);
}

}  // namespace aisle
