#include "audio/Music.h"

#include "platform/AudioSource.h"

namespace aisle {

void Music::Play() {
    if (AudioSource* live = Source()) {
        live->SetVolume(volume);
        live->Play();
    }
}

}  // namespace aisle
