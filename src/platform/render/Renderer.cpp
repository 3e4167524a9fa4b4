/*
 * Draws a scene's active meshes, debug spheres and debug lines with OpenGL 3.3, and can save the
 * frame as a PNG. Draw collects the visible shapes, sorts them into batches of one kind, uploads
 * their model matrices to a single instance buffer and issues one instanced call per batch: solid
 * shapes, then see-through ones, then lines. UseLights picks the lit program by the number of
 * point lights, so it has to run before the uniforms and batches that use that program. The item,
 * batch and matrix lists are members refilled while drawing, and the context must be current
 * throughout.
 */
#include "platform/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/GlShader.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRegistry.h"

namespace aisle {

namespace {

// Build wires the attributes by number: 0 and 1 are Vertex's fields and 2 is kModelAttribute, so
// the shader and the C++ side change together. The normal leaves here at any length, and the
// fragment shader normalizes it.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;  // per instance; takes locations 2 to 5
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    // The transpose of the inverse, scaled by the determinant's size: it carries normals the same
    // way and, unlike the inverse, stays defined for an object flattened to zero thickness.
    mat3 m = mat3(aModel);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vNormal = (determinant(m) < 0.0 ? -cofactors : cofactors) * aNormal;
    gl_Position = uViewProjection * world;
}
)";

// The lit shader is written out for each number of lamps, every lamp its own line: the software
// renderer runs a loop or a branch on a uniform as if it could differ from pixel to pixel, which
// costs more than the lighting itself. Between the head and the tail go the lamps' lines.
constexpr const char* kFragmentShaderHead = R"(#version 330 core
const int kMaxPointLights = 16;
uniform vec4 uColor;
uniform bool uEmissive;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uPointPositions[kMaxPointLights];
uniform vec3 uPointColors[kMaxPointLights];
uniform float uPointRanges[kMaxPointLights];
in vec3 vWorldPosition;
in vec3 vNormal;
out vec4 fragColor;
vec3 PointLight(vec3 position, vec3 color, float range, vec3 n) {
    vec3 toLight = position - vWorldPosition;
    float distanceSq = dot(toLight, toLight);
    float fade = max(1.0 - distanceSq / (range * range), 0.0);
    return color * fade * fade * max(dot(n, toLight), 0.0) * inversesqrt(max(distanceSq, 1e-8));
}
void main() {
    if (uEmissive) {
        fragColor = uColor;
        return;
    }
    vec3 n = normalize(vNormal);
    // Faces turned up catch a little more of the room's bounce light than those turned down, so
    // sides out of every light still read as shapes.
    vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    light += uSunColor * max(dot(n, -uSunDirection), 0.0);
)";
// Light scales the colour alone; alpha passes through untouched for blending.
constexpr const char* kFragmentShaderTail = R"(    fragColor = vec4(uColor.rgb * light, uColor.a);
}
)";

// Two lamps add two lines to main, for indices 0 and 1; no lamps add none, leaving ambient light
// and sun. The arrays in the head hold 16, so the count must not exceed that.
std::string FragmentShader(int pointLights) {
    std::string source = kFragmentShaderHead;
    for (int i = 0; i < pointLights; ++i) {
        const std::string at = "[" + std::to_string(i) + "]";
        source += "    light += PointLight(uPointPositions" + at + ", uPointColors" + at +
                  ", uPointRanges" + at + ", n);\n";
    }
    return source + kFragmentShaderTail;
}

// The editor's lines: each end a position and a colour, drawn as they are.
constexpr const char* kLineVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";
constexpr const char* kLineFragmentShader = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// One end of a line as it lies in the line buffer; Build describes it to OpenGL as three floats of
// position and four of colour.
struct LineVertex {
    Vector3 position;
    Color color;
};

constexpr GLuint kModelAttribute = 2;  // the instance's model matrix, one column per location
// Mixed by the normal's y: a face turned up gets the sky value, one turned down the ground value
// and an upright wall their mean, which in red is (0.22 + 0.12) / 2 = 0.17.
constexpr Vector3 kSkyAmbient{0.22f, 0.22f, 0.25f};
constexpr Vector3 kGroundAmbient{0.12f, 0.11f, 0.10f};
// Clears the frame when no camera is active, in which case nothing else is drawn.
constexpr Color kNoCameraBackground{0.1f, 0.1f, 0.1f, 1.0f};

// Uploaded as it stands, so attributes 0 and 1 take their offsets and stride from this layout.
struct Vertex {
    Vector3 position;
    Vector3 normal;
};

// Collects one primitive's triangles. Each triangle is wound from the outward direction it is
// given, so no shape depends on getting its vertex order right by hand.
class MeshBuilder {
public:
    std::vector<Vertex> vertices;
    std::vector<GLuint> indices;

