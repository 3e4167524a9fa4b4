#include "building/PlayerConstruction.h"

#include <cmath>

#include "building/BoxShelf.h"
#include "building/Construction.h"
#include "building/ConstructionData.h"
#include "building/ConstuctionGhost.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/services/SaveStore.h"
#include "player/InputManager.h"
#include "player/ObjectView.h"
#include "player/PickableObject.h"
#include "player/Player.h"
#include "player/PlayerObjectHolder.h"
#include "store/SavedBox.h"
#include "store/ShelfPlace.h"
#include "store/ShelfPlaceTrigger.h"
#include "ui/MobileControls.h"
#include "ui/UIManager.h"

namespace aisle {
namespace {

constexpr Quaternion kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// The shortest turn that carries `from` onto `to`, both of unit length.
Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const float cosine = glm::clamp(glm::dot(from, to), -1.0f, 1.0f);
    if (cosine > 1.0f - 1e-6f) {
        return kIdentity;
    }
    if (cosine < -1.0f + 1e-6f) {
        // Upside down: any axis across `from` will do.
        const Vector3 across = std::fabs(from.x) < 0.9f ? kVectorRight : kVectorForward;
        return glm::angleAxis(glm::pi<float>(), glm::normalize(glm::cross(from, across)));
    }
    return glm::angleAxis(std::acos(cosine), glm::normalize(glm::cross(from, to)));
}

Ray ViewRay(const Camera& view) {
    const GameObject& eye = view.Owner();
    return Ray{eye.Position(), eye.Forward()};
}

}  // namespace

PlayerConstruction::PlayerConstruction() : PlayerConstruction(Settings{}) {}

PlayerConstruction::PlayerConstruction(Settings settings)
    : cam(settings.cam),
      maxConstructionDist(settings.maxConstructionDist),
      checkConstuctionDist(settings.checkConstuctionDist),
      canConsttuctLayers(settings.canConsttuctLayers),
      obstacleLayers(settings.obstacleLayers),
      rotationMultiplier(settings.rotationMultiplier),
      constuctionDatas(std::move(settings.constuctionDatas)),
      constructionIndex(settings.constructionIndex),
      interactableLayer(settings.interactableLayer) {}

PlayerObjectHolder* PlayerConstruction::Hands() const {
    Player* player = Player::Instance(GetScene());
    return player != nullptr ? player->PlayerObjectHolder() : nullptr;
}

void PlayerConstruction::OnStarted() {
    const Handle<PlayerConstruction> self(*this);
    // The player asks its own controller whether it is building; a controller gone builds no more.
    if (Player* player = Player::Instance(GetScene());
        player != nullptr && player->PlayerConstruction() == this) {
        player->SetBuildingMode([self] {
            const PlayerConstruction* live = self.Get();
            return live != nullptr && live->IsContstructionModeOn();
        });
    }
    FollowedByTouchControls();
    // Whatever takes the hidden box out of the hands ends the mode at once.
    PlayerObjectHolder* hands = Hands();
    if (hands == nullptr) {
        return;
    }
    auto changed = [self] {
        if (PlayerConstruction* live = self.Get()) {
            live->CarriedObjectChanged();
        }
    };
    tookObject = hands->OnTakeObject.Subscribe([changed](PickableObject*) { changed(); });
    threwObject = hands->OnThrowObject.Subscribe(changed);
    releasedObject = hands->OnReleaseObject.Subscribe(changed);
    destroyedObject = hands->OnDestoryObject.Subscribe(changed);
}

// The touch buttons sit below building mode: it hands them its mode and what they ask of it.
void PlayerConstruction::FollowedByTouchControls() {
    UIManager* ui = UIManager::Instance(GetScene());
    MobileControls* controls = ui != nullptr ? ui->MobileControls() : nullptr;
    if (controls == nullptr) {
        return;
    }
    const Handle<PlayerConstruction> self(*this);
    controls->FollowBuilding(
        OnConstuctionModeOn, OnConstuctionModeOff,
        MobileControls::BuildingQueries{
            .isUnitBox =
                [](const PickableObject& object) {
                    return object.Owner().GetComponent<BoxShelf>() != nullptr;
                },
            .previewPermitted = [self]() -> std::optional<bool> {
                const PlayerConstruction* live = self.Get();
                const ConstuctionGhost* preview = live != nullptr ? live->Ghost() : nullptr;
                if (preview == nullptr || preview->IsDestroyRequested()) {
                    return std::nullopt;
                }
                // A hidden preview stands nowhere, so there is nothing to build on.
                return preview->Owner().ActiveInHierarchy() && preview->IsConstructionPermitted();
            }});
}

void PlayerConstruction::OnDestroyed() {
    tookObject.Cancel();
    threwObject.Cancel();
    releasedObject.Cancel();
    destroyedObject.Cancel();
}

void PlayerConstruction::SetCamera(Camera& camera) {
    cam = Handle<Camera>(camera);
}

