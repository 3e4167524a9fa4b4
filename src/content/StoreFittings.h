#pragma once

namespace aisle {

class CheatCode;
class Scene;

// The store's small fittings: the radio on its stand, a lamp that flickers, the porch lamp that
// lights only for the player, a sign that turns to the view, the customers' round, the developer
// keys and, in the editor, the frame-rate read-out.
class StoreFittings {
public:
    static constexpr const char* kRadioKind = "radio";    // its ObjectData, and its name's key
    static constexpr const char* kRound = "store_round";  // the round's WayData

    // Called inside the store's build scope, after the player is placed.
    static void Build(Scene& scene);
    // Gives the developer keys their work: the money to the store, the test customer from the
    // store's spawner. Without a store the keys do nothing (with one warning).
    static void WireDeveloperKeys(CheatCode& keys);
};

}  // namespace aisle