    // Returns the new vertex's index. Equal positions are not merged, so faces that meet at an
    // edge can each keep their own normal there.
    GLuint Add(const Vector3& position, const Vector3& normal) {
        vertices.push_back({position, normal});
        return static_cast<GLuint>(vertices.size() - 1);
    }

    // Counter-clockwise by the right-hand rule about the outward side; the renderer accounts for
    // the scene's left-handed frame when it culls.
    void Triangle(GLuint a, GLuint b, GLuint c, const Vector3& outward) {
        const Vector3 pa = vertices[a].position;
        // Points to the side from which a, b, c run counter-clockwise; its length is twice the
        // triangle's area.
        const Vector3 turn = glm::cross(vertices[b].position - pa, vertices[c].position - pa);
        // This is a squared length, so triangles with an area under half a millionth are dropped.
        // At a pole two corners of a quad practically coincide, and one of its two triangles goes
        // this way.
        if (glm::dot(turn, turn) < 1e-12f) {
            return;  // collapsed at a pole
        }
        // Only the sign counts, so outward need not be of unit length, and callers may pass a sum
        // of normals.
        if (glm::dot(turn, outward) < 0.0f) {
            std::swap(b, c);
        }
        indices.insert(indices.end(), {a, b, c});
    }

    // The corners must go round the quad in order, in either direction, because it is split along
    // the diagonal from a to c.
    void Quad(GLuint a, GLuint b, GLuint c, GLuint d, const Vector3& outward) {
        Triangle(a, b, c, outward);
        Triangle(a, c, d, outward);
    }
};

// Gives each face four vertices of its own, 24 in all, so the normals stay flat right up to the
// edges.
MeshBuilder BuildBox() {
    MeshBuilder mesh;
    // Each face: its normal and two edge directions across it.
    const Vector3 faces[6][3] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    for (const auto& face : faces) {
        // For the +x face, u is half of y and v half of z, which puts the corners at x = 0.5 with
        // y and z at plus or minus 0.5.
        const Vector3 n = face[0], u = face[1] * 0.5f, v = face[2] * 0.5f;
        const Vector3 centre = n * 0.5f;
        const GLuint a = mesh.Add(centre - u - v, n);
        const GLuint b = mesh.Add(centre + u - v, n);
        const GLuint c = mesh.Add(centre + u + v, n);
        const GLuint d = mesh.Add(centre - u + v, n);
        mesh.Quad(a, b, c, d, n);
    }
    return mesh;
}

// Finer steps smooth the outlines but cost vertices: a sphere has 17 rings of 33, which makes 561.
constexpr int kSegments = 32;
constexpr int kRings = 16;  // even, so the capsule splits at a ring

// A point on a circle about the y axis. Segment 8 of 32 is a quarter turn and lands at about (0,
// y, radius); segment 32 comes back to segment 0, up to rounding.
Vector3 Around(int segment, float radius, float y) {
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / kSegments;
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// The side and the caps share no vertices, since at the rim the side's normals point outward and
// the caps' along y.
MeshBuilder BuildCylinder() {
    MeshBuilder mesh;
    for (int s = 0; s < kSegments; ++s) {
        // Each edge takes the radial normal at its own angle, so light runs smoothly across the
        // flat facets.
        const Vector3 n0 = Around(s, 1.0f, 0.0f), n1 = Around(s + 1, 1.0f, 0.0f);
        const GLuint a = mesh.Add(Around(s, 0.5f, -0.5f), n0);
        const GLuint b = mesh.Add(Around(s + 1, 0.5f, -0.5f), n1);
        const GLuint c = mesh.Add(Around(s + 1, 0.5f, 0.5f), n1);
        const GLuint d = mesh.Add(Around(s, 0.5f, 0.5f), n0);
        // The sum of both normals points out through the middle of the facet, which is enough to
        // orient it.
        mesh.Quad(a, b, c, d, n0 + n1);
    }
    // Each cap is a fan about its centre. The rim is walked the same way round for both, and
    // Triangle turns the winding where the cap faces the other way.
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 n{0.0f, side, 0.0f};
        const GLuint centre = mesh.Add({0.0f, 0.5f * side, 0.0f}, n);
        for (int s = 0; s < kSegments; ++s) {
            const GLuint a = mesh.Add(Around(s, 0.5f, 0.5f * side), n);
            const GLuint b = mesh.Add(Around(s + 1, 0.5f, 0.5f * side), n);
            mesh.Triangle(centre, a, b, n);
        }
    }
    return mesh;
}

