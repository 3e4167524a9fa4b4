/*
 * Draws the scene's canvases, screen markers and overlay with ImGui's draw lists and a small
 * OpenGL shader. Draw first bakes any characters still missing into the font atlas, because the
 * atlas may not change within an ImGui frame, then fills the lists and submits them. World
 * canvases go through a list of their own and are rendered at once with a depth test, while screen
 * canvases, markers and the overlay wait in ImGui's lists until the end. Characters found missing
 * while drawing are noted in shared state and baked at the next Draw.
 */
#include "platform/ui/UiRenderer.h"

#include <epoxy/gl.h>
#include <imgui.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Utf8.h"
#include "platform/render/Camera.h"
#include "platform/render/GlShader.h"
#include "platform/render/Overlay.h"
#include "platform/ui/BidiText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/ImageTint.h"
#include "platform/ui/ScreenMarker.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextShaper.h"
#include "platform/ui/UIButtonControl.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISystem.h"

namespace aisle {

namespace {

// ImGui's vertices, placed by one matrix: a world canvas's in its units, tested against the
// store's depth, the screen's in pixels.
constexpr const char* kWorldVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uTransform * vec4(aPosition, 0.0, 1.0);
}
)";

// Serves world and screen lists alike. A plain shape samples the atlas's white pixel, so its
// vertex colour comes out unchanged.
constexpr const char* kWorldFragmentShader = R"(#version 330 core
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

ImU32 ToImColor(const Color& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Widths from the baked faces, scaled from the bake size to the size asked for: for ImGui's
// built-in font, when no face of our own is installed.
class AtlasMetrics : public GlyphMetrics {
public:
    // Holds references only, so it must be replaced whenever the atlas is cleared and its ImFonts
    // are destroyed.
    AtlasMetrics(const ImFont& regular, const ImFont& bold) : regular(regular), bold(bold) {}

    float Advance(char32_t c, bool isBold, float size) const override {
        const ImFont& font = isBold ? bold : regular;
        // The baked faces are asked only for characters below 0x10000. Those above take the
        // fallback's width.
        const float advance =
            c < 0x10000 ? font.GetCharAdvance(static_cast<ImWchar>(c)) : font.FallbackAdvanceX;
        // An advance of 30 in a face baked at 60 becomes 10 at size 20.
        return advance * size / font.FontSize;
    }
    float Ascent(bool isBold, float size) const override {
        const ImFont& font = isBold ? bold : regular;
        return font.Ascent * size / font.FontSize;
    }

private:
    const ImFont& regular;
    const ImFont& bold;
};

// Text is baked at one large size and mostly drawn much smaller; mipmaps keep it from
// shimmering. They are averaged here rather than by glGenerateMipmap, which a software driver
// takes a good part of a second over for a single-channel texture.
void UploadWithMipmaps(const unsigned char* pixels, int width, int height) {
    std::vector<unsigned char> level(pixels, pixels + static_cast<std::size_t>(width) * height);
    std::vector<unsigned char> next;
    // Runs down to the 1x1 level, because a texture with a mipmap filter is incomplete in OpenGL
    // if a level is absent.
    for (int index = 0;; ++index) {
        glTexImage2D(GL_TEXTURE_2D, index, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     level.data());
        if (width == 1 && height == 1) {
            break;
        }
        // A side that has reached 1 stays there while the other goes on halving: 4x1, 2x1, 1x1.
        const int w = std::max(width / 2, 1);
        const int h = std::max(height / 2, 1);
        next.assign(static_cast<std::size_t>(w) * h, 0);
        for (int y = 0; y < h; ++y) {
            // The clamp repeats the only row or column once a side is 1. For a 2x1 level holding
            // 10 and 20, both rows read the same texels: the sum is 60, and (60 + 2) / 4 gives 15.
            const int y0 = std::min(2 * y, height - 1);
            const int y1 = std::min(2 * y + 1, height - 1);
            for (int x = 0; x < w; ++x) {
                const int x0 = std::min(2 * x, width - 1);
                const int x1 = std::min(2 * x + 1, width - 1);
                const int sum = level[static_cast<std::size_t>(y0) * width + x0] +
                                level[static_cast<std::size_t>(y0) * width + x1] +
                                level[static_cast<std::size_t>(y1) * width + x0] +
                                level[static_cast<std::size_t>(y1) * width + x1];
                // Adding 2 before dividing by 4 rounds to the nearest value, where plain integer
                // division would darken each level a little.
                next[static_cast<std::size_t>(y) * w + x] =
                    static_cast<unsigned char>((sum + 2) / 4);
            }
        }
        // The finished level becomes the source of the next one, and the old buffer is reused.
        level.swap(next);
        width = w;
        height = h;
    }
}

// From a canvas's units (origin bottom left, y up) to a draw list's (origin top left, y down).
struct Target {
    ImDrawList* list;
    float pixelsPerUnit;
    float height;  // of the draw list's area, in its units

    // With a height of 1080 and 2 pixels to the unit, the point (10, 20) maps to (20, 1040). As y
    // is flipped, a rectangle's top left corner comes from its min.x and max.y.
    ImVec2 Map(float x, float y) const { return {x * pixelsPerUnit, height - y * pixelsPerUnit}; }
};

}  // namespace

