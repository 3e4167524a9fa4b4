/*
 * Appends text and rectangle requests to one list in call order, copying the text so that a
 * command does not depend on the caller's string.
 */
#include "platform/render/Overlay.h"

namespace aisle {

std::shared_ptr<Overlay> Overlay::MakeDefault(Scene&) {
    return std::make_shared<Overlay>();
}

void Overlay::DrawText(const Rect& rect, std::string_view text, float size, bool bold,
                       const Color& color) {
    commands.push_back(Command{Command::Kind::Text, rect, std::string(text), size, bold, color});
}

void Overlay::DrawRect(const Rect& rect, const Color& color) {
    commands.push_back(Command{Command::Kind::Rect, rect, {}, 0.0f, false, color});
}

}  // namespace aisle