// A sphere of diameter 1 whose upper half is raised and lower half lowered by `stretch`: a
// sphere for 0, a capsule of total height 1 + 2 * stretch otherwise.
MeshBuilder BuildRounded(float stretch) {
    MeshBuilder mesh;
    std::vector<std::pair<float, float>> rings;  // polar angle, height offset
    // Ring 0 is the top pole and ring kRings the bottom one.
    for (int r = 0; r <= kRings; ++r) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(r) / kRings;
        // A capsule gets its equator twice, first raised and then lowered. With a stretch of 0.5
        // the two rings lie at y 0.5 and -0.5, and both have horizontal normals, so the wall
        // between them is straight. A sphere skips the extra ring, which would coincide with the
        // other.
        if (r == kRings / 2 && stretch > 0.0f) {
            rings.emplace_back(polar, stretch);  // the straight middle runs between these two
        }
        rings.emplace_back(polar, r < kRings / 2 ? stretch : -stretch);
    }
    // One column more than there are segments: the last repeats the first one's place, so the
    // indices below never have to wrap round at the seam.
    const auto columns = static_cast<GLuint>(kSegments + 1);
    for (const auto& [polar, offset] : rings) {
        for (int s = 0; s <= kSegments; ++s) {
            // With sine as the radius and cosine as the height this is a unit vector: the normal
            // as it is, and half of it the point on a sphere of diameter 1.
            const Vector3 n = Around(s, std::sin(polar), std::cos(polar));
            mesh.Add(n * 0.5f + Vector3{0.0f, offset, 0.0f}, n);
        }
    }
    for (GLuint r = 0; r + 1 < rings.size(); ++r) {
        for (GLuint s = 0; s < static_cast<GLuint>(kSegments); ++s) {
            // d and c lie one ring below a and b, so the four go round the quad. Ring 1, segment 2
            // gives a = 33 + 2 = 35, b = 36, c = 69 and d = 68.
            const GLuint a = r * columns + s, b = a + 1, c = a + columns + 1, d = a + columns;
            const Vector3 outward = mesh.vertices[a].normal + mesh.vertices[b].normal +
                                    mesh.vertices[c].normal + mesh.vertices[d].normal;
            mesh.Quad(a, b, c, d, outward);
        }
    }
    return mesh;
}

// One-sided: back faces are culled when batches are drawn, so the plane cannot be seen from
// behind.
MeshBuilder BuildPlane() {
    MeshBuilder mesh;
    const Vector3 up{0.0f, 1.0f, 0.0f};
    const GLuint a = mesh.Add({-0.5f, 0.0f, -0.5f}, up);
    const GLuint b = mesh.Add({0.5f, 0.0f, -0.5f}, up);
    const GLuint c = mesh.Add({0.5f, 0.0f, 0.5f}, up);
    const GLuint d = mesh.Add({-0.5f, 0.0f, 0.5f}, up);
    mesh.Quad(a, b, c, d, up);
    return mesh;
}

MeshBuilder BuildPrimitive(Primitive primitive) {
    switch (primitive) {
        case Primitive::Box:
            return BuildBox();
        case Primitive::Cylinder:
            return BuildCylinder();
        case Primitive::Sphere:
            return BuildRounded(0.0f);
        case Primitive::Capsule:
            // The total height is 1 + 2 * 0.5 = 2. EnclosingRadius counts on it with a half height
            // of 1, and so does MeshRenderer::WorldBounds.
            return BuildRounded(0.5f);
        case Primitive::Plane:
            return BuildPlane();
    }
    // Reached only by a value outside the enumeration.
    return BuildBox();
}

// The six planes of what the camera sees, inward-facing and of unit normal, so that a shape wholly
// outside one of them costs the software renderer no vertex work.
class ViewVolume {
public:
    explicit ViewVolume(const Matrix4& viewProjection) {
        // A point is in view when its clip x, y and z all lie between -w and w. The test x >= -w
        // reads dot(row 3 + row 0, point) >= 0, so that sum of rows is itself a plane in world
        // space; the other five follow in the same way.
        const Matrix4 m = glm::transpose(viewProjection);  // rows of the matrix as columns
        planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
        for (Vector4& plane : planes) {
            // With a normal of unit length the dot product in Touches is a distance in world
            // units, which can be compared with a radius.
            plane /= glm::length(Vector3(plane));
        }
    }

    // Errs towards true: a sphere beyond a corner of the view can pass all six tests while wholly
    // outside. That costs a needless draw but loses nothing visible.
    bool Touches(const Vector3& centre, float radius) const {
        return std::all_of(planes.begin(), planes.end(), [&](const Vector4& plane) {
            return glm::dot(Vector3(plane), centre) + plane.w >= -radius;
        });
    }

private:
    std::array<Vector4, 6> planes;
};

