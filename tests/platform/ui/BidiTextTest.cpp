#include <gtest/gtest.h>

#include "platform/core/Utf8.h"
#include "platform/ui/BidiText.h"

namespace aisle {
namespace {

TEST(BidiText, AnArabicWordIsJoinedAndReversed) {
    BidiText bidi;
    // Meem, reh, hah, beh, alef: "marhaban". Reh does not join to the letter after it, so hah
    // starts a new joined group.
    const std::string visual = bidi.ToVisual("\u0645\u0631\u062D\u0628\u0627");
    // Alef final, beh medial, hah initial, reh final, meem initial, from left to right.
    EXPECT_EQ(Utf8::Decode(visual), (std::u32string{0xFE8E, 0xFE92, 0xFEA3, 0xFEAE, 0xFEE3}));
}

TEST(BidiText, DigitsInArabicKeepTheirOrder) {
    BidiText bidi;
    // "the price 25" and "12.50 dollars" in Arabic.
    const std::u32string price = Utf8::Decode(bidi.ToVisual("\u0627\u0644\u0633\u0639\u0631 25"));
    EXPECT_EQ(price.substr(0, 3), U"25 ");
    const std::u32string money =
        Utf8::Decode(bidi.ToVisual("12.50 \u062F\u0648\u0644\u0627\u0631"));
    EXPECT_EQ(money.substr(money.size() - 5), U"12.50");
}

TEST(BidiText, LamAlefBecomesOneGlyphAndTheMapSaysWhereItCameFrom) {
    BidiText bidi;
    std::u32string visual;
    std::vector<int> logicalIndex;
    // Beh, lam, alef: "bla"; lam-alef is a single ligature.
    bidi.ToVisual(U"\u0628\u0644\u0627", true, visual, logicalIndex);
    EXPECT_EQ(visual, (std::u32string{0xFEFC, 0xFE91}));
    EXPECT_EQ(logicalIndex, (std::vector<int>{2, 0}));
}

TEST(BidiText, TextWithoutRightToLeftLettersPassesThrough) {
    BidiText bidi;
    for (const char* text : {"Open the store", "Закрыто", "Tiếng Việt", "Čeština 12,50 Kč", ""}) {
        EXPECT_EQ(bidi.ToVisual(text), text);
    }
    std::u32string visual;
    std::vector<int> logicalIndex;
    bidi.ToVisual(U"abc", false, visual, logicalIndex);
    EXPECT_EQ(visual, U"abc");
    EXPECT_EQ(logicalIndex, (std::vector<int>{0, 1, 2}));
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
