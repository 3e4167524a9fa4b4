#include "building/Construction.h"

#include <cmath>

#include "building/ConstructionData.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/SaveStore.h"
#include "services/AnalyticEvents.h"
#include "services/AnalyticManager.h"
#include "store/Shelf.h"
#include "store/ShelfPlace.h"
#include "store/Supermarket.h"

namespace aisle {
namespace {

// Customers walk round units: the mesh is made again where one stands or stood. A scene whose
// mesh was never built (a test of the stock alone) has no walkers to care.
void RebuildWalkways(GameObject& unit) {
    NavMesh* mesh = unit.GetScene().FindService<NavMesh>();
    if (mesh == nullptr || !mesh->IsBuilt()) {
        return;
    }
    Vector3 min{INFINITY};
    Vector3 max{-INFINITY};
    for (const MeshRenderer* part : unit.GetComponentsInChildren<MeshRenderer>(true)) {
        const Bounds bounds = part->WorldBounds();
        min = glm::min(min, bounds.Min());
        max = glm::max(max, bounds.Max());
    }
    if (min.x <= max.x) {
        mesh->RebuildArea(Bounds::FromMinMax(min, max));
    }
}

// Whether the box a unit hands back may stand here: over the store's own floor (the floor units
// are built on, which the lot and the walls are not) and clear of every solid thing.
bool BoxFits(const GameObject& box) {
    const PhysicsWorld& physics = box.GetScene().Service<PhysicsWorld>();
    constexpr float kLookDown = 0.5f;
    RaycastHit floor;
    const QueryFilter solids{.triggers = TriggerQuery::Ignore, .ignore = &box};
    if (!physics.Raycast(Ray{box.Position() + kVectorUp * kLookDown, -kVectorUp}, 2 * kLookDown,
                         solids, floor)) {
        return false;
    }
    const GameObject* under = floor.object.Get();
    if (under == nullptr || under->Layer() != layers::kBuild) {
        return false;
    }
    return !physics.SolidPartsMeetAnything(box, Vector3{0.0f});
}

}  // namespace

Construction::Construction(Settings settings)
    : constructionData(settings.constructionData),
      audioSource(std::move(settings.audioSource)),
      boxShelfPrefab(std::move(settings.boxShelfPrefab)),
      boxSpawnPoint(std::move(settings.boxSpawnPoint)),
      shelves(std::move(settings.shelves)),
      marker(std::move(settings.marker)) {}

const std::vector<Handle<ShelfPlace>>& Construction::ShelfPlaces() {
    if (!shelfPlacesCollected) {
        CollectShelfPlaces();
    }
    return shelfPlaces;
}

void Construction::CollectShelfPlaces() {
    shelfPlaces.clear();
    for (ShelfPlace* place : Owner().GetComponentsInChildren<ShelfPlace>()) {
        shelfPlaces.emplace_back(*place);
    }
    shelfPlacesCollected = true;
}

void Construction::OnStarted() {
    CollectShelfPlaces();
    for (const Handle<ShelfPlace>& place : shelfPlaces) {
        place->SetConstuction(Handle<Construction>(*this));
    }
}

void Construction::Place() {
    Scene& scene = GetScene();
    if (AudioSource* source = audioSource.Get(); source != nullptr && constructionData != nullptr) {
        source->SetClip(scene.Service<AudioClips>().Get(constructionData->clip_place));
        source->Play();
    }
    if (Supermarket* store = Supermarket::Instance(scene)) {
        store->AddConstuction(*this);
    }
    if (AnalyticManager* analytics = AnalyticManager::Instance(scene)) {
        analytics->ReportEvent(analytic_events::kConstructionsPlaceShelf);
    }
    RebuildWalkways(Owner());
}

void Construction::SetRandomProducts() {
    // The whole fill is one action in the save, as one stocking is.
    SaveStore::Transaction action(GetScene().Service<SaveStore>());
    for (const Handle<Shelf>& shelf : shelves) {
        if (shelf) {
            shelf->Init();
        }
    }
    for (const Handle<ShelfPlace>& place : ShelfPlaces()) {
        if (place) {
            place->SetRandomProducts();
        }
    }
}

void Construction::Destroy() {
    // A second removal in the frame the unit goes would hand back a second box.
    if (IsDestroyRequested()) {
        return;
    }
    Scene& scene = GetScene();
    Supermarket* store = Supermarket::Instance(scene);
    {
        // One removal is one action in the save: the emptied stock, the layout and the box handed
        // back together, so a removal never loses the unit.
        SaveStore::Transaction action(scene.Service<SaveStore>());
        for (const Handle<ShelfPlace>& place : ShelfPlaces()) {
            if (place) {
                place->ClearAllProductGroups();
            }
        }
        if (store != nullptr) {
            store->RemoveConstuction(*this);
            // The shelves leave the registry now, not when the object goes at the frame's end,
            // so no customer chooses a shelf that is going.
            for (const Handle<Shelf>& shelf : shelves) {
                if (Shelf* going = shelf.Get()) {
                    store->RemoveShelf(*going);
                }
            }
        }
        // Out of physics now, not at the frame's end, so the walkways made again run where it
        // stood and its box may stand where it was.
        Owner().SetActive(false);
        GameObject* box = HandBackBox();
        if (box != nullptr && store != nullptr) {
            store->Boxes().Keep(scene, *box, boxShelfPrefab);
        }
    }
    RebuildWalkways(Owner());
    scene.Destroy(Owner());
}

GameObject* Construction::HandBackBox() {
    const GameObject* point = boxSpawnPoint.Get();
    GameObject* box = point != nullptr ? GetScene().Instantiate(boxShelfPrefab, point->Position(),
                                                                point->Rotation())
                                       : nullptr;
    if (box == nullptr) {
        Log::Error("Shelving unit '{}' could not give back its box '{}'", Owner().Name(),
                   boxShelfPrefab);
        return nullptr;
    }
    // The box point may lie behind a wall or in another unit, when the unit stands against one:
    // the box then comes back where the unit stood, which is inside and now free.
    if (!BoxFits(*box)) {
        box->SetPose(Owner().Position() + kVectorUp * point->LocalPosition().y, point->Rotation());
        GetScene().Service<PhysicsWorld>().SyncTransforms();
    }
    return box;
}

void Construction::ShowMarker() {
    if (GameObject* object = marker.Get()) {
        object->SetActive(true);
    }
}

void Construction::HideMarker() {
    if (GameObject* object = marker.Get()) {
        object->SetActive(false);
    }
}

void Construction::SetConstuctionInfo(const ConstructionInfo& record) {
    info = record;
}

void Construction::SetID(int layoutId) {
    id = layoutId;
}

}  // namespace aisle
