#pragma once

#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace aisle {

class Collider;
class ConstructionData;
class MeshRenderer;

// The see-through stand-in of a shelving unit that building mode moves to where the player looks.
// It tests whether the space the unit would take is free of every other collider and shows the
// answer in its colour; the building controller builds only on a free answer. The template holds
// no collider of its own, since the test would find it.
class ConstuctionGhost : public Component {
public:
    // The tested box starts this far above the pivot, so the floor the unit stands on is not in
    // the way; a floor that rises more than this under the unit is.
    static constexpr float kLift = 0.1f;

    struct Settings {
        Color permittedMaterial;
        Color prohibitedMaterial;
        const ConstructionData* constuctionData = nullptr;
        // The renderer whose world bounds are the unit's volume; it may be inactive, and then it
        // is neither drawn nor coloured.
        Handle<MeshRenderer> volumeMesh;
    };

    ConstuctionGhost() = default;
    explicit ConstuctionGhost(const Settings& settings);

    // The answer of the last test. A preview that has never been tested is not permitted, so
    // nothing is built where nobody looked.
    bool IsConstructionPermitted() const { return isConstuctionPermitted; }
    const ConstructionData* ConstuctionData() const { return constuctionData; }
    const Color& PermittedMaterial() const { return permittedMaterial; }
    const Color& ProhibitedMaterial() const { return prohibitedMaterial; }
    // What the last test found in the way. Handles, so a collider gone since reads as gone.
    const std::vector<Handle<Collider>>& CollidedColliders() const { return collidedColliders; }
    // The world box the test checks at the preview's present pose: lined up with the world's
    // axes, as wide as the turned volume's bounds, lifted by kLift over the pivot.
    Bounds TestedVolume() const;

    void OnCreated() override;

    void Show();
    void Hide();
    // Tests the space at the preview's present pose and shows the answer. The building controller
    // calls it right after every move, so the answer always belongs to the pose shown.
    bool TestConstruction();
    void HandleConstuctionPremitted();
    void HandleConstructionProhibited();

private:
    void SetMaterial(const Color& material);

    Color permittedMaterial;
    Color prohibitedMaterial;
    const ConstructionData* constuctionData = nullptr;
    std::vector<Handle<MeshRenderer>> meshes;
    bool isConstuctionPermitted = false;
    Handle<MeshRenderer> volumeMesh;
    std::vector<Handle<Collider>> collidedColliders;
};

}  // namespace aisle
