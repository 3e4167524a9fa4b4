/*
 * Turns each use of the radio into a pause or a resume, chosen by whether its source is playing at
 * that moment. It keeps no on/off flag of its own.
 */
#include "audio/MusicSwitcher.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"

namespace aisle {

MusicSwitcher::MusicSwitcher(Settings settings)
    : InteractableObject(settings.usable), musicSource(std::move(settings.musicSource)) {}

void MusicSwitcher::Interact() {
    // The base class acts first, so its part of the use happens even when the radio has no source.
    InteractableObject::Interact();
    AudioSource* source = musicSource.Get();
    if (source == nullptr) {
        GetScene().WarnOnce("radio-without-source",
                            "The radio has no music source: using it plays nothing");
        return;
    }
    if (source->IsPlaying()) {
        TurnOffMuisc();
    } else {
        TurnOnMusic();
    }
}

void MusicSwitcher::TurnOffMuisc() {
    if (AudioSource* source = musicSource.Get()) {
        source->Pause();
    }
}

void MusicSwitcher::TurnOnMusic() {
    // Resuming only ever continues a pause: a radio stopped or never started stays silent.
    if (AudioSource* source = musicSource.Get()) {
        source->UnPause();
    }
}

}  // namespace aisle
