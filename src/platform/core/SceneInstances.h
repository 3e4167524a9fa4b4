#pragma once

#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class Scene;

// The one component of its kind that a scene's code reaches from anywhere (the store, the HUD, the
// player, the game's switches, the managers). Each registers itself with its own scene in its
// created hook and is asked of that scene, so two scenes alive at once each find their own. The
// registry holds weak handles: a component that goes is gone from it. A missing one is nullptr,
// and the first ask for it in the scene logs one warning naming it (not while the scene ends,
// when everything goes); the caller does without.
class SceneInstances {
public:
    explicit SceneInstances(Scene& owner) : scene(owner) {}

    // The latest registered of a kind is the one found.
    template <typename T>
    void Register(T& component) {
        registered[std::type_index(typeid(T))] =
            Handle<Component>(static_cast<Component&>(component));
    }

    template <typename T>
    T* Find(std::string_view typeName) {
        auto it = registered.find(std::type_index(typeid(T)));
        if (it != registered.end()) {
            if (Component* found = it->second.Get()) {
                return static_cast<T*>(found);
            }
        }
        Missing(typeName);
        return nullptr;
    }

    // The scene is ending: whatever is missing now went with it, which is no fault to warn of.
    void SceneEnding() { ending = true; }

private:
    // Warns once per scene through the scene's own once-only warnings.
    void Missing(std::string_view typeName) const;

    Scene& scene;
    std::unordered_map<std::type_index, Handle<Component>> registered;
    bool ending = false;
};

}  // namespace aisle
