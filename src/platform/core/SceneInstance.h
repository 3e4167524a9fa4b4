#pragma once

#include <spdlog/fmt/fmt.h>

#include <string_view>

#include "platform/core/Handle.h"
#include "platform/core/Scene.h"

namespace aisle {

// The one component of its kind that a scene's code reaches from anywhere (the game's switches,
// the player, the managers), held by the static handle its created hook sets, as the scene at hand
// sees it: nullptr when the scene has none, or when the handle holds another scene's. Then the
// first ask in that scene logs one warning naming what is missing, and every caller goes without
// it; nothing makes one on the side. `Instance()` without a scene stays for readers to whom its
// absence is normal, and for tests.
template <typename T>
T* SceneInstanceOf(Scene& scene, const Handle<T>& instance, std::string_view typeName) {
    T* found = instance.Get();
    if (found != nullptr && &found->GetScene() == &scene) {
        return found;
    }
    scene.WarnOnce(fmt::format("missing-instance/{}", typeName),
                   fmt::format("The scene has no {}: whatever needs one does nothing", typeName));
    return nullptr;
}

}  // namespace aisle
