#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneInstance.h"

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

    // The scene's Game, or nullptr when the scene has none.
    static Game* Instance() { return instance.Get(); }
    // The same for a caller that needs it: warns once when the scene has none (SceneInstance.h).
    static Game* Instance(Scene& scene) { return SceneInstanceOf(scene, instance, "Game"); }

    bool IsMoileControl() const { return isMobileControl; }
    bool IsDebug() const { return isDebug; }
    bool IsCursorLocked() const { return isCursorLocked; }

    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;

private:
    static inline Handle<Game> instance;

    bool isMobileControl;
    bool isDebug;
    bool isCursorLocked;
};

}  // namespace aisle
