/*
 * Decides whether a shelving unit fits where its preview stands and colours the preview to match.
 * OnCreated gathers the renderers to colour. Each test then derives a box from the volume mesh,
 * asks physics for colliders and the crowd for people inside it, and stores the answer along with
 * the colour. Moving the preview does not refresh that answer, so a test has to follow every
 * change of pose.
 */
#include "building/ConstuctionGhost.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavCrowd.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"

namespace aisle {

ConstuctionGhost::ConstuctionGhost(const Settings& settings)
    : permittedMaterial(settings.permittedMaterial),
      prohibitedMaterial(settings.prohibitedMaterial),
      constuctionData(settings.constuctionData),
      volumeMesh(settings.volumeMesh) {}

void ConstuctionGhost::OnCreated() {
    for (MeshRenderer* mesh : Owner().GetComponentsInChildren<MeshRenderer>()) {
        meshes.emplace_back(*mesh);
    }
}

Bounds ConstuctionGhost::TestedVolume() const {
    const MeshRenderer* volume = volumeMesh.Get();
    if (volume == nullptr) {
        // An empty box at the pivot stands in for a missing volume; TestConstruction refuses
        // before it would use one.
        return {Owner().Position(), Vector3{0.0f}};
    }
    // With the pivot at height 0 and a vertical extent of 1, the centre lies at 1.1 and the box
    // spans 0.1 to 2.1.
    const Bounds bounds = volume->WorldBounds();
    // Centred over the pivot, not over the bounds: the unit stands on its pivot.
    const Vector3 center = Owner().Position() + kVectorUp * (bounds.extents.y + kLift);
    return {center, bounds.extents};
}

void ConstuctionGhost::Show() {
    Owner().SetActive(true);
}

void ConstuctionGhost::Hide() {
    Owner().SetActive(false);
}

bool ConstuctionGhost::TestConstruction() {
    if (!volumeMesh) {
        // Without a volume nothing can be known to be free.
        GetScene().WarnOnce("construction-ghost-volume/" + Owner().Name(),
                            "The preview '" + Owner().Name() + "' has no volume to test");
        HandleConstructionProhibited();
        return false;
    }
    const Bounds box = TestedVolume();
    // The box goes in unrotated because its extents come from the turned volume's world bounds;
    // rotating it too would count the turn twice.
    const std::vector<Collider*> found = GetScene().Service<PhysicsWorld>().OverlapBox(
        box.center, box.extents, Quaternion{1.0f, 0.0f, 0.0f, 0.0f}, QueryFilter{});
    collidedColliders.clear();
    for (Collider* collider : found) {
        collidedColliders.emplace_back(*collider);
    }
    // Nobody walking the store is built over: the crowd knows where everyone stands.
    const NavMesh* navigation = GetScene().FindService<NavMesh>();
    // A scene without a navigation mesh counts as having nobody in the way.
    const bool onSomebody = navigation != nullptr && navigation->Crowd().AnyBodyIn(box);
    if (collidedColliders.empty() && !onSomebody) {
        HandleConstuctionPremitted();
    } else {
        HandleConstructionProhibited();
    }
    return isConstuctionPermitted;
}

void ConstuctionGhost::HandleConstuctionPremitted() {
    SetMaterial(permittedMaterial);
    isConstuctionPermitted = true;
}

void ConstuctionGhost::HandleConstructionProhibited() {
    SetMaterial(prohibitedMaterial);
    isConstuctionPermitted = false;
}

void ConstuctionGhost::SetMaterial(const Color& material) {
    for (const Handle<MeshRenderer>& handle : meshes) {
        if (MeshRenderer* mesh = handle.Get()) {
            mesh->SetColor(material);
        }
    }
}

}  // namespace aisle