// A sphere about the shape's centre that holds all of it, however its object is scaled, turned
// or skewed by its parents: each local half extent carried by its column.
float EnclosingRadius(Primitive primitive, const Matrix4& model) {
    // These must match the built meshes, or shapes would vanish while partly in view.
    const float halfHeight =
        primitive == Primitive::Capsule ? 1.0f : (primitive == Primitive::Plane ? 0.0f : 0.5f);
    // Adding the three lengths bounds the distance to the farthest corner whatever the angles
    // between the columns. For an unscaled box it gives 1.5, where the corner is really about 0.87
    // away.
    return 0.5f * glm::length(Vector3(model[0])) + halfHeight * glm::length(Vector3(model[1])) +
           0.5f * glm::length(Vector3(model[2]));
}

Vector3 Radiance(const Light& light) {
    return Vector3{light.color.r, light.color.g, light.color.b} * light.intensity;
}

}  // namespace

// What one shape looks like, and so which shapes one draw call can take together.
struct Renderer::Kind {
    Primitive primitive;
    Color color;
    bool emissive;
    bool mirrored;  // its own scale turns it inside out, so its faces wind the other way

    // Equality and order must look at the same fields. BuildBatches sorts by the order and splits
    // runs by equality, so a field missing from one would scatter a kind over several batches or
    // join shapes that look different.
    bool operator==(const Kind& other) const {
        return primitive == other.primitive && emissive == other.emissive &&
               mirrored == other.mirrored && color.r == other.color.r && color.g == other.color.g &&
               color.b == other.color.b && color.a == other.color.a;
    }
    bool operator<(const Kind& other) const {
        auto key = [](const Kind& k) {
            return std::tuple(k.primitive, k.emissive, k.mirrored, k.color.r, k.color.g, k.color.b,
                              k.color.a);
        };
        return key(*this) < key(other);
    }
};

// A shape to draw this frame, not yet grouped. Debug spheres become items as well, so they are
// sorted and drawn along with the store's shapes.
struct Renderer::Item {
    Kind kind;
    Matrix4 model;
    float distance;  // from the camera, for ordering see-through shapes
};

// One draw call: `count` shapes of one kind, whose model matrices follow one another in the
// frame's instance buffer from `first`.
struct Renderer::Batch {
    Kind kind;
    // Counted in matrices; DrawBatch turns it into bytes.
    std::size_t first;
    std::size_t count;
    float nearest;  // the distance of its nearest shape from the camera
};

// Fills shading only on success, so after a failure its program is still 0. The vertex shader
// stays the caller's, to be linked with further fragment shaders.
bool Renderer::BuildShading(unsigned int vertex, int pointLights, Shading& shading,
                            std::string& error) {
    const std::string source = FragmentShader(pointLights);
    const GLuint fragment = GlShader::Compile(GL_FRAGMENT_SHADER, source.c_str(), error);
    if (fragment == 0) {
        return false;
    }
    const GLuint program = GlShader::Link({vertex, fragment}, error);
    // Link has detached it, so it can go whether or not the link worked.
    glDeleteShader(fragment);
    if (program == 0) {
        return false;
    }
    shading.program = program;
    Uniforms& uniforms = shading.uniforms;
    // OpenGL gives -1 for a uniform the driver dropped as unused, and setting location -1 does
    // nothing. The lamp arrays can end up so in the program for no lamps.
    uniforms.viewProjection = glGetUniformLocation(program, "uViewProjection");
    uniforms.color = glGetUniformLocation(program, "uColor");
    uniforms.emissive = glGetUniformLocation(program, "uEmissive");
    uniforms.skyAmbient = glGetUniformLocation(program, "uSkyAmbient");
    uniforms.groundAmbient = glGetUniformLocation(program, "uGroundAmbient");
    uniforms.sunDirection = glGetUniformLocation(program, "uSunDirection");
    uniforms.sunColor = glGetUniformLocation(program, "uSunColor");
    // An array's plain name gives the location of its first element, from which UseLights fills as
    // many as there are lamps.
    uniforms.pointPositions = glGetUniformLocation(program, "uPointPositions");
    uniforms.pointColors = glGetUniformLocation(program, "uPointColors");
    uniforms.pointRanges = glGetUniformLocation(program, "uPointRanges");
    return true;
}

std::unique_ptr<Renderer> Renderer::Create(std::string& error) {
    // The version comes as ten times the major number plus the minor, so 33 means 3.3, and the
    // message divides it apart again.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed, the context offers " +
                std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return nullptr;
    }
    std::unique_ptr<Renderer> renderer(new Renderer());
    // On failure the unique_ptr destroys the half-built renderer, and the destructor runs on
    // whatever Build had reached.
    if (!renderer->Build(error)) {
        return nullptr;
    }
    return renderer;
}

Renderer::Renderer() = default;

