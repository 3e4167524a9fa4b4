#pragma once

#include "platform/core/Handle.h"
#include "player/InteractableObject.h"

namespace aisle {

class Animator;
class AudioSource;

// A door of the store: each use swings it open or shut, with its sound.
class Door : public InteractableObject {
public:
    using InteractableObject::InteractableObject;

    bool IsOpen() const { return isOpen; }

    void OnCreated() override;
    // Opens or closes whether or not the door is interactable; only the pointer reset and the
    // listeners depend on that.
    void Interact() override;
    void Open();
    void Close();

private:
    Handle<Animator> anim;
    Handle<AudioSource> audio;
    bool isOpen = false;
};

}  // namespace aisle
