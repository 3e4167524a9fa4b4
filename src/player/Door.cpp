/*
 * Each use flips one flag, and that flag picks which animator trigger fires, while both directions
 * play the same audio source.
 */
#include "player/Door.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace aisle {

void Door::OnCreated() {
    anim = Handle<Animator>(Owner().GetComponent<Animator>());
    audio = Handle<AudioSource>(Owner().GetComponent<AudioSource>());
}

void Door::Interact() {
    // The base runs first, so OnInteract listeners still see the old IsOpen.
    InteractableObject::Interact();
    if (isOpen) {
        Close();
    } else {
        Open();
    }
}

void Door::Open() {
    // A door without an animator or audio source still changes state.
    if (Animator* animator = anim.Get()) {
        animator->SetTrigger("Open");
    }
    isOpen = true;
    if (AudioSource* source = audio.Get()) {
        source->Play();
    }
}

void Door::Close() {
    if (Animator* animator = anim.Get()) {
        animator->SetTrigger("Close");
    }
    isOpen = false;
    if (AudioSource* source = audio.Get()) {
        source->Play();
    }
}

}  // namespace aisle