// Makes what stays the same from frame to frame: the first lit program, the line program and one
// vertex array with its buffers per primitive. It stops at the first failure and gives the reason
// in error.
bool Renderer::Build(std::string& error) {
    const GLuint vertex = GlShader::Compile(GL_VERTEX_SHADER, kVertexShader, error);
    if (vertex == 0) {
        return false;
    }
    // The program for no lamps is built now, which shows that the context runs the lit shader;
    // the others are built the first time a frame has their number of lamps. On the software
    // renderer each program holds most of a megabyte, and a store lights only a few numbers of
    // lamps in a run.
    litVertex = vertex;
    if (!BuildShading(vertex, 0, shadings[0], error)) {
        return false;
    }

    const GLuint lineVertex = GlShader::Compile(GL_VERTEX_SHADER, kLineVertexShader, error);
    if (lineVertex == 0) {
        return false;
    }
    const GLuint lineFragment = GlShader::Compile(GL_FRAGMENT_SHADER, kLineFragmentShader, error);
    if (lineFragment == 0) {
        glDeleteShader(lineVertex);
        return false;
    }
    lineProgram = GlShader::Link({lineVertex, lineFragment}, error);
    // Link detached both shaders, so they are freed here at once, before its result is looked at.
    glDeleteShader(lineVertex);
    glDeleteShader(lineFragment);
    if (lineProgram == 0) {
        return false;
    }
    lineViewProjection = glGetUniformLocation(lineProgram, "uViewProjection");
    glGenVertexArrays(1, &lineArray);
    glGenBuffers(1, &lineBuffer);
    // The vertex array remembers the layout and the buffer bound at each glVertexAttribPointer
    // call, so DrawLines only has to refill the buffer and bind the array.
    glBindVertexArray(lineArray);
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                          reinterpret_cast<const void*>(offsetof(LineVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                          reinterpret_cast<const void*>(offsetof(LineVertex, color)));
    glBindVertexArray(0);

    glGenBuffers(1, &instanceBuffer);
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        // The index is the Primitive's own value, and DrawBatch finds the mesh by the same cast,
        // so the enumeration has to run from 0 without gaps.
        const MeshBuilder built = BuildPrimitive(static_cast<Primitive>(i));
        Mesh& mesh = meshes[i];
        glGenVertexArrays(1, &mesh.vertexArray);
        glGenBuffers(1, &mesh.vertexBuffer);
        glGenBuffers(1, &mesh.indexBuffer);
        glBindVertexArray(mesh.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(built.vertices.size() * sizeof(Vertex)),
                     built.vertices.data(), GL_STATIC_DRAW);
        // This binding is kept in the vertex array, which is why DrawBatch binds no index buffer.
        // Unbinding it before the vertex array would lose it.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(built.indices.size() * sizeof(GLuint)),
                     built.indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, normal)));
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // A matrix attribute takes four locations, one per column. Their pointers depend on where
        // a batch starts in the instance buffer, so DrawBatch sets them.
        for (GLuint column = 0; column < 4; ++column) {
            glEnableVertexAttribArray(kModelAttribute + column);
            // Moves on to the next matrix once per instance instead of once per vertex.
            glVertexAttribDivisor(kModelAttribute + column, 1);
        }
        mesh.indexCount = static_cast<int>(built.indices.size());
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    // OpenGL holds an error until it is asked for, so this one check covers the set-up calls
    // above.
    if (const GLenum problem = glGetError(); problem != GL_NO_ERROR) {
        error = "OpenGL error " + std::to_string(problem) + " while building the meshes";
        return false;
    }
    return true;
}

// Deletes OpenGL objects, so the context they were made in must still be current.
Renderer::~Renderer() {
    for (Mesh& mesh : meshes) {
        glDeleteBuffers(1, &mesh.indexBuffer);
        glDeleteBuffers(1, &mesh.vertexBuffer);
        glDeleteVertexArrays(1, &mesh.vertexArray);
    }
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteBuffers(1, &lineBuffer);
    glDeleteVertexArrays(1, &lineArray);
    glDeleteProgram(lineProgram);
    for (const Shading& shading : shadings) {
        // Lamp counts that never came up still have program 0, which OpenGL ignores here.
        glDeleteProgram(shading.program);
    }
    glDeleteShader(litVertex);
}

// Builds the program for this many lamps on first use, and returns null if that fails. The failure
// is remembered, so it is tried and logged once and not again every frame. The count indexes
// shadings directly, so the caller trims it first.
const Renderer::Shading* Renderer::ShadingFor(std::size_t lamps) {
    Shading& shading = shadings[lamps];
    if (shading.program == 0 && !shading.failed) {
        std::string error;
        if (!BuildShading(litVertex, static_cast<int>(lamps), shading, error)) {
            shading.failed = true;
            Log::Error("The store is drawn without its lamps while {} of them shine: {}", lamps,
                       error);
        }
    }
    return shading.failed ? nullptr : &shading;
}

