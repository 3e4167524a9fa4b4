#include "platform/ui/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <imgui.h>
#include <stb/stb_truetype.h>
#include <strings.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/Log.h"

namespace aisle {

namespace {

// Latin with its extensions (Vietnamese lives in Latin Extended Additional), combining marks,
// Cyrillic, and the punctuation, currency and shapes that prices and hints use.
const ImWchar kLatinRanges[] = {
    0x0020, 0x024F, 0x0300, 0x036F, 0x0400, 0x04FF, 0x1E00, 0x1EFF, 0x2000, 0x206F, 0x20A0, 0x20CF,
    0x2116, 0x2116, 0x2122, 0x2122, 0x2190, 0x2199, 0x2212, 0x2212, 0x25A0, 0x25FF, 0,
};
// Arabic, and the presentation forms that joining turns its letters into.
const ImWchar kArabicRanges[] = {0x0600, 0x06FF, 0xFB50, 0xFDFF, 0xFE70, 0xFEFF, 0};

struct FaceSource {
    const char* family;
    const char* package;
    const ImWchar* ranges;
};

const FaceSource kLatin[] = {{"DejaVu Sans", "fonts-dejavu-core", kLatinRanges}};
const FaceSource kArabic[] = {{"Noto Sans Arabic", "fonts-noto-core", kArabicRanges},
                              {"Noto Naskh Arabic", "fonts-noto-core", kArabicRanges}};

// ImGui sizes a face by the height from its ascender to its descender, which differs a lot
// between scripts. This is the face's em in pixels per pixel of that height, so that a merged face
// can be sized to the same em and its letters come out as large as the ones beside them.
float EmPerPixelHeight(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (data.empty() || stbtt_InitFont(&info, data.data(), 0) == 0) {
        return 1.0f;
    }
    const float perEm = stbtt_ScaleForMappingEmToPixels(&info, 1.0f);
    return perEm > 0.0f ? stbtt_ScaleForPixelHeight(&info, 1.0f) / perEm : 1.0f;
}

}  // namespace

std::string FontLibrary::FindFile(const std::string& family, bool bold) {
    if (FcInit() == FcFalse) {
        return {};
    }
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) {
        return {};
    }
    // fontconfig always offers something; only the family asked for will do.
    bool sameFamily = false;
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        sameFamily =
            sameFamily || strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0;
    }
    int weight = 0;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    const bool rightWeight = bold ? weight >= FC_WEIGHT_DEMIBOLD : weight < FC_WEIGHT_DEMIBOLD;
    FcChar8* file = nullptr;
    std::string path;
    if (sameFamily && rightWeight &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        path = reinterpret_cast<const char*>(file);
    }
    FcPatternDestroy(match);
    return path;
}

ImFont* FontLibrary::AddFace(ImFontAtlas& atlas, bool isBold, std::vector<std::string>& missing) {
    ImFont* font = nullptr;
    float emPixels = kBakeSize;
    // The first installed family of each list; the first face added is the font, the others merge
    // into it.
    auto add = [&](const FaceSource* begin, const FaceSource* end) {
        for (const FaceSource* source = begin; source != end; ++source) {
            const std::string file = FindFile(source->family, isBold);
            if (file.empty()) {
                continue;
            }
            ImFontConfig config;
            config.MergeMode = font != nullptr;
            config.OversampleH = 1;  // baked large and drawn smaller: no sub-pixel steps needed
            config.OversampleV = 1;
            const float ratio = EmPerPixelHeight(file);
            const float size = font != nullptr ? emPixels / ratio : kBakeSize;
            ImFont* added = atlas.AddFontFromFileTTF(file.c_str(), size, &config, source->ranges);
            if (added == nullptr) {
                continue;
            }
            if (font == nullptr) {
                font = added;
                emPixels = kBakeSize * ratio;
            }
            return;
        }
        missing.push_back(std::string(begin->family) + (isBold ? " Bold" : "") + " (" +
                          begin->package + ")");
    };
    add(std::begin(kLatin), std::end(kLatin));
    add(std::begin(kArabic), std::end(kArabic));
    return font;
}

void FontLibrary::AddTo(ImFontAtlas& atlas) {
    std::vector<std::string> missing;
    regular = AddFace(atlas, false, missing);
    bold = AddFace(atlas, true, missing);
    const bool builtIn = regular == nullptr;
    if (builtIn) {
        regular = atlas.AddFontDefault();
    }
    if (bold == nullptr) {
        bold = regular;
    }
    if (!missing.empty()) {
        std::string list;
        for (const std::string& face : missing) {
            list += (list.empty() ? "" : ", ") + face;
        }
        Log::Warning("UI fonts not installed: {}; {}", list,
                     builtIn ? "text is drawn in ImGui's built-in font, which has basic Latin only"
                             : "the letters they cover will not show");
    }
}

}  // namespace aisle
