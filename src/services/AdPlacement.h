#pragma once

#include <string_view>

namespace aisle {

// Where in the game an ad is asked for.
enum class AdPlacement {
    Undefined = 0,
    AppStart = 1,
    Purchase = 2,
    ComputerPanelClose = 3,
    Timer = 4
};

constexpr std::string_view AdPlacementName(AdPlacement placement) {
    switch (placement) {
        case AdPlacement::Undefined:
            return "Undefined";
        case AdPlacement::AppStart:
            return "AppStart";
        case AdPlacement::Purchase:
            return "Purchase";
        case AdPlacement::ComputerPanelClose:
            return "ComputerPanelClose";
        case AdPlacement::Timer:
            return "Timer";
    }
    return "Undefined";
}

// What happened to an ad request, as the analytics records it.
enum class AdEventType { Requested, Shown };

constexpr std::string_view AdEventTypeName(AdEventType type) {
    return type == AdEventType::Requested ? "Requested" : "Shown";
}

}  // namespace aisle
