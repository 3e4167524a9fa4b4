#pragma once

#include <string>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace aisle {

// The faces the UI draws its text with, found through fontconfig and baked into the ImGui font
// atlas: DejaVu Sans for Latin (Vietnamese included) and Cyrillic, with Noto Sans Arabic merged in
// for Arabic, in a regular and a bold weight. They are baked large, so that text scales down from
// them cleanly. A face that is not installed is reported once and another stands in for it.
class FontLibrary {
public:
    // The size in pixels the faces are baked at.
    static constexpr float kBakeSize = 64.0f;

    // The file of an installed family in the regular or bold weight; empty when fontconfig has
    // only some other family to offer in its place.
    static std::string FindFile(const std::string& family, bool bold);

    // Adds both weights to the atlas; it is built afterwards.
    void AddTo(ImFontAtlas& atlas);

    ImFont* Regular() const { return regular; }
    ImFont* Bold() const { return bold; }

private:
    ImFont* AddFace(ImFontAtlas& atlas, bool bold, std::vector<std::string>& missing);

    ImFont* regular = nullptr;
    ImFont* bold = nullptr;
};

}  // namespace aisle
