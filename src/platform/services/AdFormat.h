#pragma once

#include <string_view>

namespace aisle {

// The ad formats of the ad network, by the names the network gives them.
enum class AdFormat { Banner, Interstitial, Rewarded };

constexpr std::string_view AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
    }
    return "Unknown";
}

}  // namespace aisle