// Gathers the lights, makes the matching program current and uploads the lighting to it. Draw then
// sets the remaining uniforms on that same program. The registry may be null, which leaves the
// ambient light alone.
const Renderer::Shading& Renderer::UseLights(const RenderRegistry* registry, const Camera& camera) {
    // What holds without a directional light: a black sun adds nothing, whatever its direction.
    Vector3 sunDirection{0.0f, -1.0f, 0.0f};
    Vector3 sunColor{0.0f};
    struct Point {
        Vector3 position;
        Vector3 color;
        float range;
        // From the eye to the edge of the lamp's reach: 12 away with a range of 10 gives 2. A
        // negative value means the eye is within reach.
        float distance;
    };
    std::vector<Point> points;
    bool sunFound = false;
    const Vector3 eye = camera.Owner().Position();
    static const std::vector<Handle<Light>> kNoLights;
    // Of several directional lights, the one active longest.
    for (const Handle<Light>& handle : registry != nullptr ? registry->Lights() : kNoLights) {
        const Light* light = handle.Get();
        if (light == nullptr) {
            continue;
        }
        if (light->type == Light::Type::Directional) {
            if (!sunFound) {
                sunFound = true;
                sunDirection = glm::normalize(light->Owner().Forward());
                sunColor = Radiance(*light);
            }
        } else if (light->intensity > 0.0f && light->range > 0.0f) {
            // Only lamps of positive intensity and range get here. A range of 0 would have the
            // shader divide by zero, and a dark lamp would use up a place for nothing.
            const Vector3 position = light->Owner().Position();
            points.push_back({position, Radiance(*light), light->range,
                              glm::length(position - eye) - light->range});
        }
    }
    // More lights than the shader takes: keep those reaching nearest the eye.
    if (points.size() > static_cast<std::size_t>(kMaxPointLights)) {
        // Stable, so lamps equally near at the cut are chosen by their order in the registry and
        // do not swap from frame to frame.
        std::stable_sort(points.begin(), points.end(),
                         [](const Point& a, const Point& b) { return a.distance < b.distance; });
        // The shader text declares its own limit of 16 for its arrays, so this constant must not
        // be larger.
        points.resize(kMaxPointLights);
    }
    const Shading* lit = ShadingFor(points.size());
    if (lit == nullptr) {
        // The program for no lamps has no lines to read them, so the points go too and the uploads
        // below are skipped. Build made that program, so it is there to fall back on.
        points.clear();
        lit = &shadings[0];
    }
    // OpenGL fills a uniform array from tightly packed values, so the points are split into one
    // list per array.
    std::vector<Vector3> positions, colors;
    std::vector<float> ranges;
    for (const Point& point : points) {
        positions.push_back(point.position);
        colors.push_back(point.color);
        ranges.push_back(point.range);
    }
    const auto count = static_cast<GLsizei>(points.size());
    const Shading& shading = *lit;
    const Uniforms& uniforms = shading.uniforms;
    glUseProgram(shading.program);
    glUniform3fv(uniforms.sunDirection, 1, &sunDirection.x);
    glUniform3fv(uniforms.sunColor, 1, &sunColor.x);
    glUniform3fv(uniforms.skyAmbient, 1, &kSkyAmbient.x);
    glUniform3fv(uniforms.groundAmbient, 1, &kGroundAmbient.x);
    // Without lamps the vectors are empty, and positions[0] would be out of bounds.
    if (count > 0) {
        glUniform3fv(uniforms.pointPositions, count, &positions[0].x);
        glUniform3fv(uniforms.pointColors, count, &colors[0].x);
        glUniform1fv(uniforms.pointRanges, count, ranges.data());
    }
    return shading;
}

// Empties both lists before it looks at the registry, so a scene without one shows nothing left
// over. CollectSpheres only appends and therefore has to come after it.
void Renderer::CollectItems(const RenderRegistry* registry, const Vector3& eye,
                            const Matrix4& viewProjection) {
    opaque.clear();
    seeThrough.clear();
    if (registry == nullptr) {
        return;
    }
    const ViewVolume view(viewProjection);
    for (const Handle<MeshRenderer>& handle : registry->Meshes()) {
        const MeshRenderer* shape = handle.Get();
        if (shape == nullptr) {
            continue;
        }
        const Matrix4 model = shape->Owner().LocalToWorld();
        // The matrix's last column is the object's place in the world, which is also the centre of
        // its mesh.
        if (!view.Touches(Vector3(model[3]), EnclosingRadius(shape->GetPrimitive(), model))) {
            continue;
        }
        // A negative determinant means an odd number of mirrored axes. A scale of (-1, 1, 1) turns
        // the winding over, while (-1, -1, 1) is only a half turn and leaves it.
        const Item item{{shape->GetPrimitive(), shape->GetColor(), shape->IsEmissive(),
                         glm::determinant(glm::mat3(model)) < 0.0f},
                        model,
                        glm::length(Vector3(model[3]) - eye)};
        (item.kind.color.a < 1.0f ? seeThrough : opaque).push_back(item);
    }
}

