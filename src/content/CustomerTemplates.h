#pragma once

#include <array>

namespace aisle {

class TemplateRegistry;

// The shoppers the spawner brings: three people of different heights and clothes, each a whole
// customer (state machine, movement, animation, navigation agent, the customer itself, the money
// it holds out at the register and the overhead canvas), with the same road through the store.
//
// A customer's root stands at its feet and faces +z; its body is a rig of boxes (legs, torso,
// head, arms) that its AnimatorController poses in the states the game fades to: "Idle", "Walk",
// "Take Item", "Give Money", "Looking", "laugh_stand", "start_meditate" and "stop_meditate".
class CustomerTemplates {
public:
    static constexpr const char* kShopperGreen = "Shopper Green";
    static constexpr const char* kShopperCoral = "Shopper Coral";
    static constexpr const char* kShopperBlue = "Shopper Blue";
    static constexpr std::array<const char*, 3> kAll{kShopperGreen, kShopperCoral, kShopperBlue};

    // The most products one visit takes; the checkout's belt has more places than this.
    static constexpr int kMaxProducts = 6;
    // The overhead canvas's product icons, one per product taken.
    static constexpr int kIcons = kMaxProducts;

    static void RegisterAll(TemplateRegistry& registry);
};

}  // namespace aisle
