#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace aisle {

// The game's window on the desktop, with the OpenGL 3.3 core context the renderer draws into. Only
// play opens one; headless runs never do.
class Window {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    // A resizable window with its context current; nullptr, with a one-line reason in `error`,
    // when there is no display to open it on.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height,
                                        std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The drawable size in pixels, which differs from the window's size on high-density screens.
    int Width() const;
    int Height() const;
    // Shows the frame just drawn.
    void Swap();

    // For the other SDL back ends of the engine layer; the window owns it.
    SDL_Window* NativeHandle() const { return window; }

private:
    Window() = default;

    SDL_Window* window = nullptr;
    void* context = nullptr;  // an SDL_GLContext, which is a pointer type
    bool videoStarted = false;
};

}  // namespace aisle
