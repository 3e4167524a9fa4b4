#include <gtest/gtest.h>

#include <tuple>

#include "platform/ui/BidiText.h"

namespace aisle {
namespace {

using Stretch = std::tuple<std::size_t, std::size_t, bool>;  // begin, end, right to left

std::vector<Stretch> Stretches(std::u32string_view line) {
    BidiText bidi;
    std::vector<BidiRun> runs;
    bidi.VisualRuns(line, BidiText::IsRightToLeft(line), runs);
    std::vector<Stretch> out;
    for (const BidiRun& run : runs) {
        out.emplace_back(run.begin, run.end, run.rightToLeft);
    }
    return out;
}

TEST(BidiText, RunsComeInTheOrderTheyAreDrawnFromTheLeft) {
    struct Case {
        std::u32string line;
        std::vector<Stretch> runs;
    };
    const Case cases[] = {
        // "the price 25": the number reads left to right at the left end of the line.
        {U"\u0627\u0644\u0633\u0639\u0631 25", {{6, 8, false}, {0, 6, true}}},
        // "12.50 dollars": the first strong letter is Arabic, so the number ends up on the right.
        {U"12.50 \u062F\u0648\u0644\u0627\u0631", {{5, 11, true}, {0, 5, false}}},
        // An Arabic word inside an English line stays where it is read, turned round on its own.
        {U"Aisle \u0645\u0631\u062D\u0628\u0627 nine",
         {{0, 6, false}, {6, 11, true}, {11, 16, false}}},
        // Two Arabic words around an English one: the line is read from the right.
        {U"\u0645\u0631 Aisle \u0628\u0627", {{8, 11, true}, {3, 8, false}, {0, 3, true}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Stretches(c.line), c.runs) << c.line.size();
    }
}

TEST(BidiText, TextWithoutRightToLeftLettersIsOneRun) {
    for (const std::u32string text : {U"Open the store", U"Закрыто", U"Tiếng Việt", U"12,50 Kč"}) {
        EXPECT_EQ(Stretches(text), (std::vector<Stretch>{{0, text.size(), false}}));
    }
    EXPECT_TRUE(Stretches(U"").empty());
}

TEST(BidiText, AParagraphTakesTheDirectionOfItsFirstLetter) {
    EXPECT_TRUE(BidiText::IsRightToLeft(U"\u0645\u0631\u062D\u0628\u0627 Aisle"));
    EXPECT_TRUE(BidiText::IsRightToLeft(U"25 \u0645\u0631\u062D\u0628\u0627"));
    EXPECT_FALSE(BidiText::IsRightToLeft(U"Aisle \u0645\u0631\u062D\u0628\u0627"));
    EXPECT_FALSE(BidiText::IsRightToLeft(U"12.50 $"));
    EXPECT_FALSE(BidiText::NeedsReordering(U"Tiếng Việt"));
}

}  // namespace
}  // namespace aisle
