#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace aisle {

// The editor's asset-creation menu asked for on the command line (`--new-asset`).
struct NewAssetOptions {
    bool list = false;  // list the kinds and their menu paths instead
    std::string kind;
    std::optional<std::string> name;  // none: the kind's default file name
};

// What the player or a test asked for on the command line.
struct Options {
    bool headless = false;
    std::optional<long> frames;  // stop after this many frames
    std::uint64_t seed = 1;
    std::string saveDir;  // empty: the default save folder
    std::string inputFile;
    std::string screenshotFile;
    bool editor = false;
    LogLevel logLevel = LogLevel::Information;
    bool help = false;
    // Set: make a new data asset (or list the kinds) instead of playing.
    std::optional<NewAssetOptions> newAsset;
};

// Reads `aisle`'s options. A bad option gives a one-line error and no options.
class CommandLine {
public:
    struct Result {
        std::optional<Options> options;
        std::string error;
    };

    static Result Parse(const std::vector<std::string>& arguments);
    static std::string Usage();
};

}  // namespace aisle
