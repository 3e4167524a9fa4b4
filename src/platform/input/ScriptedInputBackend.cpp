#include "platform/input/ScriptedInputBackend.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <type_traits>

#include "platform/input/Input.h"

namespace aisle {
namespace {

// from_chars reads "nan" and "inf" too; a script's numbers are finite, or a look, an aim or a
// cursor would carry the nan on into the game.
template <typename Number>
bool ReadNumber(std::istringstream& line, Number& value) {
    std::string word;
    if (!(line >> word)) {
        return false;
    }
    const char* end = word.data() + word.size();
    auto [at, ec] = std::from_chars(word.data(), end, value);
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return ec == std::errc() && at == end;
}

bool ReadPoint(std::istringstream& line, Vector2& point) {
    return ReadNumber(line, point.x) && ReadNumber(line, point.y);
}

std::optional<MouseButton> ButtonFromName(const std::string& name) {
    if (name == "Left")
        return MouseButton::Left;
    if (name == "Right")
        return MouseButton::Right;
    if (name == "Middle")
        return MouseButton::Middle;
    return std::nullopt;
}

}  // namespace

std::unique_ptr<ScriptedInputBackend> ScriptedInputBackend::Parse(const std::string& text,
                                                                  const std::string& fileName,
                                                                  std::string& error) {
    auto script = std::unique_ptr<ScriptedInputBackend>(new ScriptedInputBackend());
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        auto fail = [&](const std::string& problem) {
            error = fileName + ":" + std::to_string(number) + ": " + problem;
            return nullptr;
        };
        if (raw.size() > kMaxLineBytes) {
            return fail("a line longer than " + std::to_string(kMaxLineBytes) + " bytes");
        }
        const auto first = raw.find_first_not_of(" \t\r");
        if (first == std::string::npos || raw[first] == '#') {
            continue;
        }
        std::istringstream line(raw);
        Event event;
        if (!ReadNumber(line, event.frame) || event.frame < 1) {
            return fail("a line starts with its frame number, 1 or more");
        }
        std::string device, action;
        line >> device >> action;
        if (device == "key" && (action == "down" || action == "up")) {
            std::string name;
            line >> name;
            auto key = KeyFromName(name);
            if (!key) {
                return fail("unknown key '" + name + "'");
            }
            event.kind = action == "down" ? Kind::KeyDown : Kind::KeyUp;
            event.key = *key;
        } else if (device == "mouse" && (action == "down" || action == "up")) {
            std::string name;
            line >> name;
            auto button = ButtonFromName(name);
            if (!button) {
                return fail("unknown mouse button '" + name + "' (Left, Right or Middle)");
            }
            event.kind = action == "down" ? Kind::MouseDown : Kind::MouseUp;
            event.button = static_cast<int>(*button);
        } else if (device == "mouse" && (action == "move" || action == "at")) {
            if (!ReadPoint(line, event.point)) {
                return fail("mouse " + action + " needs two finite numbers");
            }
            event.kind = action == "move" ? Kind::MouseMove : Kind::MouseAt;
        } else if (device == "axis") {
            // The name may hold a space ("Mouse X"): every word but the last is the name.
            std::vector<std::string> words{action};
            for (std::string word; line >> word;) {
                words.push_back(word);
            }
            std::istringstream amount(words.back());
            words.pop_back();
            if (words.empty() || words.front().empty() || !ReadNumber(amount, event.value)) {
                return fail("axis needs a name and a finite number");
            }
            for (const std::string& word : words) {
                event.axis += (event.axis.empty() ? "" : " ") + word;
            }
            event.kind = Kind::Axis;
        } else if (device == "touch" && (action == "down" || action == "move" || action == "up")) {
            if (!ReadNumber(line, event.button)) {
                return fail("touch " + action + " needs a finger id");
            }
            if (action != "up" && !ReadPoint(line, event.point)) {
                return fail("touch " + action + " needs a finger id and two finite numbers");
            }
            event.kind = action == "down"   ? Kind::TouchDown
                         : action == "move" ? Kind::TouchMove
                                            : Kind::TouchUp;
        } else if (device == "mobile" && (action == "on" || action == "off")) {
            event.kind = Kind::Mobile;
            event.on = action == "on";
        } else if (device == "quit" && action.empty()) {
            event.kind = Kind::Quit;
        } else {
            return fail("unknown event '" + device + (action.empty() ? "" : " " + action) + "'");
        }
        std::string extra;
        if (line >> extra) {
            return fail("unexpected '" + extra + "' at the end of the line");
        }
        script->events.push_back(std::move(event));
    }
    std::stable_sort(script->events.begin(), script->events.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return script;
}

std::unique_ptr<ScriptedInputBackend> ScriptedInputBackend::Load(const std::string& path,
                                                                 std::string& error) {
    // A folder opens as a file does and then reads as nothing: a run would play on with no input.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = path + ": is a folder, not a file of scripted input";
        return nullptr;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot be read";
        return nullptr;
    }
    std::string text;
    char buffer[4096];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(file.gcount()));
        // A device that never ends (/dev/zero) or a runaway file stops here, not at the end of
        // memory.
        if (text.size() > kMaxFileBytes) {
            error = path + ": larger than " + std::to_string(kMaxFileBytes >> 20) +
                    " MB, too large for scripted input";
            return nullptr;
        }
    }
    // A failed read sets bad; the end of the file only sets eof (an empty script is fine).
    if (file.bad()) {
        error = path + ": cannot be read";
        return nullptr;
    }
    return Parse(text, path, error);
}

void ScriptedInputBackend::Poll(Input& input) {
    input.BeginFrame();
    ++frame;
    for (; next < events.size() && events[next].frame <= frame; ++next) {
        const Event& e = events[next];
        switch (e.kind) {
            case Kind::KeyDown:
                input.PressKey(e.key);
                break;
            case Kind::KeyUp:
                input.ReleaseKey(e.key);
                break;
            case Kind::MouseDown:
                input.PressMouseButton(static_cast<MouseButton>(e.button));
                break;
            case Kind::MouseUp:
                input.ReleaseMouseButton(static_cast<MouseButton>(e.button));
                break;
            case Kind::MouseMove:
                input.MoveMouse(e.point);
                break;
            case Kind::MouseAt:
                input.SetMousePosition(e.point);
                break;
            case Kind::Axis:
                input.SetAxisOverride(e.axis, e.value);
                break;
            case Kind::TouchDown:
                input.BeginTouch(e.button, e.point);
                break;
            case Kind::TouchMove:
                input.MoveTouch(e.button, e.point);
                break;
            case Kind::TouchUp:
                input.EndTouch(e.button);
                break;
            case Kind::Mobile:
                input.SetMobilePlatform(e.on);
                break;
            case Kind::Quit:
                quitRequested = true;
                break;
        }
    }
}

}  // namespace aisle
