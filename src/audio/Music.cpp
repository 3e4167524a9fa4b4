/*
 * Starts a music track at its entry's volume, if a source exists.
 */
#include "audio/Music.h"

#include "platform/audio/AudioSource.h"

namespace aisle {

void Music::Play() {
    if (AudioSource* live = Source()) {
        live->SetVolume(volume);
        live->Play();
    }
}

}  // namespace aisle
