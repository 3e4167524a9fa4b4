/*
 * Lays styled runs out as positioned glyphs in a box, with y growing downward from the top. Lay
 * splits the text into paragraphs, shapes each one whole to get a width per character, breaks it
 * into lines by those widths, then shapes each line again to place its glyphs from left to right.
 * ForEachPiece serves both passes, cutting text where direction or style changes. Alignment comes
 * last, as a shift, once a line's width and the total height are known. FitWords is a separate
 * step on the runs, for use before Lay.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

#include "platform/core/Utf8.h"
#include "platform/ui/BidiText.h"

namespace aisle {

namespace {

// One paragraph. Both members have the same length and are indexed together.
struct Styled {
    std::u32string text;
    std::vector<int> style;  // per character, an index into the runs
};

// A half-open range of characters; begin equal to end is an empty line, which still takes up
// height.
struct Line {
    std::size_t begin;
    std::size_t end;  // trailing spaces excluded
};

// Exact comparison is enough, as a piece's style is copied from a run and not computed.
bool SameStyle(const PlacedRun& piece, const TextRun& run) {
    const Color& a = piece.color;
    const Color& b = run.color;
    return piece.size == run.size && piece.bold == run.bold && a.r == b.r && a.g == b.g &&
           a.b == b.b && a.a == b.a;
}

// The no-break space is not among these, so a line does not break there.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

std::vector<Styled> Paragraphs(const std::vector<TextRun>& runs) {
    // Starting with one paragraph means that empty text still gives a line, and "a\n" gives two.
    std::vector<Styled> paragraphs(1);
    for (std::size_t r = 0; r < runs.size(); ++r) {
        for (const char32_t c : Utf8::Decode(runs[r].text)) {
            // Only a newline ends a paragraph; a new run continues it in another style. Carriage
            // returns are dropped, so "\r\n" counts as one break.
            if (c == U'\n') {
                paragraphs.emplace_back();
            } else if (c != U'\r') {
                paragraphs.back().text.push_back(c);
                paragraphs.back().style.push_back(static_cast<int>(r));
            }
        }
    }
    return paragraphs;
}

std::size_t TrimEnd(const std::u32string& text, std::size_t begin, std::size_t end) {
    while (end > begin && IsSpace(text[end - 1])) {
        --end;
    }
    return end;
}

// Greedy breaking: as many words as fit, spaces at a break dropped; a single word wider than the
// line breaks where it overflows. Widths are per character, from the shaped paragraph.
std::vector<Line> BreakLines(const Styled& p, const std::vector<float>& widths, float width,
                             bool wrap) {
    std::vector<Line> lines;
    std::size_t lineStart = 0;
    std::size_t lastBreak = 0;  // first character after the latest spaces on this line
    float lineWidth = 0.0f;
    for (std::size_t i = 0; i < p.text.size(); ++i) {
        const float w = widths[i];
        if (IsSpace(p.text[i])) {
            lineWidth += w;
            lastBreak = i + 1;
            // Spaces add to the width but do not cause a break themselves, so those at the end of
            // a line may hang over the edge.
            continue;
        }
        // Requiring i > lineStart puts at least one character on each line, even if it is wider
        // than the box.
        if (wrap && width > 0.0f && lineWidth + w > width && i > lineStart) {
            // With "ab cde", 10 per character and a width of 45, the d would reach 50. The last
            // break is at 3, so the line becomes "ab" and the next starts at c; without a space on
            // the line the break would fall at d itself.
            const std::size_t next = lastBreak > lineStart ? lastBreak : i;
            lines.push_back({lineStart, TrimEnd(p.text, lineStart, next)});
            lineStart = lastBreak = next;
            lineWidth = 0.0f;
            // The start of the word moves down with the break, so its width counts toward the new
            // line: 10 for the c in that example.
            for (std::size_t k = next; k < i; ++k) {
                lineWidth += widths[k];
            }
        }
        lineWidth += w;
    }
    // The rest always forms a line, which is how an empty paragraph gets one.
    lines.push_back({lineStart, TrimEnd(p.text, lineStart, p.text.size())});
    return lines;
}

// Calls visit(begin, end, rightToLeft, style) for every piece of [begin, end) of the paragraph
// that reads in one direction in one style, in the order the pieces are drawn from left to right.
template <typename Visit>
void ForEachPiece(const Styled& p, std::size_t begin, std::size_t end, bool rightToLeft,
                  BidiText& bidi, std::vector<BidiRun>& directions, Visit&& visit) {
    // The directions are relative to this slice, hence the begin added to them below.
    bidi.VisualRuns(std::u32string_view(p.text.data() + begin, end - begin), rightToLeft,
                    directions);
    std::vector<std::pair<std::size_t, std::size_t>> pieces;
    for (const BidiRun& run : directions) {
        pieces.clear();
        for (std::size_t i = begin + run.begin; i < begin + run.end; ++i) {
            if (pieces.empty() || p.style[i] != p.style[pieces.back().first]) {
                pieces.emplace_back(i, i + 1);
            } else {
                pieces.back().second = i + 1;
            }
        }
        // Pieces are collected in reading order. In a right-to-left run the first one read stands
        // rightmost, so the order is turned round to draw from the left.
        if (run.rightToLeft) {
            std::reverse(pieces.begin(), pieces.end());
        }
        for (const auto& [pieceBegin, pieceEnd] : pieces) {
            visit(pieceBegin, pieceEnd, run.rightToLeft, p.style[pieceBegin]);
        }
    }
}

}  // namespace

// One glyph for each character, with no joining. Right-to-left text is walked from its end, so
// glyphs come out from left to right: three characters give clusters 2, 1, 0. The cluster leads
// back to the character in the text passed in.
void GlyphMetrics::Shape(std::u32string_view text, bool rightToLeft, bool bold, float size,
                         std::vector<ShapedGlyph>& glyphs) const {
    glyphs.clear();
    for (std::size_t k = 0; k < text.size(); ++k) {
        const std::size_t i = rightToLeft ? text.size() - 1 - k : k;
        glyphs.push_back({text[i], static_cast<int>(i), Advance(text[i], bold, size), {0, 0}});
    }
}

std::vector<TextRun> TextLayout::FitWords(std::vector<TextRun> runs, float width, float minSize,
                                          const GlyphMetrics& metrics) {
    // A word may run across runs of different styles; it ends at a space or a line break.
    float widest = 0.0f;
    float word = 0.0f;
    float smallest = 0.0f;
    for (const TextRun& run : runs) {
        // Zero stands for no size seen yet.
        smallest = smallest == 0.0f ? run.size : std::min(smallest, run.size);
        for (const char32_t c : Utf8::Decode(run.text)) {
            if (c == U' ' || c == U'\n') {
                word = 0.0f;
            } else {
                word += metrics.Advance(c, run.bold, run.size);
                widest = std::max(widest, word);
            }
        }
    }
    // Nothing to shrink; this also keeps zero out of both divisions below.
    if (widest <= width || widest <= 0.0f || smallest <= 0.0f) {
        return runs;
    }
    // One scale for all runs keeps their proportions. For a width of 200, a widest word of 400, a
    // smallest run of 32 and a minimum of 24, it is max(0.5, 0.75) = 0.75: the word is still 300
    // wide and is left to overflow or break. The inner min keeps text from growing when the
    // minimum exceeds its size.
    const float scale = std::max(width / widest, std::min(1.0f, minSize / smallest));
    for (TextRun& run : runs) {
        run.size *= scale;
    }
    return runs;
}

std::vector<PlacedRun> TextLayout::Lay(const std::vector<TextRun>& runs, const Vector2& box,
                                       TextAnchor alignment, bool wrap, const GlyphMetrics& metrics,
                                       BidiText& bidi) {
    std::vector<PlacedRun> placed;
    if (runs.empty()) {
        return placed;
    }
    // Depends on TextAnchor listing three columns per row: MiddleRight is 5, so column 2 and row
    // 1.
    const int column = static_cast<int>(alignment) % 3;  // left, centre, right
    const int row = static_cast<int>(alignment) / 3;     // upper, middle, lower

    std::vector<BidiRun> directions;
    std::vector<ShapedGlyph> glyphs;
    std::vector<float> widths;
    float y = 0.0f;
    int lastStyle = 0;  // an empty line is as tall as the text before it
    for (const Styled& paragraph : Paragraphs(runs)) {
        const bool rightToLeft = BidiText::IsRightToLeft(paragraph.text);
        // Lines are broken by the shaped widths: joined Arabic letters are not as wide as their
        // forms standing alone.
        widths.assign(paragraph.text.size(), 0.0f);
        ForEachPiece(paragraph, 0, paragraph.text.size(), rightToLeft, bidi, directions,
                     [&](std::size_t begin, std::size_t end, bool toLeft, int style) {
                         const TextRun& run = runs[static_cast<std::size_t>(style)];
                         metrics.Shape({paragraph.text.data() + begin, end - begin}, toLeft,
                                       run.bold, run.size, glyphs);
                         // An advance is credited to the character its glyph came from. Characters
                         // without a glyph of their own stay at zero, and so do invisible
                         // controls, so neither takes up room in a line.
                         for (const ShapedGlyph& g : glyphs) {
                             const std::size_t i = begin + static_cast<std::size_t>(g.cluster);
                             if (!BidiText::IsInvisibleControl(paragraph.text[i])) {
                                 widths[i] += g.advance;
                             }
                         }
                     });
        for (const Line& line : BreakLines(paragraph, widths, box.x, wrap)) {
            float height = 0.0f;
            float ascent = 0.0f;
            if (line.begin == line.end) {
                const TextRun& run = runs[static_cast<std::size_t>(lastStyle)];
                height = run.size;
                ascent = metrics.Ascent(run.bold, run.size);
            }
            for (std::size_t i = line.begin; i < line.end; ++i) {
                const TextRun& run = runs[static_cast<std::size_t>(paragraph.style[i])];
                height = std::max(height, run.size);
                // The largest ascent sets the baseline that all sizes on the line share.
                ascent = std::max(ascent, metrics.Ascent(run.bold, run.size));
                lastStyle = paragraph.style[i];
            }

            // Marks where this line's pieces begin, for the merging and the shift below.
            const std::size_t first = placed.size();
            float x = 0.0f;
            ForEachPiece(
                paragraph, line.begin, line.end, rightToLeft, bidi, directions,
                [&](std::size_t begin, std::size_t end, bool toLeft, int style) {
                    const TextRun& run = runs[static_cast<std::size_t>(style)];
                    metrics.Shape({paragraph.text.data() + begin, end - begin}, toLeft, run.bold,
                                  run.size, glyphs);
                    // Neighbouring pieces of equal style become one, even across runs or
                    // directions, but not across lines, as each line is shifted by itself.
                    if (placed.size() == first || !SameStyle(placed.back(), run)) {
                        PlacedRun piece;
                        // Lowers smaller text onto the shared baseline: with ascents of 51.2 and
                        // 25.6, the smaller piece starts 25.6 further down.
                        piece.position = {x, y + ascent - metrics.Ascent(run.bold, run.size)};
                        piece.color = run.color;
                        piece.size = run.size;
                        piece.bold = run.bold;
                        placed.push_back(std::move(piece));
                    }
                    // Looked up after the push, which may have moved the elements.
                    PlacedRun& piece = placed.back();
                    for (const ShapedGlyph& g : glyphs) {
                        const std::size_t i = begin + static_cast<std::size_t>(g.cluster);
                        if (BidiText::IsInvisibleControl(paragraph.text[i])) {
                            continue;
                        }
                        // Glyph positions are relative to their piece, so aligning has to move
                        // just the piece.
                        piece.glyphs.push_back(
                            {g.codepoint, {x - piece.position.x + g.offset.x, g.offset.y}});
                        // The text collects in drawing order from left to right, which for Arabic
                        // is not the reading order.
                        Utf8::Append(piece.text, g.codepoint);
                        piece.width += g.advance;
                        x += g.advance;
                    }
                });
            // Right-to-left paragraphs start at the right edge when aligned to the "left".
            const int effective = column == 0 && rightToLeft ? 2 : column;
            // Here x is the line's full width: 300 in a box of 400 shifts by 50 when centred and
            // by 100 at the right. A line wider than the box gets a negative shift, so it sticks
            // out on both sides or on the left.
            const float shift =
                effective == 0 ? 0.0f : (box.x - x) * (effective == 1 ? 0.5f : 1.0f);
            for (std::size_t k = first; k < placed.size(); ++k) {
                placed[k].position.x += shift;
            }
            y += height;
        }
    }
    // The same rule for the height, with y now the sum of all lines: text taller than the box runs
    // out at the bottom, at both ends or at the top, depending on the row.
    const float shiftY = row == 0 ? 0.0f : (box.y - y) * (row == 1 ? 0.5f : 1.0f);
    for (PlacedRun& piece : placed) {
        piece.position.y += shiftY;
    }
    return placed;
}

}  // namespace aisle
