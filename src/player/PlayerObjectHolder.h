#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class Camera;
class GameObject;
class ObjectView;
class ObjectsViewManager;
class PickableObject;

// The player's hands: at most one carried object under the hands point, taken, thrown, released
// or destroyed, each change told to whoever listens.
class PlayerObjectHolder : public Component {
public:
    struct Settings {
        Handle<GameObject> handsPoint;
        float throwPower = 50.0f;  // the throw's impulse along the view
        Handle<Camera> cam;
    };

    PlayerObjectHolder();
    explicit PlayerObjectHolder(const Settings& settings);

    CallbackList<aisle::PickableObject*> OnTakeObject;
    CallbackList<> OnThrowObject;
    CallbackList<> OnReleaseObject;
    CallbackList<> OnDestoryObject;

    aisle::PickableObject* PickableObject() const { return pickableObject.Get(); }

    void OnCreated() override;

    // Holds the object (dropping whatever was held first, the same object too) and returns the
    // hand pose of its kind, or nothing.
    ObjectView* TakeObject(aisle::PickableObject& pickObj);
    void ThrowObject();
    void ReleaseObject();
    void DestroyObject();
    ObjectView* GetObjectView(const aisle::PickableObject& object) const;

private:
    Handle<ObjectsViewManager> objViewManager;
    Handle<aisle::PickableObject> pickableObject;
    Handle<GameObject> handsPoint;
    float throwPower;
    Handle<Camera> cam;
};

}  // namespace aisle