// Takes the spheres without the view test the meshes go through; OpenGL clips those out of sight.
void Renderer::CollectSpheres(const DebugDraw& draw, const Vector3& eye) {
    for (const DebugDraw::Sphere& sphere : draw.Spheres()) {
        // The sphere mesh has a diameter of 1, so a radius of 0.25 needs a scale of 0.5.
        const Matrix4 model =
            glm::scale(glm::translate(Matrix4(1.0f), sphere.center), Vector3(2.0f * sphere.radius));
        // Emissive, so the sphere shows its exact colour whatever the lights do.
        const Item item{{Primitive::Sphere, sphere.color, true, false},
                        model,
                        glm::length(sphere.center - eye)};
        (item.kind.color.a < 1.0f ? seeThrough : opaque).push_back(item);
    }
}

// Switches to its own program and vertex array, so it must follow the last batch. The depth test
// is still on then, and solid shapes in front hide the lines.
void Renderer::DrawLines(const DebugDraw& draw, const Matrix4& viewProjection) {
    const std::vector<DebugDraw::Line>& lines = draw.Lines();
    if (lines.empty()) {
        return;
    }
    std::vector<LineVertex> vertices;
    vertices.reserve(lines.size() * 2);
    for (const DebugDraw::Line& line : lines) {
        vertices.push_back({line.from, line.color});
        vertices.push_back({line.to, line.color});
    }
    glUseProgram(lineProgram);
    // No transpose is needed, since glm stores matrices by column as OpenGL reads them.
    glUniformMatrix4fv(lineViewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glBindVertexArray(lineArray);
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(LineVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices.size()));
}

void Renderer::BuildBatches() {
    // Solid shapes in runs of one kind, each run one call whatever the number of shapes in it.
    // Near to far within a run, and runs by their nearest shape: what is hidden behind a shape
    // drawn first fails the depth test before it is lit, which a software renderer feels.
    std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
        if (a.kind == b.kind) {
            return a.distance < b.distance;
        }
        return a.kind < b.kind;
    });
    // See-through ones far to near, one call each, so nearer panes blend over farther ones.
    std::stable_sort(seeThrough.begin(), seeThrough.end(),
                     [](const Item& a, const Item& b) { return a.distance > b.distance; });
    instances.clear();
    solidBatches.clear();
    seeThroughBatches.clear();
    for (const Item& item : opaque) {
        // Take a blue box at distance 3 and red ones at 2 and 5, with blue sorting first by its
        // lower red channel. Blue becomes a batch with first 0, count 1 and nearest 3; red gets
        // first 1, count 2 and nearest 2. The sort below then draws red before blue.
        if (solidBatches.empty() || !(solidBatches.back().kind == item.kind)) {
            // Within a run the sort put the nearest shape first, so its distance stands for the
            // whole batch.
            solidBatches.push_back({item.kind, instances.size(), 0, item.distance});
        }
        ++solidBatches.back().count;
        instances.push_back(item.model);
    }
    // Only the batches move; the matrices stay where they are, as each batch carries its own
    // offset.
    std::stable_sort(solidBatches.begin(), solidBatches.end(),
                     [](const Batch& a, const Batch& b) { return a.nearest < b.nearest; });
    for (const Item& item : seeThrough) {
        seeThroughBatches.push_back({item.kind, instances.size(), 1, item.distance});
        instances.push_back(item.model);
    }
}

// Expects the lit program to be in use and the instance buffer bound to GL_ARRAY_BUFFER, because
// glVertexAttribPointer takes whichever buffer is bound there when it is called.
void Renderer::DrawBatch(const Uniforms& uniforms, const Batch& batch) {
    // The view turns the scene's left-handed frame into OpenGL's right-handed one, which mirrors
    // every triangle; an object mirrored by its own scale turns back.
    glFrontFace(batch.kind.mirrored ? GL_CCW : GL_CW);
    const Color& color = batch.kind.color;
    glUniform4f(uniforms.color, color.r, color.g, color.b, color.a);
    glUniform1i(uniforms.emissive, batch.kind.emissive ? 1 : 0);
    const Mesh& mesh = meshes[static_cast<std::size_t>(batch.kind.primitive)];
    glBindVertexArray(mesh.vertexArray);
    // OpenGL 3.3 cannot start a draw at an instance, so the matrices are read from the batch's
    // place in the buffer.
    const std::size_t start = batch.first * sizeof(Matrix4);
    // A matrix takes 64 bytes, so a batch whose first is 3 starts at byte 192 and its columns at
    // 192, 208, 224 and 240.
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4),
                              reinterpret_cast<const void*>(start + column * sizeof(Vector4)));
    }
    // The null pointer is an offset: indices are read from the start of the buffer held by the
    // vertex array.
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.count));
}

