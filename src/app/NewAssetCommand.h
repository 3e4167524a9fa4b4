#pragma once

#include <filesystem>
#include <string>

#include "app/CommandLine.h"

namespace aisle {

// The editor's asset-creation menu, run from the command line: writes a new data asset of a kind
// holding the kind's defaults, as the menu would, or lists the kinds with their menu paths. An
// asset already there is never overwritten.
class NewAssetCommand {
public:
    static constexpr int kDone = 0;
    static constexpr int kNotWritten = 1;  // the file exists, or cannot be written
    static constexpr int kBadRequest = 2;  // an unknown kind, or a name that is no file name

    // Writes under `dataFolder` (Assets/Data in a real run). What it has to say goes to `out`, a
    // failure as one line to `error`; the answer is the exit status.
    static int Run(const NewAssetOptions& request, const std::filesystem::path& dataFolder,
                   std::string& out, std::string& error);
};

}  // namespace aisle