// Everything the renderer keeps between frames: the faces and their atlas, the sprite cache, and
// the OpenGL objects that all lists are drawn with. It owns the ImGui context, which Build creates
// and the destructor destroys.
struct UiRenderer::Impl {
    FontLibrary fonts;
    BidiText bidi;
    // Made from the faces of `fonts`. Being declared later, it is also destroyed before them.
    std::unique_ptr<TextShaper> shaper;
    std::unique_ptr<AtlasMetrics> atlasMetrics;
    std::filesystem::path spriteFolder = "Assets/Sprites";
    std::unordered_map<std::string, GLuint> sprites;  // 0: could not be loaded
    // It only grows, since each bake starts from an empty atlas and must ask for all earlier
    // characters again.
    std::u32string baked;                             // the characters asked of the atlas
    std::unordered_set<char32_t> bakedSet;            // the same, to look up
    std::u32string missing;                           // met in drawing, not yet baked
    // Set at the first Draw and not reset, so text that appears later reaches the atlas through
    // DrawText.
    bool sceneScanned = false;
    // Once set it stays set: no further bake is tried, and the error is logged once instead of
    // every frame.
    bool atlasFailed = false;
    // The same texture name is kept through all bakes, and 0 means that none has been made yet.
    GLuint atlasTexture = 0;

    GLuint program = 0;
    GLint transformUniform = -1;
    GLint textureUniform = -1;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    // Refilled for each world canvas in turn. It uses ImGui's shared data, so it must be deleted
    // before the context.
    ImDrawList* worldList = nullptr;

    bool Build(std::string& error);
    ~Impl();

    // Before the first bake atlasMetrics is null, so without faces this may be called only after
    // BakeAtlas has succeeded.
    const GlyphMetrics& Metrics() const {
        return shaper->HasFaces() ? static_cast<const GlyphMetrics&>(*shaper) : *atlasMetrics;
    }
    void Want(std::u32string_view text, std::u32string& into) const;
    bool BakeAtlas(std::string& error);
    void CollectSceneText(Scene& scene);
    GLuint Sprite(const std::string& name);
    void DrawCanvas(const Canvas& canvas, const Target& target);
    void DrawImage(const UIImage& image, const UIPlacement& placement, const Target& target);
    void DrawText(const std::vector<TextRun>& runs, const Rect& rect, const Vector2& scale,
                  TextAnchor alignment, bool wrap, const Target& target);
    void DrawWorldCanvas(const Canvas& canvas, const Matrix4& viewProjection);
    void DrawOverlay(const Overlay& overlay, const Target& target);
    void DrawMarker(const ScreenMarker& marker, const Matrix4& viewProjection,
                    const Vector2& screen, const std::vector<Rect>& keepOuts, ImDrawList& list);
    void RenderList(const ImDrawList& list, const Matrix4& transform, float clipHeight);
};

