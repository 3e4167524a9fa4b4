#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

// Turns a line of text from the order it is written in (logical) into the order its glyphs are
// drawn from left to right (visual), joining Arabic letters into their connected forms. Arabic is
// one of the game's languages; the UI draws every line through this just before drawing it.
// Lines without right-to-left characters pass through unchanged without touching FriBiDi.
class BidiText {
public:
    BidiText();
    ~BidiText();
    BidiText(const BidiText&) = delete;
    BidiText& operator=(const BidiText&) = delete;

    // Whether the text holds a right-to-left letter or direction mark, and so needs reordering.
    static bool NeedsReordering(std::u32string_view text);
    // The direction of a paragraph, from its first letter with a strong direction; a paragraph
    // with none (digits and punctuation only) reads left to right.
    static bool IsRightToLeft(std::u32string_view paragraph);

    // One line of a paragraph whose direction is given, in visual order and shaped. For each
    // visual character, `logicalIndex` gives the index in `line` it came from; characters that
    // shaping folds into a ligature, and invisible direction marks, leave no visual character.
    void ToVisual(std::u32string_view line, bool rightToLeft, std::u32string& visual,
                  std::vector<int>& logicalIndex);
    // A whole UTF-8 line, its direction taken from its own first strong letter.
    std::string ToVisual(std::string_view line);

private:
    struct Buffers;
    std::unique_ptr<Buffers> buffers;
};

}  // namespace aisle
