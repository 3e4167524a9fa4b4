#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace aisle {
namespace {

std::vector<std::string> Texts(const std::vector<LogLine>& lines) {
    std::vector<std::string> texts;
    for (const LogLine& line : lines) {
        texts.push_back(line.text);
    }
    return texts;
}

// A line counts as checked once a test asked about it: by level, by fragment or by reading the
// lines. What nobody asked about is what a capture shows when it ends.
TEST(LogCapture, OnlyTheLinesATestAskedAboutAreChecked) {
    ScopedLogCapture log;
    Log::Error("the shelf is gone");
    Log::Error("the box is gone");
    Log::Warning("the till is slow");
    Log::Warning("the door sticks");
    EXPECT_EQ(log.Sink().Count("shelf", LogLevel::Error), 1);
    EXPECT_EQ(log.Sink().Count("door", LogLevel::Error), 0);  // a warning: not checked by this
    EXPECT_EQ(Texts(log.Sink().Unchecked(LogLevel::Error)),
              std::vector<std::string>{"the box is gone"});
    EXPECT_EQ(Texts(log.Sink().Unchecked(LogLevel::Warning)),
              (std::vector<std::string>{"the till is slow", "the door sticks"}));
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Sink().Unchecked(LogLevel::Warning).empty());
    EXPECT_TRUE(log.Sink().Contains("box"));
    EXPECT_TRUE(log.Sink().Unchecked(LogLevel::Error).empty());
}

// What a fixture's scene is known to lack is checked as it comes, at its level only: the same
// words as an error still show.
TEST(LogCapture, AnExpectedLineIsCheckedOnlyAtItsLevel) {
    ScopedLogCapture log;
    log.Sink().Expect("has no radio", LogLevel::Warning);
    Log::Warning("The scene has no radio: whatever needs one does nothing");
    Log::Error("The scene has no radio: whatever needs one does nothing");
    EXPECT_TRUE(log.Sink().Unchecked(LogLevel::Warning).empty());
    EXPECT_EQ(log.Sink().Unchecked(LogLevel::Error).size(), 1u);
    static_cast<void>(log.Sink().Lines());
}

// A capture inside another (a test's inside its fixture's) checks the line for both.
TEST(LogCapture, ACheckInAnInnerCaptureHoldsForTheOuterOne) {
    ScopedLogCapture outer;
    {
        ScopedLogCapture inner;
        Log::Error("a refusal the test expects");
        EXPECT_TRUE(inner.Sink().Contains("refusal"));
        Log::Error("a refusal nobody expects");
    }
    EXPECT_EQ(Texts(outer.Sink().Unchecked(LogLevel::Error)),
              std::vector<std::string>{"a refusal nobody expects"});
    EXPECT_EQ(outer.Sink().Count("nobody expects", LogLevel::Error), 1);
}

}  // namespace
}  // namespace aisle
