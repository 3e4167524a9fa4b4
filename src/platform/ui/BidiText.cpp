/*
 * Splits a line into runs of one direction and puts them in drawing order. The direction
 * IsRightToLeft finds for a paragraph is what VisualRuns expects for each of its lines. VisualRuns
 * has FriBiDi give every character a level, groups equal neighbours into runs and then reverses
 * the runs level by level.
 */
#include "platform/ui/BidiText.h"

#include <fribidi.h>

#include <algorithm>

namespace aisle {

namespace {

// Whole blocks are taken, digits and marks included; a needless hit only sends the text through
// FriBiDi, which then settles the real directions.
bool IsRightToLeftCodePoint(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) ||  // Hebrew, Arabic, Syriac, Thaana, N'Ko, ...
           (c >= 0xFB1D && c <= 0xFDFF) ||  // Hebrew and Arabic presentation forms A
           (c >= 0xFE70 && c <= 0xFEFF) ||  // Arabic presentation forms B
           (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF) || c == 0x200F ||
           c == 0x202B || c == 0x202E || c == 0x2067;  // RLM, RLE, RLO, RLI
}

}  // namespace

// Kept between calls so the vectors reuse their memory; two VisualRuns calls on one object must
// therefore not overlap.
struct BidiText::Buffers {
    std::vector<FriBidiChar> chars;
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiBracketType> brackets;
    std::vector<FriBidiLevel> levels;
    std::vector<FriBidiLevel> runLevels;
};

BidiText::BidiText() : buffers(std::make_unique<Buffers>()) {}
BidiText::~BidiText() = default;

bool BidiText::NeedsReordering(std::u32string_view text) {
    return std::any_of(text.begin(), text.end(), IsRightToLeftCodePoint);
}

bool BidiText::IsRightToLeft(std::u32string_view paragraph) {
    if (!NeedsReordering(paragraph)) {
        return false;
    }
    const std::vector<FriBidiChar> chars(paragraph.begin(), paragraph.end());
    std::vector<FriBidiCharType> types(chars.size());
    const auto length = static_cast<FriBidiStrIndex>(chars.size());
    fribidi_get_bidi_types(chars.data(), length, types.data());
    // Text with no strong letter gets a neutral direction from FriBiDi, which counts as left to
    // right here.
    return fribidi_get_par_direction(types.data(), length) == FRIBIDI_PAR_RTL;
}

bool BidiText::IsInvisibleControl(char32_t c) {
    return c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

void BidiText::VisualRuns(std::u32string_view line, bool rightToLeft, std::vector<BidiRun>& runs) {
    runs.clear();
    if (line.empty()) {
        return;
    }
    // A right-to-left paragraph takes the full path even for Latin text: in "abc!" the letters get
    // level 2 and the mark level 1, so the mark is drawn left of the letters.
    if (!rightToLeft && !NeedsReordering(line)) {
        runs.push_back({0, line.size(), false});
        return;
    }
    Buffers& b = *buffers;
    const auto length = static_cast<FriBidiStrIndex>(line.size());
    b.chars.assign(line.begin(), line.end());
    b.types.resize(line.size());
    b.brackets.resize(line.size());
    b.levels.resize(line.size());
    fribidi_get_bidi_types(b.chars.data(), length, b.types.data());
    fribidi_get_bracket_types(b.chars.data(), length, b.types.data(), b.brackets.data());
    FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // On success the return value is the highest level plus one, so 0 means failure.
    if (fribidi_get_par_embedding_levels_ex(b.types.data(), b.brackets.data(), length, &direction,
                                            b.levels.data()) == 0) {
        runs.push_back({0, line.size(), rightToLeft});  // out of memory inside FriBiDi
        return;
    }
    // Stretches of one level, in reading order.
    b.runLevels.clear();
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i == 0 || b.levels[i] != b.levels[i - 1]) {
            runs.push_back({i, i + 1, (b.levels[i] & 1) != 0});
            b.runLevels.push_back(b.levels[i]);
        } else {
            runs.back().end = i + 1;
        }
    }
    // From the highest level down to the lowest odd one, every sequence of runs at that level or
    // above turns round; what is left is the order they are drawn in.
    const auto [lowest, highest] = std::minmax_element(b.runLevels.begin(), b.runLevels.end());
    // Lowest levels 0 and 1 both give 1, while 2 gives 3, so a line wholly at level 2 is not
    // reversed.
    const int lowestOdd = *lowest | 1;
    const int highestLevel = *highest;
    for (int level = highestLevel; level >= lowestOdd; --level) {
        for (std::size_t i = 0; i < runs.size();) {
            if (b.runLevels[i] < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < runs.size() && b.runLevels[j] >= level) {
                ++j;
            }
            std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i),
                         runs.begin() + static_cast<std::ptrdiff_t>(j));
            // The levels turn with their runs, so the passes for lower levels still match them.
            // Runs at levels 1, 2, 1 come out third, second, first; the indices inside each run
            // stay as they were.
            std::reverse(b.runLevels.begin() + static_cast<std::ptrdiff_t>(i),
                         b.runLevels.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
}

}  // namespace aisle
