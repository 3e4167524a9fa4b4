#pragma once

#include <array>
#include <memory>
#include <string>

namespace aisle {

class Camera;
class Scene;

// Draws the store as play shows it: every active MeshRenderer's primitive in its coloured
// material, seen from the current camera, lit by the directional light and the nearest point
// lights. The UI and the overlay are drawn over it by the UI's own renderer. Needs the window's
// OpenGL context current for its whole life.
class Renderer {
public:
    static constexpr int kMaxPointLights = 16;

    // Compiles the shaders and builds the primitive meshes; nullptr, with the reason in `error`,
    // when the context cannot run them.
    static std::unique_ptr<Renderer> Create(std::string& error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the back buffer and draws the store into it at this size in pixels, leaving the
    // depth of the picture for world canvases to test against.
    void Draw(Scene& scene, int width, int height);
    // Writes the frame just drawn (before the window swaps) as a PNG, the top row at the top.
    bool SaveScreenshot(const std::string& path, int width, int height, std::string& error) const;

private:
    struct Mesh {
        unsigned int vertexArray = 0;
        unsigned int vertexBuffer = 0;
        unsigned int indexBuffer = 0;
        int indexCount = 0;
    };
    struct Uniforms {
        int model = -1;
        int viewProjection = -1;
        int normalMatrix = -1;
        int color = -1;
        int emissive = -1;
        int skyAmbient = -1;
        int groundAmbient = -1;
        int sunDirection = -1;
        int sunColor = -1;
        int pointCount = -1;
        int pointPositions = -1;
        int pointColors = -1;
        int pointRanges = -1;
    };
    struct Item;

    Renderer();
    bool Build(std::string& error);
    void SetLights(Scene& scene, const Camera& camera);
    void DrawItem(const Item& item);

    unsigned int program = 0;
    Uniforms uniforms;
    std::array<Mesh, 5> meshes;  // by Primitive
};

}  // namespace aisle
