/*
 * Keeps template factories in a map sorted by name, with lookups that take a string_view without
 * building a string.
 */
#include "platform/core/TemplateRegistry.h"

#include "platform/core/Log.h"

namespace aisle {

void TemplateRegistry::Register(std::string name, Factory factory) {
    if (Has(name)) {
        Log::Warning("Template \"{}\" was registered twice; the later one is used", name);
    }
    factories[std::move(name)] = std::move(factory);
}

bool TemplateRegistry::Has(std::string_view name) const {
    return factories.contains(name);
}

const TemplateRegistry::Factory* TemplateRegistry::Find(std::string_view name) const {
    auto it = factories.find(name);
    // The pointer leads into the map: registering other names leaves it valid, while registering
    // this name again changes the factory behind it.
    return it == factories.end() ? nullptr : &it->second;
}

std::vector<std::string> TemplateRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, factory] : factories) {
        names.push_back(name);
    }
    return names;
}

}  // namespace aisle
