#include "platform/ui/BidiText.h"

#include <fribidi.h>

#include "platform/core/Utf8.h"

namespace aisle {

namespace {

bool IsRightToLeftCodePoint(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) ||  // Hebrew, Arabic, Syriac, Thaana, N'Ko, ...
           (c >= 0xFB1D && c <= 0xFDFF) ||  // Hebrew and Arabic presentation forms A
           (c >= 0xFE70 && c <= 0xFEFF) ||  // Arabic presentation forms B
           (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF) || c == 0x200F ||
           c == 0x202B || c == 0x202E || c == 0x2067;  // RLM, RLE, RLO, RLI
}

// Zero-width characters that only steer the algorithm; the fonts have no glyphs for them.
bool IsInvisibleControl(char32_t c) {
    return c == FRIBIDI_CHAR_FILL || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

struct BidiText::Buffers {
    std::vector<FriBidiChar> logical;
    std::vector<FriBidiChar> visual;
    std::vector<FriBidiStrIndex> visualToLogical;
};

BidiText::BidiText() : buffers(std::make_unique<Buffers>()) {}
BidiText::~BidiText() = default;

bool BidiText::NeedsReordering(std::u32string_view text) {
    for (const char32_t c : text) {
        if (IsRightToLeftCodePoint(c)) {
            return true;
        }
    }
    return false;
}

bool BidiText::IsRightToLeft(std::u32string_view paragraph) {
    if (!NeedsReordering(paragraph)) {
        return false;
    }
    const std::vector<FriBidiChar> chars(paragraph.begin(), paragraph.end());
    std::vector<FriBidiCharType> types(chars.size());
    const auto length = static_cast<FriBidiStrIndex>(chars.size());
    fribidi_get_bidi_types(chars.data(), length, types.data());
    return fribidi_get_par_direction(types.data(), length) == FRIBIDI_PAR_RTL;
}

void BidiText::ToVisual(std::u32string_view line, bool rightToLeft, std::u32string& visual,
                        std::vector<int>& logicalIndex) {
    visual.clear();
    logicalIndex.clear();
    if (!rightToLeft && !NeedsReordering(line)) {
        visual.assign(line);
        logicalIndex.resize(line.size());
        for (std::size_t i = 0; i < line.size(); ++i) {
            logicalIndex[i] = static_cast<int>(i);
        }
        return;
    }
    const auto length = static_cast<FriBidiStrIndex>(line.size());
    Buffers& b = *buffers;
    b.logical.assign(line.begin(), line.end());
    b.visual.resize(line.size());
    b.visualToLogical.resize(line.size());
    FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // log2vis reorders and also joins and shapes Arabic (FRIBIDI_FLAGS_DEFAULT with
    // FRIBIDI_FLAGS_ARABIC).
    if (fribidi_log2vis(b.logical.data(), length, &direction, b.visual.data(), nullptr,
                        b.visualToLogical.data(), nullptr) == 0) {
        visual.assign(line);  // out of memory inside FriBiDi: better unordered than nothing
        for (std::size_t i = 0; i < line.size(); ++i) {
            logicalIndex.push_back(static_cast<int>(i));
        }
        return;
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<char32_t>(b.visual[i]);
        if (!IsInvisibleControl(c)) {
            visual.push_back(c);
            logicalIndex.push_back(static_cast<int>(b.visualToLogical[i]));
        }
    }
}

std::string BidiText::ToVisual(std::string_view line) {
    const std::u32string logical = Utf8::Decode(line);
    if (!NeedsReordering(logical)) {
        return std::string(line);
    }
    std::u32string visual;
    std::vector<int> unused;
    ToVisual(logical, IsRightToLeft(logical), visual, unused);
    return Utf8::Encode(visual);
}

}  // namespace aisle