// The characters the atlas must hold to draw `text`, those it already has left out.
void UiRenderer::Impl::Want(std::u32string_view text, std::u32string& into) const {
    std::u32string drawn;
    // Text that needs reordering may be drawn with other characters than those it is written with,
    // so the shaper is asked which ones.
    if (BidiText::NeedsReordering(text)) {
        shaper->AddDrawnCharacters(text, drawn);
    } else {
        drawn.assign(text);
    }
    for (const char32_t c : drawn) {
        // Adds each character once: "aab" with b already baked adds a single a. Keeping `into`
        // free of repeats keeps `baked` free of them too.
        if (!bakedSet.contains(c) && into.find(c) == std::u32string::npos) {
            into.push_back(c);
        }
    }
}

// Bakes the faces with the characters asked so far into a single-channel texture: a quarter of
// the memory of ImGui's RGBA one, which is white everywhere but in its alpha anyway.
bool UiRenderer::Impl::BakeAtlas(std::string& error) {
    const auto started = std::chrono::steady_clock::now();
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // This destroys the fonts of the last bake, so glyph positions and ImFont pointers taken
    // before it are no longer valid.
    atlas.Clear();
    fonts.AddTo(atlas, baked);
    if (!atlas.Build()) {
        error = "the UI's font atlas cannot be built";
        return false;
    }
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
    if (atlasTexture == 0) {
        glGenTextures(1, &atlasTexture);
    }
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Reads the single channel as white with alpha: a texel of 128 is sampled as about (1, 1, 1,
    // 0.5). The shader can then treat the atlas and an RGBA sprite in the same way.
    const GLint whiteWithAlpha[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, whiteWithAlpha);
    // Rows are one byte a pixel and need not be a multiple of four long. OpenGL's default
    // alignment of 4 would read such rows from the wrong places.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    UploadWithMipmaps(pixels, width, height);
    glBindTexture(GL_TEXTURE_2D, 0);
    atlas.ClearTexData();  // the GPU has it now
    // Set anew at every bake, as draw commands take their texture from here.
    atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(atlasTexture)));
    // The old metrics refer to the fonts cleared above, so they are replaced before anything can
    // measure with them.
    atlasMetrics = std::make_unique<AtlasMetrics>(*fonts.Regular(), *fonts.Bold());
    Log::Info("UI fonts: {} and {} glyphs baked into a {}x{} atlas in {:.0f} ms",
              fonts.Regular()->Glyphs.Size, fonts.Bold()->Glyphs.Size, width, height,
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                  .count());
    return true;
}

// Every label of the scene, hidden ones too (the settings panel's language names), so that the
// first picture of each is drawn in full.
void UiRenderer::Impl::CollectSceneText(Scene& scene) {
    std::u32string text;
    for (std::size_t r = 0; r < scene.RootCount(); ++r) {
        scene.Root(r).ForEachInTree([&](GameObject& object) {
            for (const TextLabel* label : object.GetComponents<TextLabel>()) {
                for (const TextRun& run : label->Runs()) {
                    text += Utf8::Decode(run.text);
                }
            }
        });
    }
    // Only noted here. Draw runs this just before its check for missing characters, so the labels
    // are in the first atlas.
    Want(text, missing);
}

