#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/TextLayout.h"

namespace aisle {

// Sets the UI's text in the faces its font atlas is baked from, read from the same font files:
// Arabic runs are shaped with HarfBuzz, which joins the letters and puts each vowel mark on its
// own letter; every other script is set glyph by glyph at its advance, as the atlas draws it.
// The atlas is keyed by character, so each shaped glyph is named by a character the face maps to
// it (a joined letter by its presentation form); a glyph no character maps to is drawn as the
// character it came from.
class TextShaper : public GlyphMetrics {
public:
    explicit TextShaper(const std::vector<FontFace>& faces);
    ~TextShaper() override;
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    // False when no face could be read; then only the atlas knows its (built-in) font.
    bool HasFaces() const { return !faces.empty(); }

    float Advance(char32_t c, bool bold, float size) const override;
    float Ascent(bool bold, float size) const override;
    void Shape(std::u32string_view text, bool rightToLeft, bool bold, float size,
               std::vector<ShapedGlyph>& glyphs) const override;

    // Adds to `drawn` the characters the atlas needs to draw `text` in both weights: its own,
    // and the forms its Arabic letters take when joined.
    void AddDrawnCharacters(std::u32string_view text, std::u32string& drawn) const;
    // The ink of a character's glyph, from its pen position on the baseline, y down.
    Rect InkBox(char32_t c, bool bold, float size) const;

private:
    struct Face;

    const Face* Pick(char32_t c, bool bold) const;
    float EmPixels(bool bold, float size) const;

    std::vector<std::unique_ptr<Face>> faces;
    struct Buffer;
    std::unique_ptr<Buffer> buffer;
};

}  // namespace aisle
