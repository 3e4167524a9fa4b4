/*
 * Turns a failed lookup into one warning per type name and scene, and into silence once
 * SceneEnding has been called.
 */
#include "platform/core/SceneInstances.h"

#include <spdlog/fmt/fmt.h>

#include "platform/core/Scene.h"

namespace aisle {

void SceneInstances::Missing(std::string_view typeName) const {
    if (ending) {
        return;
    }
    scene.WarnOnce(fmt::format("missing-instance/{}", typeName),
                   fmt::format("The scene has no {}: whatever needs one does nothing", typeName));
}

}  // namespace aisle
