/*
 * Copies a bundle of panel handles into the component and, in the created hook, registers it with
 * the scene's instances; Instance, and so Notification, finds it by that registration.
 */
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

StatsPanel* UIManager::Notification(Scene& scene) {
    UIManager* ui = Instance(scene);
    return ui != nullptr ? ui->StatsPanel() : nullptr;
}

void UIManager::OnCreated() {
    GetScene().Instances().Register<UIManager>(*this);
}

}  // namespace aisle
