#pragma once

#include "platform/core/Handle.h"
#include "player/InteractableObject.h"

namespace aisle {

class AudioSource;

// The store's radio: its own music, apart from the sound registry's. Each use pauses the music
// while it plays and carries on from the same moment when it is paused; a radio that never
// played stays silent.
class MusicSwitcher : public InteractableObject {
public:
    struct Settings {
        InteractableObject::Settings usable;
        Handle<AudioSource> musicSource;
    };

    MusicSwitcher() = default;
    explicit MusicSwitcher(Settings settings);

    AudioSource* MusicSource() const { return musicSource.Get(); }

    // Switches whether or not the radio is interactable; only the pointer reset and the
    // listeners depend on that.
    void Interact() override;
    void TurnOffMuisc();
    void TurnOnMusic();

private:
    Handle<AudioSource> musicSource;
};

}  // namespace aisle
