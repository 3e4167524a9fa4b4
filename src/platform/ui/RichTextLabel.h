#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/TextLabel.h"

namespace aisle {

// A label whose text carries inline styling: <b>bold</b>, <color=#RRGGBB> or <color=#RRGGBBAA>
// ... </color>, and <size=N> ... </size> in canvas units. Tags nest. Anything that is not one of
// these tags, or closes a tag that is not open, is shown as written, so a stray '<' in a
// translation stays visible rather than eating the text after it.
class RichTextLabel : public TextLabel {
public:
    using TextLabel::TextLabel;

    std::vector<TextRun> Runs() const override;

    // The markup as runs, starting in the base style; runs with no text are left out.
    static std::vector<TextRun> Parse(std::string_view markup, const TextRun& base);
};

}  // namespace aisle
