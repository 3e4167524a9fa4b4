#pragma once

namespace aisle {

class TemplateRegistry;

// The game's object templates, by name.
class Templates {
public:
    static constexpr const char* kShelfPlaceholder = "Shelf Placeholder";
    static constexpr const char* kCeilingLamp = "Ceiling Lamp";

    static void RegisterAll(TemplateRegistry& registry);
};

}  // namespace aisle
