#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Rect.h"
#include "platform/core/SceneSystem.h"

namespace aisle {

class Scene;

// Immediate-mode drawing for the components' overlay hooks: debug read-outs, editor labels,
// anything drawn for one frame only, on top of all the UI. Called inside OnOverlay; each frame
// starts empty. The window build draws what was asked; headless runs keep it for the frame (tests
// may read it) and draw nothing.
//
// Rectangles are in screen pixels as Input reports them: origin at the bottom left, y up. Text
// sits at the rectangle's top left, wraps to its width, and its size is a line's height in pixels.
class Overlay : public SceneSystem {
public:
    static constexpr int kFrameOrder = system_order::kOverlay;
    struct Command {
        enum class Kind { Text, Rect };
        Kind kind = Kind::Text;
        Rect rect;
        std::string text;
        float size = 0.0f;
        bool bold = false;
        Color color;
    };

    static std::shared_ptr<Overlay> MakeDefault(Scene& scene);

    void DrawText(const Rect& rect, std::string_view text, float size = 20.0f, bool bold = false,
                  const Color& color = {});
    void DrawRect(const Rect& rect, const Color& color);

    // What was asked for since the frame's drawing began.
    const std::vector<Command>& Commands() const { return commands; }

    // Before drawing: last frame's requests go.
    void LateFrame() override { commands.clear(); }

private:
    std::vector<Command> commands;
};

}  // namespace aisle