bool UiRenderer::Impl::Build(std::string& error) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // The context must exist before any of the settings below, and before fonts or draw lists are
    // used.
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini beside the game
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    io.Fonts->Flags |= ImFontAtlasFlags_NoMouseCursors | ImFontAtlasFlags_NoPowerOfTwoHeight;
    // Room between glyphs so that the smaller mipmap levels do not bleed one into the next.
    io.Fonts->TexGlyphPadding = 4;
    shaper = std::make_unique<TextShaper>(fonts.Faces());

    // What the game ships to show: the characters of its text resources (the translation table in
    // every language). Labels met later add theirs.
    std::u32string shipped;
    std::error_code ec;
    // With the error code passed in, a folder that cannot be opened gives an empty range instead
    // of an exception, and the UI starts with the scene's own characters.
    for (const auto& entry : std::filesystem::directory_iterator(AssetsRoot() / "Resources", ec)) {
        std::string readError;
        if (entry.path().extension() == ".txt") {
            // A file that cannot be read is passed over. Its characters are still baked later if a
            // label draws them.
            if (const auto contents = ReadWholeFile(entry.path(), readError)) {
                shipped += Utf8::Decode(*contents);
            }
        }
    }
    // Baked at the first frame, with the labels of the scene then.
    Want(shipped, missing);

    // A failure passes down as 0: no vertex shader means no fragment shader and no program, so one
    // check at the end covers all three steps.
    const GLuint vertex = GlShader::Compile(GL_VERTEX_SHADER, kWorldVertexShader, error);
    const GLuint fragment =
        vertex != 0 ? GlShader::Compile(GL_FRAGMENT_SHADER, kWorldFragmentShader, error) : 0;
    program = fragment != 0 ? GlShader::Link({vertex, fragment}, error) : 0;
    // The linked program does not need the shader objects any more, and OpenGL ignores a delete of
    // 0.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    if (program == 0) {
        error = "the UI's " + error;
        return false;
    }
    transformUniform = glGetUniformLocation(program, "uTransform");
    textureUniform = glGetUniformLocation(program, "uTexture");

    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glEnableVertexAttribArray(0);
    // The vertex array records the buffer bound at this moment. RenderList later refills that same
    // buffer, so the layout needs to be set only once.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(IM_OFFSETOF(ImDrawVert, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(IM_OFFSETOF(ImDrawVert, uv)));
    glEnableVertexAttribArray(2);
    // Colours are four bytes, normalised so that 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(IM_OFFSETOF(ImDrawVert, col)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    worldList = IM_NEW(ImDrawList)(ImGui::GetDrawListSharedData());
    if (const GLenum problem = glGetError(); problem != GL_NO_ERROR) {
        error = "OpenGL error " + std::to_string(problem) + " while setting up the UI";
        return false;
    }
    return true;
}

UiRenderer::Impl::~Impl() {
    // An entry of 0 marks a sprite that failed to load and has no texture to delete.
    for (const auto& [name, texture] : sprites) {
        if (texture != 0) {
            glDeleteTextures(1, &texture);
        }
    }
    // Before DestroyContext, because the list refers to data inside the context.
    if (worldList != nullptr) {
        IM_DELETE(worldList);
    }
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
    glDeleteTextures(1, &atlasTexture);
    if (ImGui::GetCurrentContext() != nullptr) {
        ImGui::DestroyContext();
    }
}

GLuint UiRenderer::Impl::Sprite(const std::string& name) {
    // Failures are cached as well, so a missing file is looked for and warned about once, not at
    // every draw.
    if (auto it = sprites.find(name); it != sprites.end()) {
        return it->second;
    }
    std::filesystem::path path = spriteFolder / name;
    if (!path.has_extension()) {
        path += ".png";
    }
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels makes the pixels RGBA whatever the file holds, to match the upload
    // below.
    unsigned char* pixels = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
    GLuint texture = 0;
    if (pixels == nullptr) {
        Log::Warning("The sprite {} cannot be loaded ({}); it draws as a plain colour",
                     path.string(), stbi_failure_reason());
    } else {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels);
        glGenerateMipmap(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, 0);
        stbi_image_free(pixels);
    }
    sprites.emplace(name, texture);
    return texture;
}

