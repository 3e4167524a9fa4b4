#include <gtest/gtest.h>

#include "platform/core/Utf8.h"
#include "platform/ui/BidiText.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/TextLayout.h"

namespace aisle {
namespace {

// Every character half as wide as the size, bold ones a little wider; the baseline at 0.8.
class FixedMetrics : public GlyphMetrics {
public:
    float Advance(char32_t, bool bold, float size) const override {
        return size * (bold ? 0.6f : 0.5f);
    }
    float Ascent(bool, float size) const override { return size * 0.8f; }
};

std::vector<PlacedRun> Lay(const std::vector<TextRun>& runs, Vector2 box, TextAnchor alignment,
                           bool wrap = true) {
    BidiText bidi;
    return TextLayout::Lay(runs, box, alignment, wrap, FixedMetrics(), bidi);
}

std::vector<TextRun> Plain(const std::string& text, float size = 10.0f) {
    return {TextRun{text, {}, size, false}};
}

TEST(TextLayout, WrapsAtSpacesAndBreaksWordsTooLongForALine) {
    // Ten characters of size 10 fit in 50 units.
    const auto lines = Lay(Plain("one two three fourteenths"), {50, 100}, TextAnchor::UpperLeft);
    std::vector<std::string> texts;
    for (const PlacedRun& run : lines) {
        texts.push_back(run.text);
        EXPECT_FLOAT_EQ(run.position.x, 0.0f);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"one two", "three", "fourteenth", "s"}));
    EXPECT_FLOAT_EQ(lines[1].position.y, 10.0f);

    const auto unwrapped =
        Lay(Plain("one two three\nfour"), {50, 100}, TextAnchor::UpperLeft, false);
    ASSERT_EQ(unwrapped.size(), 2u);
    EXPECT_EQ(unwrapped[0].text, "one two three");
}

TEST(TextLayout, BestFitShrinksUntilTheLongestWordFitsAndNoFurther) {
    // Each character is half the size wide: "Использовать" at 30 is 180 wide.
    const FixedMetrics metrics;
    struct Case {
        const char* text;
        float width;
        float minSize;
        float size;
    };
    const Case cases[] = {
        {"Использовать", 180.0f, 10.0f, 30.0f},  // fits: unchanged
        {"Использовать", 120.0f, 10.0f, 20.0f},  // shrunk until it fits
        {"Использовать", 60.0f, 14.0f, 14.0f},   // not below the smallest allowed
        {"Use it", 40.0f, 10.0f, 80.0f / 3.0f},  // words fit one by one, not the whole line
    };
    for (const Case& c : cases) {
        const auto fitted = TextLayout::FitWords(
            {TextRun{c.text, {}, 30.0f}, TextRun{"", {}, 30.0f}}, c.width, c.minSize, metrics);
        EXPECT_FLOAT_EQ(fitted.at(0).size, c.size) << c.text << " in " << c.width;
        EXPECT_FLOAT_EQ(fitted.at(1).size, c.size) << "every run scales alike";
        // Laid out at that size, the word is never broken inside.
        BidiText bidi;
        const auto placed =
            TextLayout::Lay(fitted, {c.width, 200.0f}, TextAnchor::UpperLeft, true, metrics, bidi);
        if (c.size > c.minSize) {
            for (const PlacedRun& run : placed) {
                EXPECT_TRUE(run.text == "Использовать" || run.text == "Use" || run.text == "it" ||
                            run.text.empty())
                    << run.text;
            }
        }
    }
}

TEST(TextLayout, LinesAlignInTheirBox) {
    struct Case {
        TextAnchor alignment;
        Vector2 position;
    };
    // "abcd" is 20 wide and 10 tall in a 100 x 50 box.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {0, 0}},     {TextAnchor::MiddleCenter, {40, 20}},
        {TextAnchor::LowerRight, {80, 40}},  {TextAnchor::UpperRight, {80, 0}},
        {TextAnchor::LowerCenter, {40, 40}},
    };
    for (const Case& c : cases) {
        const auto runs = Lay(Plain("abcd"), {100, 50}, c.alignment);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_FLOAT_EQ(runs[0].position.x, c.position.x) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(runs[0].position.y, c.position.y) << static_cast<int>(c.alignment);
    }
}

