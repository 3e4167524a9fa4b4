#pragma once

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Math.h"
#include "store/ConstructionType.h"

namespace aisle {

// The saved record of one placed shelving unit: its layout ID and where it stands.
class ConstructionInfo {
public:
    // A shelf's id is its unit's ID times the shelf stride (the most shelves of any unit
    // template, at most kMaxShelvesPerUnit) plus its index in the unit, and must fit an int: so
    // no unit gets, or is read with, an ID past kMaxID.
    static constexpr int kMaxShelvesPerUnit = 64;
    static constexpr int kMaxID = std::numeric_limits<int>::max() / kMaxShelvesPerUnit;

    ConstructionInfo() = default;
    // `construction` names the placed unit's object in the record; nothing reads it back.
    ConstructionInfo(int id, const Vector3& position, const Quaternion& rotation,
                     std::string construction);

    int ID = 0;
    Vector3 Position{0.0f};
    Quaternion Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::string Construction;
    ConstructionType constructionType = ConstructionType::SHELF;

    nlohmann::ordered_json ToJson() const;

    // The whole list as the save store keeps it, and back. Reading gives nothing, and the
    // reason, for anything but a list of well-formed records with distinct IDs, each standing
    // within `lot` when one is given.
    static nlohmann::ordered_json ListToJson(const std::vector<ConstructionInfo>& infos);
    static std::optional<std::vector<ConstructionInfo>> ListFromJson(
        const nlohmann::ordered_json& value, std::string& problem,
        const std::optional<Bounds>& lot = std::nullopt);
};

}  // namespace aisle
