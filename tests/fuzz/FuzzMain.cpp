// One fuzz target of the fuzz build: libFuzzer's entry, handing each input to the game's reader
// the build names (AISLE_FUZZ_TARGET, a name of kFuzzTargets).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzEntries.h"
#include "platform/core/Log.h"

namespace {

const aisle::fuzz::FuzzTarget& Target() {
    static const aisle::fuzz::FuzzTarget* target = [] {
        for (const auto& candidate : aisle::fuzz::kFuzzTargets) {
            if (candidate.name == AISLE_FUZZ_TARGET) {
                return &candidate;
            }
        }
        std::fprintf(stderr, "no fuzz target \"%s\"\n", AISLE_FUZZ_TARGET);
        std::abort();
    }();
    return *target;
}

}  // namespace

// The fuzzer plays many inputs a second: the log would only slow it, so it goes quiet.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    aisle::Log::SetTerminalEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Target().entry(data, size);
    return 0;
}
