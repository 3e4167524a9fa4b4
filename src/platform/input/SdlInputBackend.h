#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "platform/input/InputBackend.h"

namespace aisle {

class Window;

// Play's input: the keyboard, mouse and touch screen of the game's window, read from SDL's event
// queue once per frame. It also applies the cursor lock the game asks for (free in menus and at
// the register, locked while walking).
class SdlInputBackend : public InputBackend {
public:
    // The window must outlive the back end; positions are in its drawable pixels.
    explicit SdlInputBackend(const Window& window);
    ~SdlInputBackend() override;

    void Poll(Input& input) override;
    bool QuitRequested() const override { return quitRequested; }

private:
    // SDL numbers fingers with large ids per touch device; the game wants small ones, reused.
    using SdlFinger = std::pair<std::int64_t, std::int64_t>;  // touch device, finger
    int FingerIdFor(const SdlFinger& finger);

    const Window& window;
    bool quitRequested = false;
    bool cursorLocked = false;
    std::map<SdlFinger, int> fingerIds;
    // Ids freed this frame stay taken until the next, so a finger lifted and another put down in
    // the same frame never share an id while the first still shows as ended.
    std::set<int> fingerIdsReleased;
};

}  // namespace aisle
