#pragma once

#include <string>
#include <string_view>

#include "platform/services/AdFormat.h"

namespace aisle {

// How sure the ad network is of what an impression earned: a floor price, the winning bid, or not
// told at all.
enum class AdPriceAccuracy { Floor, Bid, Undisclosed };

constexpr std::string_view AdPriceAccuracyName(AdPriceAccuracy accuracy) {
    switch (accuracy) {
        case AdPriceAccuracy::Floor:
            return "Floor";
        case AdPriceAccuracy::Bid:
            return "Bid";
        case AdPriceAccuracy::Undisclosed:
            return "Undisclosed";
    }
    return "Undisclosed";
}

// What the ad network tells of one ad seen by the player.
struct AdImpression {
    double revenue = 0.0;  // in US dollars
    AdPriceAccuracy priceAccuracy = AdPriceAccuracy::Undisclosed;
    AdFormat adFormat = AdFormat::Interstitial;
    std::string network;
    std::string adUnitId;
};

// A named option handed to the mediation when a manager is built (a network's data-processing
// mode, say).
struct MediationOption {
    std::string key;
    std::string value;
};

}  // namespace aisle
