/*
 * Turns the argument list into an Options value in one pass from left to right, or into a one-line
 * error at the first argument it cannot accept. Options that take a value move the loop index past
 * it, so the loop itself meets only option names. Values land in a local Options that is handed
 * back once the whole list has been read; an error returns nullopt in its place, so a half-filled
 * set never reaches the caller. A value given twice keeps the later one.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace aisle {
namespace {

// Accepts the text only when the whole of it is one number that fits the type. from_chars stops at
// the first character it cannot use, so "12x" yields 12 with `at` short of `end` and is refused;
// empty text, a leading space or plus sign, and a number out of range fail too.
template <typename Number>
bool ParseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && at == end;
}

}  // namespace

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Every option but the switches takes the next argument as its value.
        auto value = [&](std::string& out) {
            // The next argument is taken whatever it looks like: "--input --headless" names a file
            // called "--headless".
            if (i + 1 >= arguments.size()) {
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (option == "--headless") {
            options.headless = true;
        } else if (option == "--editor") {
            options.editor = true;
        } else if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--frames") {
            long frames = 0;
            // The order matters: `text` must be filled before it is parsed, and `frames` parsed
            // before it is compared.
            if (!value(text) || !ParseNumber(text, frames) || frames < 1) {
                return {std::nullopt, "--frames needs a whole number of frames above 0"};
            }
            options.frames = frames;
        } else if (option == "--seed") {
            // The seed is unsigned, so from_chars refuses a minus sign: "-1" is an error, not a
            // huge number.
            if (!value(text) || !ParseNumber(text, options.seed)) {
                return {std::nullopt, "--seed needs a whole number of 0 or more"};
            }
        } else if (option == "--save-dir") {
            if (!value(options.saveDir) || options.saveDir.empty()) {
                return {std::nullopt, "--save-dir needs a folder"};
            }
        } else if (option == "--input") {
            if (!value(options.inputFile) || options.inputFile.empty()) {
                return {std::nullopt, "--input needs a file of scripted input"};
            }
        } else if (option == "--screenshot") {
            if (!value(options.screenshotFile) || options.screenshotFile.empty()) {
                return {std::nullopt, "--screenshot needs a PNG file to write"};
            }
        } else if (option == "--log-level") {
            if (!value(text) || !Log::ParseLevel(text, options.logLevel)) {
                return {std::nullopt, "--log-level needs info, warning or error"};
            }
        } else if (option == "--new-asset") {
            // KIND [NAME], or --list; an argument starting with "--" is the next option.
            auto operand = [&](std::string& out) {
                if (i + 1 >= arguments.size() || arguments[i + 1].starts_with("--")) {
                    return false;
                }
                out = arguments[++i];
                return true;
            };
            NewAssetOptions request;
            // Tested before `operand`, which would turn "--list" down as the start of another
            // option.
            if (i + 1 < arguments.size() && arguments[i + 1] == "--list") {
                request.list = true;
                ++i;
            } else if (!operand(request.kind) || request.kind.empty()) {
                return {std::nullopt, "--new-asset needs a kind and a name, or --list"};
            } else if (std::string name; operand(name)) {
                // The name stays unset in "--new-asset KIND --seed 3", which selects the default;
                // an empty name is passed on, for NewAssetCommand to refuse.
                request.name = name;
            }
            options.newAsset = request;
        } else {
            return {std::nullopt, "unknown option '" + option + "' (see --help)"};
        }
    }
    return {options, ""};
}

std::string CommandLine::Usage() {
    return "usage: aisle [options]\n"
           "Plays Aisle Nine in a window.\n"
           "\n"
           "  --headless          no window, GPU or sound; fixed 1/60 s frames\n"
           "  --frames N          stop after N frames\n"
           "  --seed N            seed of the random source (default 1)\n"
           "  --save-dir DIR      folder of the save and the log (default $XDG_DATA_HOME/aisle)\n"
           "  --input FILE        play scripted input from FILE (see README)\n"
           "  --screenshot FILE   write the last frame as a PNG (needs a window)\n"
           "  --editor            run as inside the editor\n"
           "  --log-level LEVEL   info, warning or error (default info)\n"
           "  --new-asset KIND [NAME]\n"
           "                      write Assets/Data/KIND/NAME.json with the kind's defaults\n"
           "                      (NAME: the kind's default name), then exit\n"
           "  --new-asset --list  list the kinds with their menu paths and default names\n"
           "  --help              show this help\n";
}

}  // namespace aisle
