#include "platform/core/AssetReader.h"

namespace aisle {
namespace {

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
        if (!read.contains(name)) {
            throw AssetError("unknown member \"" + name + "\"");
        }
    }
}

}  // namespace aisle