void UiRenderer::Impl::DrawImage(const UIImage& image, const UIPlacement& placement,
                                 const Target& target) {
    Color color = image.color;
    // Tints multiply, so their order does not matter: two enabled tints with an alpha of 0.5 leave
    // an opaque image at 0.25.
    for (const ImageTint* tint : image.Owner().GetComponents<ImageTint>()) {
        // Enabled() belongs to the component that implements the tint, and the cast reaches it
        // from the ImageTint side.
        if (dynamic_cast<const Component*>(tint)->Enabled()) {
            color = Multiply(color, tint->CurrentTint());
        }
    }
    if (color.a <= 0.0f) {
        return;  // a clear image only catches touches
    }
    const Rect& rect = placement.rect;
    const ImVec2 topLeft = target.Map(rect.min.x, rect.max.y);
    // The smaller scale is used so that the corners stay round under uneven scaling: radius 10 at
    // scale (2, 1.5) and 2 pixels to the unit gives 30.
    const ImVec2 bottomRight = target.Map(rect.max.x, rect.min.y);
    const float rounding =
        image.cornerRadius * std::min(placement.scale.x, placement.scale.y) * target.pixelsPerUnit;
    const GLuint texture = image.sprite.empty() ? 0 : Sprite(image.sprite);
    if (texture != 0) {
        target.list->AddImageRounded(
            reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture)), topLeft,
            bottomRight, ImVec2(0, 0), ImVec2(1, 1), ToImColor(color), rounding);
    } else {
        // Also taken when a named sprite could not be loaded, so the element still shows in its
        // colour.
        target.list->AddRectFilled(topLeft, bottomRight, ToImColor(color), rounding);
    }
}

void UiRenderer::Impl::DrawText(const std::vector<TextRun>& runs, const Rect& rect,
                                const Vector2& scale, TextAnchor alignment, bool wrap,
                                const Target& target) {
    // The scales are divided by below, so zero must be turned away here.
    if (runs.empty() || scale.x <= 0.0f || scale.y <= 0.0f) {
        return;
    }
    // Laid out in the label's own units, then scaled with its rectangle.
    const std::vector<PlacedRun> placed =
        TextLayout::Lay(runs, rect.Size() / scale, alignment, wrap, Metrics(), bidi);
    for (const PlacedRun& piece : placed) {
        const ImFont& font = piece.bold ? *fonts.Bold() : *fonts.Regular();
        const float size = piece.size * scale.y * target.pixelsPerUnit;
        const ImU32 color = ToImColor(piece.color);
        // Each glyph where shaping put it, so that a mark sits on its own letter.
        for (const PlacedGlyph& glyph : piece.glyphs) {
            // Layout positions run down from the top of the rectangle, while canvas y runs up, so
            // they are taken from max.y.
            const ImVec2 at =
                target.Map(rect.min.x + (piece.position.x + glyph.position.x) * scale.x,
                           rect.max.y - (piece.position.y + glyph.position.y) * scale.y);
            // A character from 0x10000 up is drawn as U+FFFD, the replacement character.
            const auto c =
                static_cast<ImWchar>(glyph.codepoint < 0x10000 ? glyph.codepoint : 0xFFFD);
            // Asking bakedSet too matters for a character the faces do not have: it was asked for
            // once and is still not found, and without this test it would cause a new bake every
            // frame.
            if (font.FindGlyphNoFallback(c) == nullptr && !bakedSet.contains(glyph.codepoint) &&
                missing.find(glyph.codepoint) == std::u32string::npos) {
                missing.push_back(glyph.codepoint);  // baked before the next frame
            }
            // For a character not baked yet ImGui draws its fallback glyph, so this frame still
            // gets its text.
            font.RenderChar(target.list, size, at, color, c);
        }
    }
}

void UiRenderer::Impl::DrawCanvas(const Canvas& canvas, const Target& target) {
    canvas.ForEachElement([&](GameObject& object, const UIPlacement& placement) {
        // Images go before labels, so an object's text lies over its own background.
        for (const UIImage* image : object.GetComponents<UIImage>()) {
            if (image->Enabled()) {
                DrawImage(*image, placement, target);
            }
        }
        for (const TextLabel* label : object.GetComponents<TextLabel>()) {
            if (label->Enabled()) {
                std::vector<TextRun> runs = label->Runs();
                // Fitting measures in the label's own units, so the width is divided by the scale,
                // which must therefore be above zero.
                if (label->minFontSize > 0.0f && placement.scale.x > 0.0f) {
                    runs = TextLayout::FitWords(std::move(runs),
                                                placement.rect.Size().x / placement.scale.x,
                                                label->minFontSize, Metrics());
                }
                DrawText(runs, placement.rect, placement.scale, label->alignment, label->wrap,
                         target);
            }
        }
    });
}

