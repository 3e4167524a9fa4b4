#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Scene.h"

namespace aisle {

class ComputerPanel;
class GamePanel;
class MobileControls;
class StatsPanel;
class TutorialPanel;
class UIText;

// The one road from game code to the HUD and the shared panels.
class UIManager : public Component {
public:
    struct Settings {
        Handle<aisle::GamePanel> gamePanel;
        Handle<aisle::ComputerPanel> computerPanel;
        Handle<aisle::StatsPanel> statsPanel;
        Handle<UIText> debugText;
        Handle<aisle::MobileControls> mobileControls;
        Handle<aisle::TutorialPanel> tutorialPanel;
    };

    UIManager();
    explicit UIManager(const Settings& settings);

    // The scene's own, registered in its created hook; nullptr, with one warning, when the scene
    // has none (SceneInstances.h).
    static UIManager* Instance(Scene& scene) {
        return scene.Instances().Find<UIManager>("UIManager");
    }

    // The HUD's notification line (it sits on the stats panel), or nothing when the scene shows
    // no HUD: the one way game code reaches it.
    static aisle::StatsPanel* Notification(Scene& scene);

    aisle::GamePanel* GamePanel() const { return gamePanel.Get(); }
    aisle::ComputerPanel* ComputerPanel() const { return computerPanel.Get(); }
    aisle::StatsPanel* StatsPanel() const { return statsPanel.Get(); }
    UIText* DebugText() const { return debugText.Get(); }
    aisle::MobileControls* MobileControls() const { return mobileControls.Get(); }
    aisle::TutorialPanel* TutorialPanel() const { return tutorialPanel.Get(); }

    void OnCreated() override;

private:
    Handle<aisle::GamePanel> gamePanel;
    Handle<aisle::ComputerPanel> computerPanel;
    Handle<aisle::StatsPanel> statsPanel;
    Handle<UIText> debugText;
    Handle<aisle::MobileControls> mobileControls;
    Handle<aisle::TutorialPanel> tutorialPanel;
};

}  // namespace aisle
