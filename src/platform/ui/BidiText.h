#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace aisle {

// A stretch of a line that reads in one direction, as indices into the line.
struct BidiRun {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool rightToLeft = false;
};

// Finds the direction of paragraphs and the order in which a line's pieces are drawn from left
// to right (FriBiDi's levels, reordered by the rule that reverses each level's stretches). Arabic
// is one of the game's languages; the layout shapes each run after this, in its own direction.
// Lines without right-to-left characters come back as one run without touching FriBiDi.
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
    // Zero-width characters that only steer the direction; no face draws them.
    static bool IsInvisibleControl(char32_t c);

    // The runs of one line of a paragraph whose direction is given, in the order they are drawn
    // from left to right. Together they cover the line once.
    void VisualRuns(std::u32string_view line, bool rightToLeft, std::vector<BidiRun>& runs);

private:
    struct Buffers;
    std::unique_ptr<Buffers> buffers;
};

}  // namespace aisle
