/*
 * Reads a data asset's members from JSON, and produces its default members by running the same
 * asset code with a writing reader. When reading, the Gets here note each name they are asked for
 * in `read`, and Finish rejects what was not asked for, so it belongs after the last Get. Bad
 * input is thrown as an AssetError.
 */
#include "platform/core/AssetReader.h"

#include <charconv>

#include "platform/core/DataAsset.h"

namespace aisle {
namespace {

// What a writing reader's `object` refers to: it reads nothing.
const nlohmann::json kNoMembers = nlohmann::json::object();

// Converts each element with `read`. `max` must not exceed 4, the size of the result. The fourth
// number starts at 1, so a colour given as three numbers gets an alpha of 1.
template <typename ReadOne>
std::array<float, 4> ReadNumbers(const nlohmann::json& value, const char* name, std::size_t min,
                                 std::size_t max, ReadOne read) {
    if (!value.is_array() || value.size() < min || value.size() > max) {
        throw AssetError(std::string("member \"") + name + "\" must be an array of " +
                         std::to_string(min) + (min == max ? "" : " to " + std::to_string(max)) +
                         " numbers");
    }
    std::array<float, 4> numbers{0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < value.size(); ++i) {
        numbers[i] = read(value[i], name);
    }
    return numbers;
}

}  // namespace

AssetError AssetReader::Mistyped(const char* name, const nlohmann::json& value,
                                 const char* wanted) {
    return AssetError(std::string("member \"") + name + "\" is " + value.type_name() + " " +
                      value.dump() + ", not " + wanted);
}

AssetError AssetReader::OutOfRange(const char* name, const nlohmann::json& value,
                                   const char* range) {
    return AssetError(std::string("member \"") + name + "\" is " + value.dump() + ", not " + range);
}

AssetReader::AssetReader(const nlohmann::json& object) : object(object) {
    if (!object.is_object()) {
        throw AssetError(std::string("the file holds ") + object.type_name() + ", not an object");
    }
}

AssetReader::AssetReader(nlohmann::ordered_json& defaults)
    : object(kNoMembers), defaults(&defaults) {}

// The asset's own Read names the members, so names are not listed a second time here, and
// ordered_json keeps them in the order they are added.
nlohmann::ordered_json AssetReader::Defaults(DataAsset& asset) {
    nlohmann::ordered_json members = nlohmann::ordered_json::object();
    AssetReader writer(members);
    asset.Read(writer);
    return members;
}

// Widening a float directly shows its rounding: 0.1f becomes 0.10000000149011612. Here it is first
// written as the shortest text that reads back as the same float, "0.1", and that text is parsed
// as a double, which prints as 0.1.
double AssetReader::ShortestDecimal(float value) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof(text), value);
    if (ec != std::errc()) {
        return value;
    }
    double shortest = value;
    std::from_chars(text, end, shortest);
    return shortest;
}

nlohmann::ordered_json AssetReader::ToJson(const Vector3& value) {
    return {ShortestDecimal(value.x), ShortestDecimal(value.y), ShortestDecimal(value.z)};
}

nlohmann::ordered_json AssetReader::ToJson(const Color& value) {
    return {ShortestDecimal(value.r), ShortestDecimal(value.g), ShortestDecimal(value.b),
            ShortestDecimal(value.a)};
}

void AssetReader::Get(const char* name, Vector3& value) {
    read.insert(name);
    auto n = ReadNumbers(object.at(name), name, 3, 3, Real<float>);
    value = {n[0], n[1], n[2]};
}

void AssetReader::Get(const char* name, Color& value) {
    read.insert(name);
    auto n = ReadNumbers(object.at(name), name, 3, 4, Real<float>);
    value = {n[0], n[1], n[2], n[3]};
}

void AssetReader::Finish() const {
    for (const auto& [name, member] : object.items()) {
        // This turns a misspelt name into an error instead of a setting that silently has no
        // effect.
        if (!read.contains(name)) {
            throw AssetError("unknown member \"" + name + "\"");
        }
    }
}

}  // namespace aisle
