#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Scene.h"

namespace aisle {

class Camera;
class GameObject;
class PlayerConstruction;
class PlayerInteract;
class PlayerObjectHolder;

// The first-person player: the way to its pointer, its hands, its building controller and its
// camera, and the place where the interact and throw presses become actions while it is not
// building.
class Player : public Component {
public:
    struct Settings {
        Handle<aisle::PlayerInteract> playerInteract;
        Handle<aisle::PlayerObjectHolder> playerObjectHolder;
        Handle<aisle::PlayerConstruction> playerConstruction;
        Handle<Camera> playerCamera;
    };

    Player();
    explicit Player(const Settings& settings);

    // The scene's own, registered in its created hook; nullptr, with one warning, when the scene
    // has none (SceneInstances.h).
    static Player* Instance(Scene& scene) { return scene.Instances().Find<Player>("Player"); }

    aisle::PlayerInteract* PlayerInteract() const { return playerInteract.Get(); }
    aisle::PlayerObjectHolder* PlayerObjectHolder() const { return playerObjectHolder.Get(); }
    aisle::PlayerConstruction* PlayerConstruction() const { return playerConstruction.Get(); }
    // The carried box's part of the given kind (`Box` for a box of products), or nothing when the
    // hands are empty or hold another kind of box.
    template <typename Part>
    Part* CarriedBox() const {
        GameObject* box = CarriedObject();
        return box != nullptr ? box->GetComponent<Part>() : nullptr;
    }
    // Building mode is on: the hands hold a hidden box that only building may use.
    bool IsBuilding() const { return buildingMode && buildingMode(); }
    // How to ask it: the player's building controller tells it when it starts (the player knows
    // nothing of building); until then the player never builds.
    void SetBuildingMode(std::function<bool()> isOn) { buildingMode = std::move(isOn); }
    Camera* PlayerCamera() const { return playerCamera.Get(); }

    // While hidden (serving at the register) nothing on the player runs.
    void Show();
    void Hide();
    // Puts the player exactly at the point's position and rotation.
    void SetPoint(const GameObject& point);

    void OnCreated() override;
    void OnUpdate() override;

private:
    GameObject* CarriedObject() const;

    Handle<aisle::PlayerInteract> playerInteract;
    Handle<aisle::PlayerObjectHolder> playerObjectHolder;
    Handle<aisle::PlayerConstruction> playerConstruction;
    Handle<Camera> playerCamera;
    std::function<bool()> buildingMode;
};

}  // namespace aisle
