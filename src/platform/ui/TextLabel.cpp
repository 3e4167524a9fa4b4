/*
 * Gives a plain label's text as one run, none when empty.
 */
#include "platform/ui/TextLabel.h"

namespace aisle {

std::vector<TextRun> TextLabel::Runs() const {
    if (text.empty()) {
        return {};
    }
    return {TextRun{text, color, fontSize, bold}};
}

}  // namespace aisle
