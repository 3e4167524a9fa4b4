/*
 * Passes play, pause and resume to the entry's source; Play leaves the hasPaused mark untouched.
 */
#include "audio/Sound.h"

#include "platform/audio/AudioSource.h"

namespace aisle {

void Sound::Play() {
    if (AudioSource* live = Source()) {
        live->Play();
    }
}

void Sound::Pause() {
    PauseSource();
    hasPaused = true;
}

void Sound::UnPause() {
    ResumeSource();
    hasPaused = false;
}

}  // namespace aisle
