/*
 * Converts the saved layout between ConstructionInfo objects and JSON. Reading is all or nothing:
 * ListFromJson passes each record to ReadRecord, checks its place and ID against the lot and the
 * records before it, and at the first failure drops the whole list and leaves the reason in
 * `problem`. The field names ToJson writes must match those ReadRecord looks up.
 */
#include "store/ConstructionInfo.h"

#include <cmath>
#include <limits>
#include <set>

namespace aisle {
namespace {

using Json = nlohmann::ordered_json;

// A finite number that fits a float, read as one.
bool ReadFloat(const Json& object, const char* name, float& value) {
    if (!object.contains(name) || !object.at(name).is_number()) {
        return false;
    }
    const double number = object.at(name).get<double>();
    // The range is checked as a double because narrowing a value such as 1e39 to float would be
    // undefined. `value` is left untouched on failure.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        return false;
    }
    value = static_cast<float>(number);
    return true;
}

bool ReadRecord(const Json& record, ConstructionInfo& info, std::string& problem) {
    if (!record.is_object()) {
        problem = "a record is not an object";
        return false;
    }
    // The type test comes first, as reading a string with get<long long> would throw; the range
    // test then runs on the wide type, so 4294967297 is refused instead of wrapping to 1.
    if (!record.contains("ID") || !record.at("ID").is_number_integer() ||
        record.at("ID").get<long long>() < 0 ||
        record.at("ID").get<long long>() > ConstructionInfo::kMaxID) {
        problem = "a record has no valid ID";
        return false;
    }
    // Set before the remaining checks so that their messages can name the record.
    info.ID = record.at("ID").get<int>();
    const Json* position = record.contains("Position") ? &record.at("Position") : nullptr;
    if (position == nullptr || !position->is_object() ||
        !ReadFloat(*position, "x", info.Position.x) ||
        !ReadFloat(*position, "y", info.Position.y) ||
        !ReadFloat(*position, "z", info.Position.z)) {
        problem = "record " + std::to_string(info.ID) + " has no valid Position";
        return false;
    }
    const Json* rotation = record.contains("Rotation") ? &record.at("Rotation") : nullptr;
    // A quaternion near zero has no direction to normalise, so a length under 0.5 is refused; 0.9
    // passes here and is rescaled below.
    if (rotation == nullptr || !rotation->is_object() ||
        !ReadFloat(*rotation, "x", info.Rotation.x) ||
        !ReadFloat(*rotation, "y", info.Rotation.y) ||
        !ReadFloat(*rotation, "z", info.Rotation.z) ||
        !ReadFloat(*rotation, "w", info.Rotation.w) || glm::length(info.Rotation) < 0.5f) {
        problem = "record " + std::to_string(info.ID) + " has no valid Rotation";
        return false;
    }
    // A rotation the game wrote is unit length to a float's precision, and rescaling it would
    // move its last bits at every start; only one edited by hand is put right.
    if (std::fabs(glm::length(info.Rotation) - 1.0f) > 1e-4f) {
        info.Rotation = glm::normalize(info.Rotation);
    }
    // SHELF is the one kind accepted, so info.constructionType is not assigned and keeps its
    // default.
    if (!record.contains("constructionType") ||
        !record.at("constructionType").is_number_integer() ||
        record.at("constructionType").get<long long>() !=
            static_cast<long long>(ConstructionType::SHELF)) {
        problem = "record " + std::to_string(info.ID) + " has no valid constructionType";
        return false;
    }
    // Optional: without a string here the name stays empty and the record is still good.
    if (record.contains("Construction") && record.at("Construction").is_string()) {
        info.Construction = record.at("Construction").get<std::string>();
    }
    return true;
}

}  // namespace

ConstructionInfo::ConstructionInfo(int id, const Vector3& position, const Quaternion& rotation,
                                   std::string construction)
    : ID(id), Position(position), Rotation(rotation), Construction(std::move(construction)) {}

Json ConstructionInfo::ToJson() const {
    return Json{
        {"ID", ID},
        {"Position", {{"x", Position.x}, {"y", Position.y}, {"z", Position.z}}},
        {"Rotation", {{"x", Rotation.x}, {"y", Rotation.y}, {"z", Rotation.z}, {"w", Rotation.w}}},
        {"Construction", Construction},
        {"constructionType", static_cast<int>(constructionType)},
    };
}

Json ConstructionInfo::ListToJson(const std::vector<ConstructionInfo>& infos) {
    Json list = Json::array();
    for (const ConstructionInfo& info : infos) {
        list.push_back(info.ToJson());
    }
    return list;
}

// `problem` is written only on failure. The lot test is per axis and includes the edge: with a
// centre of 0 and an extent of 10, x = 10 passes and x = 10.5 fails. An empty array gives an empty
// list, which is not the same as nothing.
std::optional<std::vector<ConstructionInfo>> ConstructionInfo::ListFromJson(
    const Json& value, std::string& problem, const std::optional<Bounds>& lot) {
    if (!value.is_array()) {
        problem = "the layout is not a list";
        return std::nullopt;
    }
    std::vector<ConstructionInfo> infos;
    std::set<int> ids;
    for (const Json& record : value) {
        ConstructionInfo info;
        if (!ReadRecord(record, info, problem)) {
            return std::nullopt;
        }
        // Far off the lot a unit is no unit of this store, and the walkways' grid would have to
        // reach it.
        if (lot &&
            glm::any(glm::greaterThan(glm::abs(info.Position - lot->center), lot->extents))) {
            problem = "record " + std::to_string(info.ID) + " stands outside the store's lot";
            return std::nullopt;
        }
        // Two units under one ID would share every save key of their stock.
        if (!ids.insert(info.ID).second) {
            problem = "two records have the ID " + std::to_string(info.ID);
            return std::nullopt;
        }
        infos.push_back(std::move(info));
    }
    return infos;
}

}  // namespace aisle
