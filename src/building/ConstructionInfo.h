#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "building/ConstructionType.h"
#include "platform/core/Math.h"

namespace aisle {

// The saved record of one placed shelving unit: its layout ID and where it stands.
class ConstructionInfo {
public:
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
    // reason, for anything but a list of well-formed records with distinct IDs.
    static nlohmann::ordered_json ListToJson(const std::vector<ConstructionInfo>& infos);
    static std::optional<std::vector<ConstructionInfo>> ListFromJson(
        const nlohmann::ordered_json& value, std::string& problem);
};

}  // namespace aisle