void PlayerConstruction::OnUpdate() {
    const InputManager* input = InputManager::Instance(GetScene());
    if (input == nullptr) {
        return;
    }
    // A hidden box that left the hands unheard of (destroyed outright) ends the mode too, or use
    // and throw would stay dead for good.
    if (isConstructionModeOn) {
        const PlayerObjectHolder* hands = Hands();
        if (!hiddenBox || hands == nullptr || hands->PickableObject() != hiddenBox.Get()) {
            EndMode();
        }
    }
    // Turning counts in and out of the mode: a turn given first turns the next preview.
    if (input->IsRotate()) {
        rotationAngle += static_cast<float>(rotationMultiplier);
    }
    FindAimedConstruction();
    if (input->IsDestroy() && isLookAtConstuction) {
        if (Construction* unit = currentConstruction.Get()) {
            unit->Destroy();
        }
    }
    if (ghost && PlacePreview()) {
        if (input->IsBuild()) {
            BuildAtPreview(Build::Plain);
        } else if (input->IsBuildFullShelf()) {
            BuildAtPreview(Build::Filled);
        }
    }
    // Read after the build: a unit just built has ended the mode and used the box up, so a
    // toggle in the same frame finds nothing to build with.
    if (input->IsBuildMode()) {
        Toggle();
    }
}

void PlayerConstruction::FindAimedConstruction() {
    currentConstruction.Reset();
    isLookAtConstuction = false;
    const Camera* view = cam.Get();
    if (view == nullptr) {
        return;
    }
    // The places' triggers are what the ray is for, whatever the world's say on triggers.
    const QueryFilter filter{.layerMask = interactableLayer, .triggers = TriggerQuery::Collide};
    RaycastHit hit;
    if (!GetScene().Service<PhysicsWorld>().Raycast(ViewRay(*view), checkConstuctionDist, filter,
                                                    hit)) {
        return;
    }
    const GameObject* object = hit.object.Get();
    const ShelfPlaceTrigger* trigger =
        object != nullptr ? object->GetComponent<ShelfPlaceTrigger>() : nullptr;
    const ShelfPlace* place = trigger != nullptr ? trigger->ShelfPlace() : nullptr;
    Construction* unit = place != nullptr ? place->Construction() : nullptr;
    if (unit != nullptr && !IsBehindObstacle(*view, *unit, hit.distance)) {
        currentConstruction = Handle<Construction>(*unit);
        isLookAtConstuction = true;
    }
}

bool PlayerConstruction::IsBehindObstacle(const Camera& view, const Construction& unit,
                                          float distance) const {
    // What the view meets first on the way: the unit's own frame is no obstacle to it, but a wall,
    // a door or anything else solid in between is, so no unit is taken down through a wall.
    const QueryFilter filter{
        .layerMask = obstacleLayers, .triggers = TriggerQuery::Ignore, .ignore = &Owner()};
    RaycastHit hit;
    if (!GetScene().Service<PhysicsWorld>().Raycast(ViewRay(view), distance, filter, hit)) {
        return false;
    }
    const GameObject* first = hit.object.Get();
    return first != nullptr && first != &unit.Owner() && !first->IsDescendantOf(unit.Owner());
}

bool PlayerConstruction::PlacePreview() {
    ConstuctionGhost* preview = ghost.Get();
    const Camera* view = cam.Get();
    if (preview == nullptr || view == nullptr) {
        return false;
    }
    // One ray against floors and obstacles alike: only a floor met first places the preview, so
    // a wall between the player and a floor beyond it hides the preview instead.
    const QueryFilter filter{.layerMask = canConsttuctLayers | obstacleLayers,
                             .triggers = TriggerQuery::Ignore,
                             .ignore = &Owner()};
    RaycastHit hit;
    const bool hitSomething = GetScene().Service<PhysicsWorld>().Raycast(
        ViewRay(*view), maxConstructionDist, filter, hit);
    const GameObject* surface = hitSomething ? hit.object.Get() : nullptr;
    if (surface == nullptr || (layers::Bit(surface->Layer()) & canConsttuctLayers) == 0) {
        preview->Hide();
        return false;
    }
    preview->Show();
    GameObject& object = preview->Owner();
    object.SetRotation(kIdentity);
    // Only an angle of exactly one turn either way is taken back to nought, and only here.
    if (rotationAngle == 360.0f || rotationAngle == -360.0f) {
        rotationAngle = 0.0f;
    }
    object.SetPosition(hit.point);
    const Vector3 normal = glm::normalize(hit.normal);
    const Quaternion tilt = FromToRotation(kVectorUp, normal);
    const Quaternion turn = glm::angleAxis(glm::radians(rotationAngle), normal);
    object.SetRotation(turn * tilt);
    // Tested here, at the pose just given, so a build this frame goes by this answer and never by
    // one from where the preview stood before.
    preview->TestConstruction();
    return true;
}

