#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace aisle {

// One font file the UI draws with. Faces of one weight are sized to the same em, so that merged
// letters come out as large as the ones beside them.
struct FontFace {
    std::string file;
    bool bold = false;
    bool arabic = false;         // draws the Arabic script; the other face everything else
    float emPerPixelHeight = 1;  // the em, per pixel from ascender to descender (ImGui's size)
    float ascentPerPixelHeight = 1;
};

// The faces the UI draws its text with, found through fontconfig and baked into the ImGui font
// atlas: DejaVu Sans for Latin (Vietnamese included) and Cyrillic, with Noto Sans Arabic merged in
// for Arabic, in a regular and a bold weight. They are baked large, so that text scales down from
// them cleanly, and only with the characters the game shows: a face holds thousands, and baking
// them all costs a large share of the start and of the memory. A face that is not installed is
// reported once and another stands in for it.
class FontLibrary {
public:
    // The size in pixels the faces are baked at.
    static constexpr float kBakeSize = 64.0f;

    // The file of an installed family in the regular or bold weight; empty when fontconfig has
    // only some other family to offer in its place.
    static std::string FindFile(const std::string& family, bool bold);
    // Whether a character is drawn by the Arabic face.
    static bool IsArabic(char32_t c);

    // Finds the installed faces (once; later calls keep the first answer) and reports the missing.
    const std::vector<FontFace>& Faces();

    // Adds both weights to a cleared atlas with the given characters (and the printable ASCII
    // ones, always); the atlas is built afterwards, while this library lives.
    void AddTo(ImFontAtlas& atlas, std::u32string_view characters);

    ImFont* Regular() const { return regular; }
    ImFont* Bold() const { return bold; }

private:
    ImFont* AddWeight(ImFontAtlas& atlas, bool bold);

    bool searched = false;
    std::vector<FontFace> faces;
    std::vector<std::string> missing;
    std::vector<std::vector<unsigned short>> ranges;  // ImGui keeps pointers to them
    ImFont* regular = nullptr;
    ImFont* bold = nullptr;
};

}  // namespace aisle
