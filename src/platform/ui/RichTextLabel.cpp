/*
 * Turns inline markup into a flat list of styled runs. Parse keeps one stack each for bold, colour
 * and size and gathers characters in a pending string. A recognised tag first flushes that text in
 * the style so far and then changes its stack; anything else joins the pending text as written.
 */
#include "platform/ui/RichTextLabel.h"

#include <charconv>
#include <optional>

namespace aisle {

namespace {

// Reads two digits per channel; with six digits the alpha stays at 255.
std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    int channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 < hex.size(); ++i) {
        const char* first = hex.data() + i * 2;
        const auto [end, error] = std::from_chars(first, first + 2, channels[i], 16);
        // Both characters have to be used up, so a pair like "1G" is refused.
        if (error != std::errc() || end != first + 2) {
            return std::nullopt;
        }
    }
    return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<float> ParseSize(std::string_view number) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole value must be a number above zero: "32px" and "0" are refused, and the tag shows
    // as text.
    if (error != std::errc() || end != number.data() + number.size() || value <= 0.0f) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::vector<TextRun> RichTextLabel::Runs() const {
    return Parse(text, TextRun{{}, color, fontSize, bold});
}

std::vector<TextRun> RichTextLabel::Parse(std::string_view markup, const TextRun& base) {
    std::vector<TextRun> runs;
    // The bottom entry of each stack is the base style. Closing tags leave it in place, so back()
    // is valid throughout.
    std::vector<bool> bolds{base.bold};
    std::vector<Color> colors{base.color};
    std::vector<float> sizes{base.size};
    std::string pending;

    auto flush = [&] {
        if (!pending.empty()) {
            runs.push_back(TextRun{std::move(pending), colors.back(), sizes.back(), bolds.back()});
            pending.clear();
        }
    };
    // Applies one tag; false when the text between the brackets is not a tag we know.
    auto apply = [&](std::string_view tag) {
        if (tag == "b") {
            flush();
            bolds.push_back(true);
        } else if (tag == "/b" && bolds.size() > 1) {
            // Each property has its own stack, so tags may close out of order: in
            // "<b><size=40>x</b>y" the y keeps size 40 and loses just the bold.
            flush();
            bolds.pop_back();
        } else if (tag.starts_with("color=#")) {
            const auto parsed = ParseHexColor(tag.substr(7));
            if (!parsed) {
                return false;
            }
            // Flushed once the value has parsed, so that a refused tag does not split the text
            // around it.
            flush();
            colors.push_back(*parsed);
        } else if (tag == "/color" && colors.size() > 1) {
            flush();
            colors.pop_back();
        } else if (tag.starts_with("size=")) {
            const auto parsed = ParseSize(tag.substr(5));
            if (!parsed) {
                return false;
            }
            flush();
            sizes.push_back(*parsed);
        } else if (tag == "/size" && sizes.size() > 1) {
            flush();
            sizes.pop_back();
        } else {
            return false;
        }
        return true;
    };

    std::size_t i = 0;
    while (i < markup.size()) {
        if (markup[i] == '<') {
            const std::size_t close = markup.find('>', i + 1);
            // When the tag is refused, just the '<' is taken as text and the scan goes on right
            // behind it. In "a < b <b>c" the first '<' pairs with the only '>' and fails, yet the
            // real <b> is still found.
            if (close != std::string_view::npos && apply(markup.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        pending.push_back(markup[i]);
        ++i;
    }
    flush();
    return runs;
}

}  // namespace aisle
