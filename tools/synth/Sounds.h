#pragma once

#include <span>

#include "Signal.h"

namespace synth {

// One of the game's sounds: the name it is played by (its file is <name>.wav), its sample rate and
// the recipe that makes it.
struct Sound {
    const char* name;
    int rate;
    Signal (*make)(int rate);
};

// Every sound of the game, in the order the tool writes them.
std::span<const Sound> GameSounds();

}  // namespace synth
