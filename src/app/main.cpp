#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/FrameLoop.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = aisle::CommandLine::Parse(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "aisle: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::fputs(aisle::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    return aisle::FrameLoop::Run(*parsed.options);
}
