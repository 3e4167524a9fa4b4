#pragma once

#include <cstdint>

namespace aisle {

// The physics layers the game uses. Rays and contacts filter by these.
namespace layers {

inline constexpr int kDefault = 0;
// Never hit by the general rays (touch selection); a content choice for helpers and markers.
inline constexpr int kIgnoreRaycast = 2;
inline constexpr int kPlayer = 8;
// What the player aims at to use a part of something larger: the shelf places' triggers.
inline constexpr int kInteraction = 9;
// The ground shelving units may be built on: the store's floor, not the lot outside.
inline constexpr int kBuild = 10;
// Solid to the player, rays and touches, but no ground of the customers' walkways: the entrance's
// door leaves, which customers walk through.
inline constexpr int kWalkThrough = 11;
// Where no shelving unit may stand, seen only by the building preview's free-space test, which
// looks at every layer: the areas the store keeps free. The store lets it
// collide with nothing, and the player's pointer and touches pass through it.
inline constexpr int kNoBuild = 12;

inline constexpr std::uint32_t Bit(int layer) {
    return 1u << layer;
}

// What rays hit when nobody chooses: every layer but "Ignore Raycast".
inline constexpr std::uint32_t kDefaultRaycastLayers = ~Bit(kIgnoreRaycast);
// What the player's pointer and touches can land on: the default, less the building-only layer.
inline constexpr std::uint32_t kPointerLayers = kDefaultRaycastLayers & ~Bit(kNoBuild);

}  // namespace layers
}  // namespace aisle