void PlayerConstruction::BuildAtPreview(Build build) {
    const ConstuctionGhost* preview = ghost.Get();
    if (preview == nullptr || !preview->IsConstructionPermitted()) {
        return;
    }
    const Vector3 position = preview->Owner().Position();
    const Quaternion rotation = preview->Owner().Rotation();
    // The unit built and the box it used up are one action in the save.
    SaveStore::Transaction action(GetScene().Service<SaveStore>());
    const Construction* unit = build == Build::Filled
                                   ? ConstuctFullShelf(constructionIndex, position, rotation)
                                   : Constuct(constructionIndex, position, rotation);
    // No unit, no box used: the player keeps it and may try again.
    if (unit == nullptr) {
        return;
    }
    if (PlayerObjectHolder* hands = Hands()) {
        if (aisle::PickableObject* box = hands->PickableObject()) {
            SavedBox::Forget(box->Owner());
        }
        hands->DestroyObject();
    }
    action.Commit();
    EndMode();
}

Construction* PlayerConstruction::Constuct(int constuctionID, const Vector3& position,
                                           const Quaternion& rotation) {
    const ConstuctionGhost* preview = ghost.Get();
    if (preview == nullptr || !preview->IsConstructionPermitted()) {
        return nullptr;
    }
    const bool known =
        constuctionID >= 0 && constuctionID < static_cast<int>(constuctionDatas.size());
    const ConstructionData* kind = known ? constuctionDatas[constuctionID] : nullptr;
    if (kind == nullptr) {
        Log::Error("There is no construction kind {} to build", constuctionID);
        return nullptr;
    }
    Scene& scene = GetScene();
    GameObject* made = scene.Instantiate(kind->constuctionPrefab, position, rotation);
    Construction* unit = made != nullptr ? made->GetComponent<Construction>() : nullptr;
    if (unit == nullptr) {
        Log::Error("The unit '{}' could not be built; the box is kept", kind->constuctionPrefab);
        if (made != nullptr) {
            scene.Destroy(*made);
        }
        return nullptr;
    }
    unit->Place();
    return unit;
}

Construction* PlayerConstruction::ConstuctFullShelf(int constuctionID, const Vector3& position,
                                                    const Quaternion& rotation) {
    Construction* unit = Constuct(constuctionID, position, rotation);
    if (unit != nullptr) {
        unit->SetRandomProducts();
    }
    return unit;
}

void PlayerConstruction::Toggle() {
    // The toggle always ends the mode, whatever became of the box.
    if (isConstructionModeOn) {
        EndMode();
        return;
    }
    const PlayerObjectHolder* hands = Hands();
    PickableObject* held = hands != nullptr ? hands->PickableObject() : nullptr;
    if (held != nullptr && held->Owner().GetComponent<BoxShelf>() != nullptr) {
        StartMode(*held);
    }
}

void PlayerConstruction::StartMode(PickableObject& box) {
    const bool known =
        constructionIndex >= 0 && constructionIndex < static_cast<int>(constuctionDatas.size());
    const ConstructionData* kind = known ? constuctionDatas[constructionIndex] : nullptr;
    if (kind == nullptr) {
        Log::Error("There is no construction kind {} to build", constructionIndex);
        return;
    }
    // The preview first: without one there is no mode to be in, and the box stays in the hands.
    Scene& scene = GetScene();
    GameObject* made = scene.Instantiate(kind->constuctionGhost, Vector3{0.0f}, kIdentity);
    ConstuctionGhost* preview = made != nullptr ? made->GetComponent<ConstuctionGhost>() : nullptr;
    if (preview == nullptr) {
        Log::Error("The preview '{}' could not be made", kind->constuctionGhost);
        if (made != nullptr) {
            scene.Destroy(*made);
        }
        return;
    }
    box.Owner().SetActive(false);
    hiddenBox = Handle<PickableObject>(box);
    isConstructionModeOn = true;
    ghost = Handle<ConstuctionGhost>(*preview);
    OnConstuctionModeOn.Raise();
    // Placed at once, so it is never seen where its template stands.
    PlacePreview();
}

void PlayerConstruction::EndMode() {
    if (!isConstructionModeOn) {
        return;
    }
    // A box that is still there comes back; in the hands it goes straight to its pose, since the
    // move into the hands stopped when it was hidden.
    if (PickableObject* box = hiddenBox.Get(); box != nullptr && !box->IsDestroyRequested()) {
        box->Owner().SetActive(true);
        const PlayerObjectHolder* hands = Hands();
        if (hands != nullptr && hands->PickableObject() == box) {
            if (const ObjectView* pose = hands->GetObjectView(*box)) {
                box->Owner().SetPose(pose->Owner().Position(), pose->Owner().Rotation());
            }
        }
    }
    hiddenBox.Reset();
    isConstructionModeOn = false;
    if (ConstuctionGhost* preview = ghost.Get()) {
        GetScene().Destroy(preview->Owner());
    }
    ghost.Reset();
    OnConstuctionModeOff.Raise();
}

void PlayerConstruction::CarriedObjectChanged() {
    EndMode();
}

}  // namespace aisle
