#pragma once

// The shipped store played headless through its input, as a player would: frames of 1/60 s, key
// presses, the mouse turning the view, walking to a point, and what the pointer and the hands
// hold.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "content/StoreFixture.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/FirstPersonCharacter.h"
#include "platform/render/Camera.h"
#include "player/PickableObject.h"
#include "player/Player.h"
#include "player/PlayerInteract.h"
#include "player/PlayerObjectHolder.h"

namespace aisle::testing {

class PlayedStoreFixture : public StoreFixture {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    GameObject* player = nullptr;
    FirstPersonCharacter* character = nullptr;

    void SetUp() override {
        StoreFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        FindPlayer();
        Frames(30);  // the player settles on the floor
    }

    // After Reopen: the new run's player.
    void FindPlayer() {
        player = &Player::Instance(*scene)->Owner();
        character = player->GetComponent<FirstPersonCharacter>();
    }

    void Frame(const std::function<void()>& devices = {}) {
        input->BeginFrame();
        if (devices)
            devices();
        scene->RunFrame(kFrame);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    void Press(Key key) {
        Frame([&] { input->PressKey(key); });
        Frame([&] { input->ReleaseKey(key); });
    }

    Vector3 Eye() const {
        return Player::Instance(*scene)->PlayerInteract()->Cam()->Owner().Position();
    }
    static float YawOf(const Vector3& direction) {
        return glm::degrees(std::atan2(direction.x, direction.z));
    }
    static float Wrap(float degrees) {
        while (degrees > 180.0f)
            degrees -= 360.0f;
        while (degrees < -180.0f)
            degrees += 360.0f;
        return degrees;
    }

    // Moves the mouse so that the view looks at the point: ten pixels make a degree.
    void LookAt(const Vector3& point) {
        const Vector3 to = point - Eye();
        const float yaw = Wrap(YawOf(to) - YawOf(player->Forward()));
        const float pitch = glm::degrees(std::atan2(-to.y, std::sqrt(to.x * to.x + to.z * to.z))) -
                            character->Pitch();
        // The view is inverted: the mouse goes up to look up.
        Frame([&] { input->MoveMouse({yaw * 10.0f, -pitch * 10.0f}); });
    }

    // Walks with W, steering with the mouse, until the feet are within reach of the point.
    void WalkTo(const Vector3& point, float within) {
        for (int frame = 0; frame < 900; ++frame) {
            Vector3 to = point - player->Position();
            to.y = 0.0f;
            if (glm::length(to) < within) {
                break;
            }
            const float yaw = Wrap(YawOf(to) - YawOf(player->Forward()));
            Frame([&] {
                input->MoveMouse({yaw * 10.0f, 0.0f});
                input->PressKey(Key::W);
            });
        }
        Frame([&] { input->ReleaseKey(Key::W); });
        Vector3 left = point - player->Position();
        left.y = 0.0f;
        ASSERT_LT(glm::length(left), within + 0.05f) << "stuck on the way";
    }

    template <typename T>
    T* Find(const char* name) const {
        GameObject* object = scene->FindByName(name);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    InteractableObject* Pointed() const {
        return Player::Instance(*scene)->PlayerInteract()->PointedObject();
    }
    PickableObject* Held() const {
        return Player::Instance(*scene)->PlayerObjectHolder()->PickableObject();
    }
};

}  // namespace aisle::testing
