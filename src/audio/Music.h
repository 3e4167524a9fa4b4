#pragma once

#include "audio/AudioEntry.h"

namespace aisle {

// One named music track of the registry. Tracks loop by default.
class Music : public AudioEntry {
public:
    Music() { loop = true; }

    // Sets the entry's volume again first: something else may have faded the source.
    void Play();
    void Pause() { PauseSource(); }
    void UnPause() { ResumeSource(); }
};

}  // namespace aisle
