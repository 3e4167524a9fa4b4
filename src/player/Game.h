#pragma once

#include "platform/core/Component.h"
#include "platform/core/Scene.h"

namespace aisle {

// The scene-wide switches of a run: touch controls on a desktop, the customers' debug canvases, and
// whether the mouse cursor is locked to the view (Escape flips it while playing).
class Game : public Component {
public:
    // Authored on the scene's Game object.
    struct Settings {
        bool isMobileControl = false;
        bool isDebug = false;
        bool isCursorLocked = false;
    };

    Game();
    explicit Game(const Settings& settings);

    // The scene's own, registered in its created hook; nullptr, with one warning, when the scene
    // has none (SceneInstances.h).
    static Game* Instance(Scene& scene) { return scene.Instances().Find<Game>("Game"); }

    bool IsMoileControl() const { return isMobileControl; }
    bool IsDebug() const { return isDebug; }
    bool IsCursorLocked() const { return isCursorLocked; }

    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;

private:
    bool isMobileControl;
    bool isDebug;
    bool isCursorLocked;
};

}  // namespace aisle
