#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace aisle {

class Camera;
class DebugDraw;
class RenderRegistry;
class Scene;

// Draws the store as play shows it: every active MeshRenderer's primitive in its coloured
// material, seen from the current camera, lit by the directional light and the nearest point
// lights. It finds them on the scene's RenderRegistry, and draws all solid shapes of one kind
// (shape and material) with one instanced call, so a stocked store costs calls by its kinds of
// product, not by its products. The UI and the overlay are drawn over it by the UI's own renderer.
// Needs the window's OpenGL context current for its whole life.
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
        int viewProjection = -1;
        int color = -1;
        int emissive = -1;
        int skyAmbient = -1;
        int groundAmbient = -1;
        int sunDirection = -1;
        int sunColor = -1;
        int pointPositions = -1;
        int pointColors = -1;
        int pointRanges = -1;
    };
    // The lit program for one number of point lights, and where its uniforms are.
    struct Shading {
        unsigned int program = 0;
        Uniforms uniforms;
        bool failed = false;  // the driver refused it; the frame is lit without its lamps
    };
    struct Kind;
    struct Item;
    struct Batch;

    Renderer();
    bool Build(std::string& error);
    bool BuildShading(unsigned int vertex, int pointLights, Shading& shading, std::string& error);
    // The lit program for this many lamps, built at its first use; nullptr when it cannot be.
    const Shading* ShadingFor(std::size_t lamps);
    // Binds the program for the lights that reach nearest the camera and sets them on it.
    const Shading& UseLights(const RenderRegistry* registry, const Camera& camera);
    void CollectItems(const RenderRegistry* registry, const Vector3& eye,
                      const Matrix4& viewProjection);
    // The editor's spheres join the frame's solid shapes, unlit in their colours.
    void CollectSpheres(const DebugDraw& draw, const Vector3& eye);
    void BuildBatches();
    // The editor's lines, over the store and hidden by what stands in front of them.
    void DrawLines(const DebugDraw& draw, const Matrix4& viewProjection);
    void DrawBatch(const Uniforms& uniforms, const Batch& batch);

    std::array<Shading, kMaxPointLights + 1> shadings;  // by the number of point lights
    std::array<Mesh, 5> meshes;                         // by Primitive
    unsigned int litVertex = 0;       // kept for the lit programs still to be built
    unsigned int instanceBuffer = 0;  // the frame's model matrices, batch after batch
    unsigned int lineProgram = 0;
    int lineViewProjection = -1;
    unsigned int lineArray = 0;
    unsigned int lineBuffer = 0;

    // The frame's working lists, kept so a stocked store does not allocate them every frame.
    std::vector<Item> opaque, seeThrough;
    std::vector<Batch> solidBatches, seeThroughBatches;
    std::vector<Matrix4> instances;
};

}  // namespace aisle
