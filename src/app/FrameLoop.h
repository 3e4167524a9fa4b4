#pragma once

#include "app/CommandLine.h"

namespace aisle {

// Runs the game from its options: picks the real or headless back ends, loads the content, builds
// the store, and plays frames until the player quits or the frame count is reached.
class FrameLoop {
public:
    // The process's exit status: 0 after a normal end; 1 when the game could not start or the
    // screenshot could not be written; 2 for options that do not go together or an input file
    // that cannot be read (a folder too) or does not parse.
    static int Run(const Options& options);
};

}  // namespace aisle
