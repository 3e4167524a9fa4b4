#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace aisle {

class DataAsset;

// A problem in one asset file; the registry reports it with the file's path.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the members of one asset's JSON object, checking each one's presence and type, and at the
// end that the file has no member the asset does not know (a misspelt name would otherwise be
// silently ignored). Nothing is coerced: a whole number must be written as one and fit its field
// (true is not 1, 2.7 is not 2, 1e20 is no int), a real number must fit a float, an enum is read
// as an index below its kCount, and a wrong value is an error naming the member.
//
// Run the other way round (`Defaults`), it writes each member it is asked for with the value the
// asset holds: a fresh asset's members come out with the kind's defaults, in the order its Read
// asks for them, and read back as that same asset. New asset files are made that way, so a kind
// never has its members written down twice.
class AssetReader {
public:
    explicit AssetReader(const nlohmann::json& object);

    // Every member of the asset with the value it holds now, optional ones included.
    static nlohmann::ordered_json Defaults(DataAsset& asset);

    template <typename T>
    void Required(const char* name, T& value) {
        if (defaults != nullptr) {
            Put(name, value);
            return;
        }
        if (!object.contains(name)) {
            throw AssetError(std::string("missing member \"") + name + "\"");
        }
        Get(name, value);
    }

    // Leaves the value as it is when the member is absent.
    template <typename T>
    void Optional(const char* name, T& value) {
        if (defaults != nullptr) {
            Put(name, value);
            return;
        }
        if (object.contains(name)) {
            Get(name, value);
        }
    }

    // Throws for any member that was never asked for.
    void Finish() const;

private:
    explicit AssetReader(nlohmann::ordered_json& defaults);

    template <typename T>
    void Put(const char* name, const T& value) {
        (*defaults)[name] = ToJson(value);
    }
    template <typename T>
    static nlohmann::ordered_json ToJson(const T& value);
    static nlohmann::ordered_json ToJson(const Vector3& value);
    static nlohmann::ordered_json ToJson(const Color& value);
    // The shortest decimal that reads back as the same float: 0.6, not 0.6000000238418579.
    static double ShortestDecimal(float value);

    template <typename T>
    void Get(const char* name, T& value) {
        read.insert(name);
        value = Convert<T>(object.at(name), name);
    }
    void Get(const char* name, Vector3& value);
    void Get(const char* name, Color& value);

    template <typename T>
    static T Convert(const nlohmann::json& value, const char* name);
    template <typename T>
    static T Whole(const nlohmann::json& value, const char* name);
    template <typename T>
    static T Real(const nlohmann::json& value, const char* name);

    static AssetError Mistyped(const char* name, const nlohmann::json& value, const char* wanted);
    static AssetError OutOfRange(const char* name, const nlohmann::json& value, const char* range);

    const nlohmann::json& object;
    std::set<std::string> read;
    nlohmann::ordered_json* defaults = nullptr;  // set when writing a fresh asset's members
};

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

template <typename T>
T AssetReader::Convert(const nlohmann::json& value, const char* name) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) {
            throw Mistyped(name, value, "true or false");
        }
        return value.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(
            requires { T::kCount; },
            "an enum read from an asset ends with kCount, so that an index past its "
            "last value is refused");
        const auto index = Whole<std::int64_t>(value, name);
        if (index < 0 || index >= static_cast<std::int64_t>(T::kCount)) {
            throw OutOfRange(
                name, value,
                ("an index below " + std::to_string(static_cast<std::int64_t>(T::kCount))).c_str());
        }
        return static_cast<T>(index);
    } else if constexpr (std::is_integral_v<T>) {
        return Whole<T>(value, name);
    } else if constexpr (std::is_floating_point_v<T>) {
        return Real<T>(value, name);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) {
            throw Mistyped(name, value, "a string");
        }
        return value.get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!value.is_array()) {
            throw Mistyped(name, value, "an array");
        }
        T items;
        for (const auto& item : value) {
            items.push_back(Convert<typename T::value_type>(item, name));
        }
        return items;
    } else {
        static_assert(!sizeof(T), "AssetReader has no strict reading for this type");
    }
}

template <typename T>
nlohmann::ordered_json AssetReader::ToJson(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_integral_v<T>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        return ShortestDecimal(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return value;
    } else if constexpr (IsVector<T>::value) {
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (const auto& item : value) {
            items.push_back(ToJson(item));
        }
        return items;
    } else {
        static_assert(!sizeof(T), "AssetReader has no writing for this type");
    }
}

template <typename T>
T AssetReader::Whole(const nlohmann::json& value, const char* name) {
    // 2.7 and 1e20 are floats to JSON, so they are refused here, before any cast (which for 1e20
    // would not even be defined).
    if (!value.is_number_integer()) {
        throw Mistyped(name, value, "a whole number");
    }
    const bool fits = value.is_number_unsigned() ? std::in_range<T>(value.get<std::uint64_t>())
                                                 : std::in_range<T>(value.get<std::int64_t>());
    if (!fits) {
        const std::string range = "from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                                  std::to_string(std::numeric_limits<T>::max());
        throw OutOfRange(name, value, range.c_str());
    }
    return value.is_number_unsigned() ? static_cast<T>(value.get<std::uint64_t>())
                                      : static_cast<T>(value.get<std::int64_t>());
}

template <typename T>
T AssetReader::Real(const nlohmann::json& value, const char* name) {
    if (!value.is_number()) {
        throw Mistyped(name, value, "a number");
    }
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<T>::max()) {
        throw OutOfRange(name, value,
                         std::is_same_v<T, float> ? "within the range of a float"
                                                  : "within the range of a double");
    }
    return static_cast<T>(number);
}

}  // namespace aisle
