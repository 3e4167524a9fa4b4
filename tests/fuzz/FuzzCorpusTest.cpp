// Every file of every fuzz corpus played through its target's entry in the ordinary builds: the
// shipped data and the small saves it starts from, and each input that once crashed a reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "fuzz/FuzzEntries.h"
#include "platform/core/Log.h"

namespace aisle {
namespace fuzz {

void PrintTo(const FuzzTarget& target, std::ostream* out) {
    *out << target.name;
}

}  // namespace fuzz
namespace {

class FuzzCorpusTest : public ::testing::TestWithParam<fuzz::FuzzTarget> {};

TEST_P(FuzzCorpusTest, EveryCorpusFileIsReadWithoutAFault) {
    const fuzz::FuzzTarget& target = GetParam();
    const std::filesystem::path folder =
        std::filesystem::path(AISLE_FUZZ_CORPORA_DIR) / std::string(target.name);
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    // The bad inputs are refused with log lines, as they should be: heard, not printed. What is
    // looked for here is a crash or a sanitizer's report, not a line.
    ScopedLogCapture heard;
    int played = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                      std::istreambuf_iterator<char>()};
        target.entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ++played;
    }
    static_cast<void>(heard.Sink().Lines());  // every refusal is the input's, and expected
    EXPECT_GT(played, 0) << "no seed in " << folder;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpusTest, ::testing::ValuesIn(fuzz::kFuzzTargets),
                         [](const ::testing::TestParamInfo<fuzz::FuzzTarget>& target) {
                             std::string name(target.param.name);
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace aisle
