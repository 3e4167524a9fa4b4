#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Handle.h"

namespace aisle {

class Light;
class MeshRenderer;

// What the store's picture is made of this frame: every active mesh renderer and light. They join
// when they become active and leave when they stop being active (which every one does before it is
// destroyed), so the renderer draws and lights a stocked store without searching its thousands of
// objects, and the lists never hold a gone one.
class RenderRegistry {
public:
    // The active meshes, in no lasting order: one that leaves takes the last one's place.
    const std::vector<Handle<MeshRenderer>>& Meshes() const { return meshes; }
    // The active lights, in the order they became active.
    const std::vector<Handle<Light>>& Lights() const { return lights; }

private:
    friend class Light;
    friend class MeshRenderer;

    void Add(MeshRenderer& mesh);
    void Remove(MeshRenderer& mesh);
    void Add(Light& light);
    void Remove(Light& light);

    std::vector<Handle<MeshRenderer>> meshes;
    std::vector<Handle<Light>> lights;
};

}  // namespace aisle
