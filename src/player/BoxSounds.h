#pragma once

#include "platform/core/CallbackList.h"

namespace aisle {

class AudioSource;

// The scene's word for the sounds a carried box makes on its own source: the throw, and the fall
// at its first contact after a throw. The box only asks; the audio manager, which knows the clips,
// hears the ask and plays them. A scene service, so a box needs no player or manager to ask.
class BoxSounds {
public:
    enum class Cue { Throw, Fall };

    CallbackList<Cue, AudioSource&> OnSound;
};

}  // namespace aisle