// Clears the frame in any case, and draws shapes only with an active camera and a size above zero.
void Renderer::Draw(Scene& scene, int width, int height) {
    const Camera* camera = Camera::Current(scene);
    const Color background = camera != nullptr ? camera->background : kNoCameraBackground;
    glViewport(0, 0, width, height);
    // glClear respects the depth mask, so with writing off the old depths would survive the clear.
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Also keeps the aspect ratio from dividing by a zero height.
    if (camera != nullptr && width > 0 && height > 0) {
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        // Read from the right: world to view, then view to clip space.
        const Matrix4 viewProjection = camera->ProjectionMatrix(aspect) * camera->ViewMatrix();
        const RenderRegistry* registry = scene.FindService<RenderRegistry>();
        CollectItems(registry, camera->Owner().Position(), viewProjection);
        const DebugDraw* debugDraw = scene.FindService<DebugDraw>();
        if (debugDraw != nullptr) {
            CollectSpheres(*debugDraw, camera->Owner().Position());
        }
        BuildBatches();

        // This makes the lit program current, and glUniform calls write to the current program, so
        // the matrix can only be set afterwards.
        const Uniforms& uniforms = UseLights(registry, *camera).uniforms;
        glUniformMatrix4fv(uniforms.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
        // Stays bound through both loops, as DrawBatch points its attributes into it. BuildBatches
        // has to be done by now, since its offsets refer to this upload.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Matrix4)),
                     instances.data(), GL_STREAM_DRAW);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glDisable(GL_BLEND);
        for (const Batch& batch : solidBatches) {
            DrawBatch(uniforms, batch);
        }
        // Over the solid scene, writing no depth, so one pane never hides another.
        glEnable(GL_BLEND);
        // With an alpha of 0.25 a pane gives a quarter of its colour and keeps three quarters of
        // what is behind it.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        for (const Batch& batch : seeThroughBatches) {
            DrawBatch(uniforms, batch);
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        // Panes wrote no depth, so the lines also show over a pane that stands in front of them.
        if (debugDraw != nullptr) {
            DrawLines(*debugDraw, viewProjection);
        }
        // Back to OpenGL's defaults for depth test and winding, with nothing left bound, so what
        // draws next does not inherit this pass's state.
        glDisable(GL_DEPTH_TEST);
        glFrontFace(GL_CCW);
        glBindVertexArray(0);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glUseProgram(0);
    }
}

// Reads the back buffer, so it belongs after drawing and before the window swaps its buffers, when
// the contents become undefined.
bool Renderer::SaveScreenshot(const std::string& path, int width, int height,
                              std::string& error) const {
    if (width <= 0 || height <= 0) {
        error = "nothing to capture in a " + std::to_string(width) + "x" + std::to_string(height) +
                " frame";
        return false;
    }
    const auto rowBytes = static_cast<std::size_t>(width) * 3;
    std::vector<unsigned char> pixels(rowBytes * static_cast<std::size_t>(height));
    glReadBuffer(GL_BACK);
    // By default OpenGL pads each row to a multiple of 4 bytes. A row 5 pixels wide has 15 bytes
    // and would take 16, shifting the rows and running past the vector's end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    if (const GLenum problem = glGetError(); problem != GL_NO_ERROR) {
        error = "cannot read the frame back (OpenGL error " + std::to_string(problem) + ")";
        return false;
    }
    // OpenGL's rows run from the bottom up; a PNG's from the top down.
    std::vector<unsigned char> flipped(pixels.size());
    for (int row = 0; row < height; ++row) {
        // In a frame 3 rows high, row 0 goes to row 2, row 1 stays and row 2 goes to row 0.
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes) * row, rowBytes,
                    flipped.begin() + static_cast<std::ptrdiff_t>(rowBytes) * (height - 1 - row));
    }
    // Returns 0 on failure. The last argument is the distance between rows in bytes, which are
    // packed without padding here.
    if (stbi_write_png(path.c_str(), width, height, 3, flipped.data(),
                       static_cast<int>(rowBytes)) == 0) {
        error = "cannot write " + path;
        return false;
    }
    Log::Info("screenshot written to {}", path);
    return true;
}

}  // namespace aisle
