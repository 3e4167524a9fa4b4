#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/TextLabel.h"

namespace aisle {

class BidiText;

// How wide characters are in the faces the UI draws with; the renderer answers from its font
// atlas, tests from a made-up font.
class GlyphMetrics {
public:
    virtual ~GlyphMetrics() = default;
    virtual float Advance(char32_t c, bool bold, float size) const = 0;
    // From a line's top to its baseline.
    virtual float Ascent(bool bold, float size) const = 0;
};

// A piece of a laid-out line in one style, in visual order (draw it left to right), placed by the
// top left of its line box, in the label's units from its rectangle's top left with y down.
struct PlacedRun {
    Vector2 position{0.0f};
    std::string text;
    Color color;
    float size = 0.0f;
    bool bold = false;
    float width = 0.0f;
};

// Sets styled text in a box: breaks it into lines at '\n' and, when wrapping, at spaces (or
// inside a word too long for a line), reorders and shapes each line for right-to-left scripts,
// and aligns the lines. A line is as tall as its largest run; runs of different sizes share the
// line's baseline.
class TextLayout {
public:
    static std::vector<PlacedRun> Lay(const std::vector<TextRun>& runs, const Vector2& box,
                                      TextAnchor alignment, bool wrap, const GlyphMetrics& metrics,
                                      BidiText& bidi);
};

}  // namespace aisle
