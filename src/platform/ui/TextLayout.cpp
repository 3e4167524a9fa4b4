#include "platform/ui/TextLayout.h"

#include <algorithm>

#include "platform/core/Utf8.h"
#include "platform/ui/BidiText.h"

namespace aisle {

namespace {

struct Styled {
    std::u32string text;
    std::vector<int> style;  // per character, an index into the runs
};

struct Line {
    std::size_t begin;
    std::size_t end;  // trailing spaces excluded
};

bool SameStyle(const PlacedRun& piece, const TextRun& run) {
    const Color& a = piece.color;
    const Color& b = run.color;
    return piece.size == run.size && piece.bold == run.bold && a.r == b.r && a.g == b.g &&
           a.b == b.b && a.a == b.a;
}

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

std::vector<Styled> Paragraphs(const std::vector<TextRun>& runs) {
    std::vector<Styled> paragraphs(1);
    for (std::size_t r = 0; r < runs.size(); ++r) {
        for (const char32_t c : Utf8::Decode(runs[r].text)) {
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
// line breaks where it overflows.
std::vector<Line> BreakLines(const Styled& p, const std::vector<TextRun>& runs, float width,
                             bool wrap, const GlyphMetrics& metrics) {
    std::vector<Line> lines;
    auto advance = [&](std::size_t i) {
        const TextRun& run = runs[static_cast<std::size_t>(p.style[i])];
        return metrics.Advance(p.text[i], run.bold, run.size);
    };
    std::size_t lineStart = 0;
    std::size_t lastBreak = 0;  // first character after the latest spaces on this line
    float lineWidth = 0.0f;
    for (std::size_t i = 0; i < p.text.size(); ++i) {
        const float w = advance(i);
        if (IsSpace(p.text[i])) {
            lineWidth += w;
            lastBreak = i + 1;
            continue;
        }
        if (wrap && width > 0.0f && lineWidth + w > width && i > lineStart) {
            const std::size_t next = lastBreak > lineStart ? lastBreak : i;
            lines.push_back({lineStart, TrimEnd(p.text, lineStart, next)});
            lineStart = lastBreak = next;
            lineWidth = 0.0f;
            for (std::size_t k = next; k < i; ++k) {
                lineWidth += advance(k);
            }
        }
        lineWidth += w;
    }
    lines.push_back({lineStart, TrimEnd(p.text, lineStart, p.text.size())});
    return lines;
}

}  // namespace

std::vector<PlacedRun> TextLayout::Lay(const std::vector<TextRun>& runs, const Vector2& box,
                                       TextAnchor alignment, bool wrap, const GlyphMetrics& metrics,
                                       BidiText& bidi) {
    std::vector<PlacedRun> placed;
    if (runs.empty()) {
        return placed;
    }
    const int column = static_cast<int>(alignment) % 3;  // left, centre, right
    const int row = static_cast<int>(alignment) / 3;     // upper, middle, lower

    std::u32string visual;
    std::vector<int> logicalIndex;
    float y = 0.0f;
    int lastStyle = 0;  // an empty line is as tall as the text before it
    for (const Styled& paragraph : Paragraphs(runs)) {
        const bool rightToLeft = BidiText::IsRightToLeft(paragraph.text);
        for (const Line& line : BreakLines(paragraph, runs, box.x, wrap, metrics)) {
            const std::u32string_view logical(paragraph.text.data() + line.begin,
                                              line.end - line.begin);
            bidi.ToVisual(logical, rightToLeft, visual, logicalIndex);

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
                ascent = std::max(ascent, metrics.Ascent(run.bold, run.size));
                lastStyle = paragraph.style[i];
            }

            const std::size_t first = placed.size();
            float x = 0.0f;
            for (std::size_t v = 0; v < visual.size(); ++v) {
                const int style =
                    paragraph.style[line.begin + static_cast<std::size_t>(logicalIndex[v])];
                const TextRun& run = runs[static_cast<std::size_t>(style)];
                if (placed.size() == first || !SameStyle(placed.back(), run)) {
                    PlacedRun piece;
                    piece.position = {x, y + ascent - metrics.Ascent(run.bold, run.size)};
                    piece.color = run.color;
                    piece.size = run.size;
                    piece.bold = run.bold;
                    placed.push_back(std::move(piece));
                }
                const float w = metrics.Advance(visual[v], run.bold, run.size);
                Utf8::Append(placed.back().text, visual[v]);
                placed.back().width += w;
                x += w;
            }
            // Right-to-left paragraphs start at the right edge when aligned to the "left".
            const int effective = column == 0 && rightToLeft ? 2 : column;
            const float shift =
                effective == 0 ? 0.0f : (box.x - x) * (effective == 1 ? 0.5f : 1.0f);
            for (std::size_t k = first; k < placed.size(); ++k) {
                placed[k].position.x += shift;
            }
            y += height;
        }
    }
    const float shiftY = row == 0 ? 0.0f : (box.y - y) * (row == 1 ? 0.5f : 1.0f);
    for (PlacedRun& piece : placed) {
        piece.position.y += shiftY;
    }
    return placed;
}

}  // namespace aisle
