#pragma once

#include <memory>
#include <string>

namespace aisle {

class Scene;

// Draws the UI over the 3D picture: world canvases in the store against its depth, so shelves
// hide them, then screen canvases, then what the overlay hooks draw. Built on ImGui's draw lists
// and its OpenGL 3 back end, with the game's fonts in one atlas; ImGui's own widgets and input are
// not used (the UI system does hits). Needs the window's OpenGL context current for its whole life.
class UiRenderer {
public:
    // nullptr, with the reason in `error`, when the context cannot run it.
    static std::unique_ptr<UiRenderer> Create(std::string& error);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Where sprites are loaded from; Assets/Sprites under the working folder unless set.
    void SetSpriteFolder(const std::string& folder);

    // Draws the scene's UI into the back buffer, calling scene.DrawOverlay() on the way.
    void Draw(Scene& scene, int width, int height);

private:
    struct Impl;

    UiRenderer();

    std::unique_ptr<Impl> impl;
};

}  // namespace aisle
