#include <gtest/gtest.h>

#include "platform/core/Utf8.h"
#include "platform/ui/BidiText.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextShaper.h"

namespace aisle {
namespace {

// The game's own faces, read from the installed font files (fonts-noto-core).
class TextShaperTest : public ::testing::Test {
protected:
    FontLibrary library;
    std::unique_ptr<TextShaper> shaper;

    void SetUp() override {
        bool arabic = false;
        for (const FontFace& face : library.Faces()) {
            arabic = arabic || face.arabic;
        }
        if (!arabic) {
            GTEST_SKIP() << "Noto Sans Arabic is not installed";
        }
        shaper = std::make_unique<TextShaper>(library.Faces());
    }

    std::vector<ShapedGlyph> Shape(std::u32string_view text, bool bold = false) const {
        std::vector<ShapedGlyph> glyphs;
        shaper->Shape(text, true, bold, 40.0f, glyphs);
        return glyphs;
    }
    static std::u32string Drawn(const std::vector<ShapedGlyph>& glyphs) {
        std::u32string drawn;
        for (const ShapedGlyph& g : glyphs) {
            drawn.push_back(g.codepoint);
        }
        return drawn;
    }
};

TEST_F(TextShaperTest, AnArabicWordIsJoinedAndDrawnFromTheLeft) {
    // Meem, reh, hah, beh, alef: "marhaban". Reh does not join to the letter after it, so hah
    // starts a new joined group.
    for (const bool bold : {false, true}) {
        const auto glyphs = Shape(U"\u0645\u0631\u062D\u0628\u0627", bold);
        // Alef final, beh medial, hah initial, reh final, meem initial, from left to right.
        EXPECT_EQ(Drawn(glyphs), (std::u32string{0xFE8E, 0xFE92, 0xFEA3, 0xFEAE, 0xFEE3}));
        ASSERT_EQ(glyphs.size(), 5u);
        EXPECT_EQ(glyphs.front().cluster, 4);
        EXPECT_EQ(glyphs.back().cluster, 0);
    }
}

TEST_F(TextShaperTest, LamAlefBecomesOneGlyphThatSaysWhereItCameFrom) {
    // Beh, lam, alef: "bla"; lam-alef is a single ligature.
    const auto glyphs = Shape(U"\u0628\u0644\u0627");
    EXPECT_EQ(Drawn(glyphs), (std::u32string{0xFEFC, 0xFE91}));
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[0].cluster, 1);
    EXPECT_EQ(glyphs[1].cluster, 0);
}

TEST_F(TextShaperTest, TheAtlasIsAskedForTheJoinedForms) {
    std::u32string drawn;
    shaper->AddDrawnCharacters(U"\u0645\u0631\u062D\u0628\u0627", drawn);
    for (const int form : {0xFE8E, 0xFE92, 0xFEA3, 0xFEAE, 0xFEE3, 0x0645}) {
        EXPECT_NE(drawn.find(static_cast<char32_t>(form)), std::u32string::npos)
            << static_cast<int>(form);
    }
}

// Where each glyph's ink lies across the line, for the glyphs of one placed label.
struct Ink {
    char32_t codepoint;
    float left;
    float right;
};

TEST_F(TextShaperTest, AVowelMarkIsDrawnOverItsOwnLetter) {
    struct Case {
        std::u32string word;
        char32_t mark;
        char32_t base;       // the form its letter is drawn in
        char32_t neighbour;  // a letter drawn beside it
    };
    const Case cases[] = {
        // "shukran": fathatan on the final reh, not on the kaf drawn to its right.
        {U"\u0634\u0643\u0631\u064B\u0627", 0x064B, 0xFEAE, 0xFEDC},
        // Fatha on the initial meem of "madrasa", the dal joined after it drawn to its left.
        {U"\u0645\u064E\u062F\u0631\u0633\u0629", 0x064E, 0xFEE3, 0xFEAA},
        // Kasratan under the standing beh of "kitabin", not under the alef drawn to its right.
        {U"\u0643\u062A\u0627\u0628\u064D", 0x064D, 0x0628, 0xFE8E},
    };
    BidiText bidi;
    for (const Case& c : cases) {
        const std::vector<PlacedRun> laid =
            TextLayout::Lay({TextRun{Utf8::Encode(c.word), {}, 40.0f, false}}, {400, 100},
                            TextAnchor::UpperLeft, false, *shaper, bidi);
        ASSERT_EQ(laid.size(), 1u);
        std::vector<Ink> inks;
        for (const PlacedGlyph& glyph : laid[0].glyphs) {
            const Rect box = shaper->InkBox(glyph.codepoint, false, 40.0f);
            const float x = laid[0].position.x + glyph.position.x;
            inks.push_back({glyph.codepoint, x + box.min.x, x + box.max.x});
        }
        auto find = [&](char32_t codepoint) {
            for (const Ink& ink : inks) {
                if (ink.codepoint == codepoint) {
                    return ink;
                }
            }
            ADD_FAILURE() << "no glyph U+" << std::hex << static_cast<int>(codepoint);
            return Ink{};
        };
        const Ink mark = find(c.mark);
        const Ink base = find(c.base);
        const Ink neighbour = find(c.neighbour);
        const float middle = (mark.left + mark.right) * 0.5f;
        EXPECT_GE(middle, base.left) << std::hex << static_cast<int>(c.base);
        EXPECT_LE(middle, base.right) << std::hex << static_cast<int>(c.base);
        EXPECT_FALSE(middle >= neighbour.left && middle <= neighbour.right)
            << std::hex << static_cast<int>(c.neighbour);
    }
}

}  // namespace
}  // namespace aisle
