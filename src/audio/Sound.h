#pragma once

#include "audio/AudioEntry.h"

namespace aisle {

// One named sound effect of the registry.
class Sound : public AudioEntry {
public:
    bool HasPaused() const { return hasPaused; }
    void SetHasPaused(bool value) { hasPaused = value; }

    void Play();
    // Pause marks the entry, so that only what was playing resumes.
    void Pause();
    void UnPause();

private:
    bool hasPaused = false;
};

}  // namespace aisle