TEST(TextLayout, ArabicStartsAtTheRightEdgeWhenAlignedLeft) {
    const auto runs =
        Lay(Plain("\u0645\u0631\u062D\u0628\u0627"), {100, 50}, TextAnchor::UpperLeft);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_FLOAT_EQ(runs[0].position.x + runs[0].width, 100.0f);
    const auto centred =
        Lay(Plain("\u0645\u0631\u062D\u0628\u0627"), {100, 50}, TextAnchor::UpperCenter);
    EXPECT_FLOAT_EQ(centred[0].position.x, 37.5f);
}

TEST(TextLayout, StyledRunsShareABaselineAndStayInVisualOrder) {
    const auto runs = Lay(
        RichTextLabel::Parse("Total <size=20><b>12</b></size> $", TextRun{{}, {}, 10.0f, false}),
        {200, 50}, TextAnchor::UpperLeft);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, "12");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_FLOAT_EQ(runs[1].position.x, 30.0f);  // after "Total "
    EXPECT_FLOAT_EQ(runs[2].position.x, 30.0f + 24.0f);
    // The line is as tall as its largest run; the small ones sit lower, on the same baseline.
    EXPECT_FLOAT_EQ(runs[1].position.y, 0.0f);
    EXPECT_FLOAT_EQ(runs[0].position.y, 16.0f - 8.0f);

    // Styles follow their characters through reordering: the bold Arabic word comes first from
    // the left, as it is the last read.
    const auto mixed =
        Lay(RichTextLabel::Parse("\u0633\u0639\u0631 <b>\u062C\u062F\u064A\u062F</b>",
                                 TextRun{{}, {}, 10.0f, false}),
            {200, 50}, TextAnchor::UpperLeft);
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_TRUE(mixed[0].bold);
    EXPECT_FALSE(mixed[1].bold);
    EXPECT_LT(mixed[0].position.x, mixed[1].position.x);
}

TEST(RichText, TagsStyleTheirTextAndAnythingElseIsShownAsWritten) {
    const TextRun base{{}, Color{1, 1, 1, 1}, 30.0f, false};
    const auto runs = RichTextLabel::Parse(
        "a<b>b<color=#FF000080>c<size=12>d</size></color></b></b>e<i>f<color=red>", base);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_FLOAT_EQ(runs[2].color.r, 1.0f);
    EXPECT_FLOAT_EQ(runs[2].color.g, 0.0f);
    EXPECT_NEAR(runs[2].color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_FLOAT_EQ(runs[3].size, 12.0f);
    EXPECT_TRUE(runs[3].bold);
    // The second </b> closes nothing, and <i> and a named colour are not tags we know.
    EXPECT_EQ(runs[4].text, "</b>e<i>f<color=red>");
    EXPECT_FALSE(runs[4].bold);
    EXPECT_FLOAT_EQ(runs[4].size, 30.0f);
}

TEST(Utf8, TheGamesLanguagesRoundTripAndBrokenBytesShow) {
    for (const char* text :
         {"Hello", "Привет", "Café garçon", "Größe", "Año", "مرحبا", "Olá, coração", "Selamat",
          "Zażółć gęślą", "Perché", "Tiếng Việt", "Příliš žluťoučký"}) {
        EXPECT_EQ(Utf8::Encode(Utf8::Decode(text)), text);
    }
    EXPECT_EQ(Utf8::Decode("a\xC3"), (std::u32string{U'a', 0xFFFD}));
    EXPECT_EQ(Utf8::Decode("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));  // overlong '/'
    EXPECT_EQ(Utf8::Decode("\xF0\x9F\x9B\x92"), std::u32string{0x1F6D2});
}

}  // namespace
}  // namespace aisle