void UiRenderer::Impl::DrawWorldCanvas(const Canvas& canvas, const Matrix4& viewProjection) {
    const Vector2 size = canvas.Size();
    // The reset empties the clip and texture stacks. This list belongs to no ImGui window, so both
    // must be pushed again before anything is added.
    worldList->_ResetForNewFrame();
    worldList->PushClipRect(ImVec2(-1e6f, -1e6f), ImVec2(1e6f, 1e6f));
    worldList->PushTextureID(ImGui::GetIO().Fonts->TexID);
    // One pixel to the unit keeps the list in canvas units, and the matrix below does the real
    // scaling.
    DrawCanvas(canvas, Target{worldList, 1.0f, size.y});
    if (worldList->IdxBuffer.Size == 0) {
        return;
    }
    // The draw list's y runs down from the canvas's top; the canvas's runs up from its bottom.
    const Matrix4 flip = glm::scale(glm::translate(Matrix4(1.0f), Vector3(0.0f, size.y, 0.0f)),
                                    Vector3(1.0f, -1.0f, 1.0f));
    const Matrix4 transform = viewProjection * canvas.CanvasToWorld() * flip;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);  // its parts lie in one plane; later ones simply cover earlier ones
    // A clip height of 0 turns the scissor off, as the clip rectangles here are in canvas units
    // and not in pixels.
    RenderList(*worldList, transform, 0.0f);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

