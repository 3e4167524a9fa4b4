/*
 * Keeps the one carried object in a handle, parents it to the hands point and calls its Throw or
 * Release when it leaves. The throw, release and destroy paths do nothing with empty hands;
 * otherwise they clear the handle before raising their event, so listeners already find the hands
 * empty.
 */
#include "player/PlayerObjectHolder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "player/ObjectData.h"
#include "player/ObjectsViewManager.h"
#include "player/PickableObject.h"

namespace aisle {

PlayerObjectHolder::PlayerObjectHolder() : PlayerObjectHolder(Settings{}) {}

PlayerObjectHolder::PlayerObjectHolder(const Settings& settings)
    : handsPoint(settings.handsPoint), throwPower(settings.throwPower), cam(settings.cam) {}

void PlayerObjectHolder::OnCreated() {
    objViewManager = Handle<ObjectsViewManager>(Owner().GetComponent<ObjectsViewManager>());
}

ObjectView* PlayerObjectHolder::TakeObject(aisle::PickableObject& pickObj) {
    if (pickableObject) {
        ReleaseObject();
    }
    // Stored after the release above, which resets this handle.
    pickableObject = Handle<aisle::PickableObject>(pickObj);
    pickObj.Owner().SetParent(handsPoint.Get(), true);
    // When PickableObject::Take is the caller, listeners run before it has deactivated the object
    // and turned its colliders into triggers.
    OnTakeObject.Raise(&pickObj);
    return GetObjectView(pickObj);
}

void PlayerObjectHolder::ThrowObject() {
    aisle::PickableObject* held = pickableObject.Get();
    if (held == nullptr) {
        return;
    }
    held->Owner().SetParent(nullptr, true);
    // A thing hidden in the hands (the box behind building's preview) is back in the world before
    // it flies, or it would fly without its sound.
    held->Owner().SetActive(true);
    // Without a camera the throw follows the direction of the hands' own object.
    const Vector3 along = cam ? cam->Owner().Forward() : Owner().Forward();
    // With a power of 50 and a forward of (0, 0, 1) the impulse is (0, 0, 50).
    held->Throw(along * throwPower);
    pickableObject.Reset();
    OnThrowObject.Raise();
}

void PlayerObjectHolder::ReleaseObject() {
    aisle::PickableObject* held = pickableObject.Get();
    if (held == nullptr) {
        return;
    }
    held->Release();
    held->Owner().SetParent(nullptr, true);
    pickableObject.Reset();
    OnReleaseObject.Raise();
}

void PlayerObjectHolder::DestroyObject() {
    aisle::PickableObject* held = pickableObject.Get();
    if (held == nullptr) {
        return;
    }
    GetScene().Destroy(held->Owner());
    // Reset by hand, as the destroyed object may remain until the frame's end and would still
    // count as held.
    pickableObject.Reset();
    OnDestoryObject.Raise();
}

ObjectView* PlayerObjectHolder::GetObjectView(const aisle::PickableObject& object) const {
    const ObjectsViewManager* views = objViewManager.Get();
    const ObjectData* data = object.ObjectData();
    // Without object data there is no name to search by; the null makes Take leave the object
    // where it is.
    if (views == nullptr || data == nullptr) {
        return nullptr;
    }
    return views->GetObjectView(data->UniqueName());
}

}  // namespace aisle
