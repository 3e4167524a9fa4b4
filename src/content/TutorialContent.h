#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace aisle {

class GameObject;
class Scene;
class TutorialPanel;

// The first run's tutorial: its hint panel on the HUD, its eighteen steps in the order they run,
// the zone in front of the computer and the computer's screen marker, and the controller the
// store starts at its first start.
class TutorialContent {
public:
    // The floor in front of the computer desk, where the player stands to use it.
    static constexpr Vector3 kComputerZoneCenter{4.55f, 1.0f, -3.4f};
    static constexpr Vector3 kComputerZoneSize{1.3f, 2.0f, 2.0f};
    // The hints' translation keys, in the order of the steps.
    static constexpr const char* kHintKeys[] = {
        "tutorial_look_around",
        "tutorial_move_around",
        "tutorial_come_to_computer",
        "tutorial_aim_to_computer",
        "tutorial_interact_computer",
        "tutorial_tap_market_button",
        "tutorial_tap_product_button",
        "tutorial_tap_back_button",
        "tutorial_tap_close_button",
        "tutorial_take_box",
        "tutorial_place_products",
        "tutorial_wait_customer",
        "tutorial_stand_behind_register",
        "tutorial_tap_products",
        "tutorial_tap_money",
        "tutorial_give_change",
        "tutorial_leave_register",
        "tutorial_complete",
    };

    // The hint panel, on the HUD's canvas and hidden until the tutorial starts; it reads at the
    // top centre, between the money and the settings button, clear of the aim and the computer
    // panel.
    static Handle<TutorialPanel> BuildPanel(Scene& scene, GameObject& canvas);

    // Everything else; the store, the player, the computer and the HUD must stand.
    static void Build(Scene& scene);
};

}  // namespace aisle
