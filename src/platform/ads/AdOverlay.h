#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class GameObject;

// The full-screen panel an ad of the ad network is shown on. While an ad is up the screen is the
// ad's: the first key, mouse button or touch that goes down closes it, and neither that press nor
// anything else done while the ad shows reaches the HUD, the touch controls or the world beneath.
// Content builds the panel's look; this shows it exactly while an ad is on the screen.
class AdOverlay : public Component {
public:
    // Before the touch kit (-2000) and the input manager (-1000) read the frame's input.
    static constexpr int kFrameOrder = -3000;

    struct Settings {
        // Shown while an ad is up, hidden otherwise.
        Handle<GameObject> panel;
    };

    explicit AdOverlay(Settings settings);

    GameObject* Panel() const { return panel.Get(); }

    void OnStarted() override;
    void OnUpdate() override;
    // Again after the late updates, and once more as the frame is drawn (the overlay hooks run
    // before the UI draws): so an ad asked for during the frame, by a click the UI reads after the
    // late updates too, is drawn in that frame.
    void OnLateUpdate() override;
    void OnOverlay() override;

private:
    bool AdShowing() const;
    void ShowPanel(bool show);

    Handle<GameObject> panel;
};

}  // namespace aisle
