#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/core/Math.h"

namespace aisle {

// A problem in one asset file; the registry reports it with the file's path.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the members of one asset's JSON object, checking each one's presence and type, and at the
// end that the file has no member the asset does not know (a misspelt name would otherwise be
// silently ignored).
class AssetReader {
public:
    explicit AssetReader(const nlohmann::json& object);

    template <typename T>
    void Required(const char* name, T& value) {
        if (!object.contains(name)) {
            throw AssetError(std::string("missing member \"") + name + "\"");
        }
        Get(name, value);
    }

    // Leaves the value as it is when the member is absent.
    template <typename T>
    void Optional(const char* name, T& value) {
        if (object.contains(name)) {
            Get(name, value);
        }
    }

    // Throws for any member that was never asked for.
    void Finish() const;

private:
    template <typename T>
    void Get(const char* name, T& value) {
        read.insert(name);
        try {
            value = object.at(name).get<T>();
        } catch (const nlohmann::json::exception&) {
            throw AssetError(std::string("member \"") + name + "\" is " +
                             object.at(name).type_name() + ", not the expected type");
        }
    }
    void Get(const char* name, Vector3& value);
    void Get(const char* name, Color& value);

    const nlohmann::json& object;
    std::set<std::string> read;
};

}  // namespace aisle
