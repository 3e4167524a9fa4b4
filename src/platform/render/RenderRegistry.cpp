/*
 * Keeps the lists of meshes and lights that the renderer reads. A mesh stores its own index, so it
 * leaves without a search; lights are searched for, which keeps their order.
 */
#include "platform/render/RenderRegistry.h"

#include <algorithm>

#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace aisle {

void RenderRegistry::Add(MeshRenderer& mesh) {
    if (mesh.registrySlot != MeshRenderer::kUnregistered) {
        return;
    }
    mesh.registrySlot = meshes.size();
    meshes.emplace_back(mesh);
}

void RenderRegistry::Remove(MeshRenderer& mesh) {
    const std::size_t slot = mesh.registrySlot;
    if (slot == MeshRenderer::kUnregistered || slot >= meshes.size()) {
        return;
    }
    // A store's worth of products leaving together must not cost a pass over the list each.
    if (slot + 1 != meshes.size()) {
        // With five meshes, removing slot 1 moves the one in slot 4 there and tells it its new
        // index.
        meshes[slot] = meshes.back();
        if (MeshRenderer* moved = meshes[slot].Get()) {
            moved->registrySlot = slot;
        }
    }
    meshes.pop_back();
    mesh.registrySlot = MeshRenderer::kUnregistered;
}

void RenderRegistry::Add(Light& light) {
    // Adding a light twice leaves one entry, at the end.
    Remove(light);
    lights.emplace_back(light);
}

void RenderRegistry::Remove(Light& light) {
    std::erase_if(lights,
                  [&light](const Handle<Light>& h) { return h.IsGone() || h.Get() == &light; });
}

}  // namespace aisle
