#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

class GameObject;
class Scene;

// The named object templates of the game: each is a factory that builds a fresh object tree in a
// scene and returns its root. Content registers them; Scene::Instantiate builds copies.
class TemplateRegistry {
public:
    using Factory = std::function<GameObject&(Scene&)>;

    // A second registration under one name replaces the first, with a warning.
    void Register(std::string name, Factory factory);
    bool Has(std::string_view name) const;
    const Factory* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Factory, std::less<>> factories;
};

}  // namespace aisle
