/*
 * Parses the arguments and hands control to one of three ends: the usage text, the asset command
 * or the game. The exit status is 2 for a bad command line, otherwise that of the chosen run.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/FrameLoop.h"
#include "app/NewAssetCommand.h"
#include "platform/core/Files.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = aisle::CommandLine::Parse(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "aisle: %s\n", parsed.error.c_str());
        return 2;
    }
    // Help wins over every other option, but only when the whole line has parsed.
    if (parsed.options->help) {
        std::fputs(aisle::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (const auto& request = parsed.options->newAsset) {
        std::string out;
        std::string error;
        const int status =
            aisle::NewAssetCommand::Run(*request, aisle::AssetsRoot() / "Data", out, error);
        std::fputs(out.c_str(), stdout);
        if (!error.empty()) {
            std::fprintf(stderr, "aisle: %s\n", error.c_str());
        }
        return status;
    }
    return aisle::FrameLoop::Run(*parsed.options);
}