// Draws a list's triangles through `transform`; with a clip height, each command is cut to its
// clip rectangle (ImGui's, in pixels from the top of a display that tall).
void UiRenderer::Impl::RenderList(const ImDrawList& list, const Matrix4& transform,
                                  float clipHeight) {
    if (list.IdxBuffer.Size == 0) {
        return;
    }
    glEnable(GL_BLEND);
    // Alpha has factors of its own, so that the target's coverage builds up: 0.5 drawn over 0.5
    // gives 0.75, and an opaque target stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The flips in the transforms can reverse the winding of the triangles, and culling might then
    // drop them.
    glDisable(GL_CULL_FACE);
    if (clipHeight > 0.0f) {
        glEnable(GL_SCISSOR_TEST);
    }
    glUseProgram(program);
    glUniformMatrix4fv(transformUniform, 1, GL_FALSE, &transform[0][0]);
    glUniform1i(textureUniform, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.Size) * sizeof(ImDrawVert),
                 list.VtxBuffer.Data, GL_STREAM_DRAW);
    // Bound while the vertex array is bound, because the index buffer binding is part of its
    // state.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.IdxBuffer.Size) * sizeof(ImDrawIdx),
                 list.IdxBuffer.Data, GL_STREAM_DRAW);
    const GLenum indexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    for (const ImDrawCmd& command : list.CmdBuffer) {
        if (command.ElemCount == 0 || command.UserCallback != nullptr) {
            continue;
        }
        if (clipHeight > 0.0f) {
            const ImVec4& clip = command.ClipRect;
            // An empty clip shows nothing, and a negative width or height would be an error in
            // glScissor.
            if (clip.z <= clip.x || clip.w <= clip.y) {
                continue;
            }
            // OpenGL counts from the bottom. With a height of 1080, a clip from (100, 50) to (300,
            // 250) starts at y = 1080 - 250 = 830 and is 200x200.
            glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(clipHeight - clip.w),
                      static_cast<GLsizei>(clip.z - clip.x), static_cast<GLsizei>(clip.w - clip.y));
        }
        glBindTexture(GL_TEXTURE_2D,
                      static_cast<GLuint>(reinterpret_cast<std::intptr_t>(command.GetTexID())));
        // IdxOffset counts indices while OpenGL wants bytes, so 300 two-byte indices become 600.
        // VtxOffset is added to every index read.
        glDrawElementsBaseVertex(
            GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount), indexType,
            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(command.IdxOffset) *
                                          sizeof(ImDrawIdx)),
            static_cast<GLint>(command.VtxOffset));
    }
    // Resets the bindings and states set above, so that drawing outside this function does not
    // inherit them.
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glUseProgram(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

// An arrow whose tip is at the marked point, over an object in view pointing down at it, at an
// edge pointing out toward it; a round head behind the arrow makes it easy to see on any colour.
void UiRenderer::Impl::DrawMarker(const ScreenMarker& marker, const Matrix4& viewProjection,
                                  const Vector2& screen, const std::vector<Rect>& keepOuts,
                                  ImDrawList& list) {
    const ScreenMarker::Placement placed = marker.PlaceOn(viewProjection, screen, keepOuts);
    const float size = marker.size;
    const Vector2 direction = placed.direction;
    const Vector2 tip = placed.position;
    // For size 100, a tip at (500, 300) and direction (0, -1), the base centre is (500, 400) and
    // its corners are 50 to each side. The head's centre is at (500, 445).
    const Vector2 base = tip - direction * size;
    const Vector2 across{-direction.y, direction.x};
    auto map = [&screen](const Vector2& p) { return ImVec2(p.x, screen.y - p.y); };
    const ImU32 color = ToImColor(marker.color);
    const ImU32 shade = ToImColor(Color{0.0f, 0.0f, 0.0f, 0.45f * marker.color.a});
    const Vector2 head = base - direction * (size * 0.45f);
    // The dark disc is wider than the coloured one and leaves a rim around it. The triangle comes
    // last, so it covers the rim where they meet.
    list.AddCircleFilled(map(head), size * 0.55f, shade, 24);
    list.AddCircleFilled(map(head), size * 0.42f, color, 24);
    list.AddTriangleFilled(map(tip), map(base + across * (size * 0.5f)),
                           map(base - across * (size * 0.5f)), color);
}

void UiRenderer::Impl::DrawOverlay(const Overlay& overlay, const Target& target) {
    for (const Overlay::Command& command : overlay.Commands()) {
        if (command.kind == Overlay::Command::Kind::Rect) {
            target.list->AddRectFilled(target.Map(command.rect.min.x, command.rect.max.y),
                                       target.Map(command.rect.max.x, command.rect.min.y),
                                       ToImColor(command.color));
        } else {
            // Overlay text passes through the same DrawText as labels, so its new characters are
            // noted for the next bake too.
            DrawText({TextRun{command.text, command.color, command.size, command.bold}},
                     command.rect, Vector2(1.0f), TextAnchor::UpperLeft, true, target);
        }
    }
}

UiRenderer::UiRenderer() : impl(std::make_unique<Impl>()) {}
UiRenderer::~UiRenderer() = default;

std::unique_ptr<UiRenderer> UiRenderer::Create(std::string& error) {
    // Build may fail halfway. The renderer is then destroyed on return, and Impl's destructor
    // releases whatever was made by that point.
    std::unique_ptr<UiRenderer> renderer(new UiRenderer());
    if (!renderer->impl->Build(error)) {
        return nullptr;
    }
    return renderer;
}

void UiRenderer::SetSpriteFolder(const std::string& folder) {
    // Counts for sprites not asked for yet. Names already in the cache keep their texture or their
    // failure.
    impl->spriteFolder = folder;
}

void UiRenderer::Draw(Scene& scene, int width, int height) {
    // Drawing makes no UI: a scene without a UI system has no canvases to draw.
    const UISystem* ui = scene.FindService<UISystem>();
    // Has to come before the bake below, or the scene's labels would need a second bake one frame
    // later.
    if (!impl->sceneScanned) {
        impl->sceneScanned = true;
        impl->CollectSceneText(scene);
    }
    // The second condition makes the first bake happen even when no character is missing, as ImGui
    // needs a built atlas to begin a frame.
    if (!impl->atlasFailed && (!impl->missing.empty() || impl->atlasTexture == 0)) {
        // New characters: bake them in before ImGui's frame begins, while no list holds glyphs.
        impl->baked += impl->missing;
        // Characters count as baked once asked for, even if no face has them. DrawText relies on
        // this to ask only once.
        impl->bakedSet.insert(impl->missing.begin(), impl->missing.end());
        impl->missing.clear();
        std::string error;
        if (!impl->BakeAtlas(error)) {
            impl->atlasFailed = true;
            Log::Error("The UI is not drawn: {}", error);
        }
    }
    if (impl->atlasFailed) {
        scene.DrawOverlay();  // ImGui cannot begin a frame without its fonts
        return;
    }
    ImGuiIO& io = ImGui::GetIO();
    // ImGui accepts neither a negative display size nor, after its first frame, a time step of
    // zero, so both are kept in range.
    io.DisplaySize =
        ImVec2(static_cast<float>(std::max(width, 0)), static_cast<float>(std::max(height, 0)));
    io.DeltaTime = std::max(scene.GetClock().UnscaledDeltaTime(), 1e-4f);
    ImGui::NewFrame();

    // The overlay hooks first: what they show or hide for this frame (an ad's panel asked for by
    // a click read after the late updates) is then drawn in it.
    scene.DrawOverlay();
    const Camera* camera = Camera::Current(scene);
    ImDrawList* screen = ImGui::GetBackgroundDrawList();
    // Taken after the overlay hooks, which may have switched canvases on or off.
    const std::vector<Canvas*> canvases = ui ? ui->CanvasesInDrawOrder() : std::vector<Canvas*>{};
    const std::size_t overMarkers = UISystem::FirstCanvasOverMarkers(canvases);
    auto drawMarkers = [&] {
        // A marker is placed through the camera, and the aspect ratio divides by the height, so
        // nothing is drawn without both.
        if (ui == nullptr || camera == nullptr || width <= 0 || height <= 0) {
            return;
        }
        const Vector2 size{io.DisplaySize.x, io.DisplaySize.y};
        const Matrix4 viewProjection =
            camera->ProjectionMatrix(size.x / size.y) * camera->ViewMatrix();
        const std::vector<Rect> keepOuts = ui->MarkerKeepOuts();
        for (const ScreenMarker* marker : ui->Markers()) {
            impl->DrawMarker(*marker, viewProjection, size, keepOuts, *screen);
        }
    };
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        // With a world canvas, a screen canvas below the markers and one above them, overMarkers
        // is 2: the markers enter the list after canvas 1 and before canvas 2.
        if (i == overMarkers) {
            drawMarkers();
        }
        const Canvas* canvas = canvases[i];
        if (!canvas->IsWorldSpace()) {
            impl->DrawCanvas(*canvas, Target{screen, canvas->ScaleFactor(), io.DisplaySize.y});
        } else if (camera != nullptr && width > 0 && height > 0) {
            const float aspect = static_cast<float>(width) / static_cast<float>(height);
            // Rendered at once, whereas screen canvases only fill a list here. World canvases
            // therefore always end up beneath the screen's.
            impl->DrawWorldCanvas(*canvas, camera->ProjectionMatrix(aspect) * camera->ViewMatrix());
        }
    }
    // No canvas lies over the markers, or there is none at all, so the loop never reached the
    // index at which they are drawn.
    if (overMarkers == canvases.size()) {
        drawMarkers();
    }

    if (const Overlay* overlay = scene.FindService<Overlay>()) {
        // The foreground list is rendered after the background one, which puts the overlay above
        // canvases and markers.
        impl->DrawOverlay(*overlay, Target{ImGui::GetForegroundDrawList(), 1.0f, io.DisplaySize.y});
    }

    ImGui::Render();
    // Checked only after Render, because a frame begun with NewFrame must be ended even when there
    // is nothing to show.
    if (width <= 0 || height <= 0) {
        return;
    }
    glViewport(0, 0, width, height);
    // Bottom and top are swapped, so y = 0 lands at the top of the screen, as ImGui's lists
    // expect.
    const Matrix4 pixels = glm::ortho(0.0f, io.DisplaySize.x, io.DisplaySize.y, 0.0f, -1.0f, 1.0f);
    const ImDrawData* data = ImGui::GetDrawData();
    for (int i = 0; i < data->CmdListsCount; ++i) {
        impl->RenderList(*data->CmdLists[i], pixels, io.DisplaySize.y);
    }
}

}  // namespace aisle
