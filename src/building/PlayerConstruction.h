#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace aisle {

class Camera;
class ConstructionData;
class Construction;
class ConstuctionGhost;
class PickableObject;
class PlayerObjectHolder;

// The player's building controller. With a boxed shelving unit in the hands the building-mode
// press hides the box and puts a see-through preview where the view meets the floor, turned by
// the player's rotate presses; a build press makes a unit there when the space is free and uses
// the box up. Whatever the mode, the remove press takes down the unit the player aims at from
// close by.
class PlayerConstruction : public Component {
public:
    struct Settings {
        Handle<Camera> cam;
        float maxConstructionDist = 50.0f;  // the placement ray's length
        float checkConstuctionDist = 2.5f;  // the removal ray's length
        // What a unit may stand on: a placement ray that meets one of these places the preview.
        std::uint32_t canConsttuctLayers = 0;
        // What stops the placement ray without placing anything (walls, doors, furniture), so the
        // preview never shows through a wall, outside the store; and what stops the removal ray.
        std::uint32_t obstacleLayers = 0;
        int rotationMultiplier = 100;  // degrees per rotate press
        std::vector<const ConstructionData*> constuctionDatas;
        int constructionIndex = 0;
        std::uint32_t interactableLayer = 0;  // what the removal ray sees: the places' triggers
    };

    PlayerConstruction();
    explicit PlayerConstruction(Settings settings);

    CallbackList<> OnConstuctionModeOn;
    CallbackList<> OnConstuctionModeOff;

    // The preview, present exactly while building mode is on.
    ConstuctionGhost* Ghost() const { return ghost.Get(); }
    bool IsContstructionModeOn() const { return isConstructionModeOn; }
    // The removal ray rests on a placed unit this frame.
    bool IsCounstruction() const { return isLookAtConstuction; }
    Construction* CurrentConstruction() const { return currentConstruction.Get(); }
    float RotationAngle() const { return rotationAngle; }

    void OnStarted() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    // Make one unit of the kind at the pose, when the preview's space is free; the unit made, or
    // nullptr (for the current call only).
    Construction* Constuct(int constuctionID, const Vector3& position, const Quaternion& rotation);
    // The same, filled with random products (the developer's build key).
    Construction* ConstuctFullShelf(int constuctionID, const Vector3& position,
                                    const Quaternion& rotation);
    void SetCamera(Camera& camera);

private:
    enum class Build { None, Plain, Filled };

    PlayerObjectHolder* Hands() const;
    void FollowedByTouchControls();
    void FindAimedConstruction();
    // Something solid that is not part of the unit stands between the view and the unit's place
    // the removal ray met at `distance`.
    bool IsBehindObstacle(const Camera& view, const Construction& unit, float distance) const;
    // Moves the preview to where the view meets the floor and tests it there; false when the
    // view meets no floor and the preview is hidden.
    bool PlacePreview();
    void BuildAtPreview(Build build);
    void Toggle();
    void StartMode(PickableObject& box);
    void EndMode();
    void CarriedObjectChanged();

    Handle<Camera> cam;
    float maxConstructionDist;
    float checkConstuctionDist;
    std::uint32_t canConsttuctLayers;
    std::uint32_t obstacleLayers;
    Handle<ConstuctionGhost> ghost;
    float rotationAngle = 0.0f;
    int rotationMultiplier;
    std::vector<const ConstructionData*> constuctionDatas;
    int constructionIndex;
    std::uint32_t interactableLayer;
    bool isLookAtConstuction = false;
    bool isConstructionModeOn = false;
    Handle<Construction> currentConstruction;
    // The box hidden while building: the mode lasts only while the hands still hold it.
    Handle<PickableObject> hiddenBox;
    CallbackList<PickableObject*>::Subscription tookObject;
    CallbackList<>::Subscription threwObject, releasedObject, destroyedObject;
};

}  // namespace aisle
