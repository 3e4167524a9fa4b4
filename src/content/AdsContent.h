#pragma once

#include "platform/services/AdNetwork.h"

namespace aisle {

class Scene;

// The store's ads: the ads manager with its timer, the overlay an ad is shown on, and the ad
// network a windowed run plays with.
class AdsContent {
public:
    // An ad loads in about 3 s and every load fills; the first one comes a second after that
    // (the ads manager's start delay), once the store is on the screen.
    static AdNetwork::Settings NetworkSettings();

    static void Build(Scene& scene);
};

}  // namespace aisle
