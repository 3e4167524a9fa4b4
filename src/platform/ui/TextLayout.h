#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/TextLabel.h"

namespace aisle {

class BidiText;

// One glyph of a shaped run: the character the font atlas draws for it (a joined Arabic letter
// is its presentation form), the character of the run it came from, and where it goes, in the
// units of the size asked for: the pen moves on by `advance`, the glyph is drawn `offset` from
// the pen (y down), which is how a vowel mark comes to sit on its own letter.
struct ShapedGlyph {
    char32_t codepoint = 0;
    int cluster = 0;
    float advance = 0.0f;
    Vector2 offset{0.0f};
};

// How wide characters are in the faces the UI draws with, and how a run of them is set; the
// renderer answers from the font files its atlas is baked from, tests from a made-up font.
class GlyphMetrics {
public:
    virtual ~GlyphMetrics() = default;
    virtual float Advance(char32_t c, bool bold, float size) const = 0;
    // From a line's top to its baseline.
    virtual float Ascent(bool bold, float size) const = 0;
    // Sets a run that reads in one direction in one style, into glyphs in the order they are
    // drawn from left to right. This one sets each character on its own at its advance (in
    // reverse for right to left); faces that join letters and place marks do better.
    virtual void Shape(std::u32string_view text, bool rightToLeft, bool bold, float size,
                       std::vector<ShapedGlyph>& glyphs) const;
};

// A glyph of a placed run, from the run's top left, in the label's units with y down.
struct PlacedGlyph {
    char32_t codepoint = 0;
    Vector2 position{0.0f};
};

// A piece of a laid-out line in one style, in visual order (draw it left to right), placed by the
// top left of its line box, in the label's units from its rectangle's top left with y down.
struct PlacedRun {
    Vector2 position{0.0f};
    std::string text;  // the characters drawn, left to right
    std::vector<PlacedGlyph> glyphs;
    Color color;
    float size = 0.0f;
    bool bold = false;
    float width = 0.0f;
};

// Sets styled text in a box: breaks it into lines at '\n' and, when wrapping, at spaces (or
// inside a word too long for a line), orders each line's runs by direction, shapes each run, and
// aligns the lines. A line is as tall as its largest run; runs of different sizes share the
// line's baseline.
class TextLayout {
public:
    static std::vector<PlacedRun> Lay(const std::vector<TextRun>& runs, const Vector2& box,
                                      TextAnchor alignment, bool wrap, const GlyphMetrics& metrics,
                                      BidiText& bidi);
    // The runs scaled down alike, by no more than brings the smallest to `minSize`, so that the
    // widest word fits `width`; unchanged when it already fits.
    static std::vector<TextRun> FitWords(std::vector<TextRun> runs, float width, float minSize,
                                         const GlyphMetrics& metrics);
};

}  // namespace aisle
