#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/InputBackend.h"
#include "platform/input/Key.h"

namespace aisle {

// Input played from a script, frame by frame, for headless runs and scenario tests. The format is
// text, one event a line, "<frame> <event> <arguments>", frames counted from 1; blank lines and
// lines starting with '#' are skipped, and a frame's events apply in the order written:
//
//     1 key down W            a key goes down (names as in Key.h: W, E, Space, LeftControl, ...)
//     90 key up W             ... and up
//     100 mouse down Left     a mouse button (Left, Right, Middle) goes down or up
//     100 mouse move 12 -3    the mouse moves by pixels (y up)
//     100 mouse at 640 360    the cursor stands at pixels (origin bottom left)
//     120 axis Horizontal 1   a named axis reads this much more until set again (0 clears)
//     130 touch down 0 200 300, 131 touch move 0 220 300, 140 touch up 0   a finger by id
//     1 mobile on             the platform reports itself as mobile (on or off)
//     600 quit                the run ends after this frame, as closing the window ends it
class ScriptedInputBackend : public InputBackend {
public:
    // A script is read whole, so its size is capped; a line is a few words.
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;
    static constexpr std::size_t kMaxLineBytes = 4096;

    // nullptr, with "file:line: problem" in `error`, for a script that does not parse.
    static std::unique_ptr<ScriptedInputBackend> Parse(const std::string& text,
                                                       const std::string& fileName,
                                                       std::string& error);
    static std::unique_ptr<ScriptedInputBackend> Load(const std::string& path, std::string& error);

    void Poll(Input& input) override;
    bool QuitRequested() const override { return quitRequested; }

    // The frame the next Poll feeds; the first is 1.
    long NextFrame() const { return frame + 1; }
    long LastScriptedFrame() const { return events.empty() ? 0 : events.back().frame; }

private:
    enum class Kind {
        KeyDown,
        KeyUp,
        MouseDown,
        MouseUp,
        MouseMove,
        MouseAt,
        Axis,
        TouchDown,
        TouchMove,
        TouchUp,
        Mobile,
        Quit
    };

    struct Event {
        long frame = 0;
        Kind kind = Kind::KeyDown;
        Key key = Key::A;
        int button = 0;  // mouse button, or finger id
        Vector2 point{0.0f};
        std::string axis;
        float value = 0.0f;
        bool on = false;
    };

    std::vector<Event> events;  // sorted by frame, in file order within a frame
    std::size_t next = 0;
    long frame = 0;
    bool quitRequested = false;
};

}  // namespace aisle
