/*
 * Finds installed font files through fontconfig, measures them and adds them to an ImGui atlas
 * with just the characters asked for. AddTo drives the work: it calls Faces, which searches on its
 * first call and fills the faces and the list of missing ones, then builds one character range per
 * face and lets AddWeight add the faces of each weight. The ranges run parallel to the faces,
 * index by index. They have to stay in place until the atlas is built, so AddTo must not run again
 * on this library between filling an atlas and building it.
 */
#include "platform/ui/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <imgui.h>
#include <stb/stb_truetype.h>
#include <strings.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/Log.h"

namespace aisle {

namespace {

struct FaceSource {
    const char* family;
    const char* package;
};

const FaceSource kLatin[] = {{"DejaVu Sans", "fonts-dejavu-core"}};
const FaceSource kArabic[] = {{"Noto Sans Arabic", "fonts-noto-core"},
                              {"Noto Naskh Arabic", "fonts-noto-core"}};

// ImGui sizes a face by the height from its ascender to its descender, which differs a lot
// between scripts. These are the face's em and ascent per pixel of that height.
bool MeasureFace(FontFace& face) {
    std::ifstream in(face.file, std::ios::binary);
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    // An empty file is turned away before stb reads the header, which would otherwise run past the
    // end of the data.
    if (data.empty() || stbtt_InitFont(&info, data.data(), 0) == 0) {
        return false;
    }
    const float perEm = stbtt_ScaleForMappingEmToPixels(&info, 1.0f);
    const float perHeight = stbtt_ScaleForPixelHeight(&info, 1.0f);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // With 1000 units to the em, an ascent of 1000 and a descent of -250, perEm is 1/1000 and
    // perHeight 1/1250, so the ratio is 0.8: baked at 64 pixels, this face has an em of 51.2.
    face.emPerPixelHeight = perEm > 0.0f ? perHeight / perEm : 1.0f;
    face.ascentPerPixelHeight = static_cast<float>(ascent) * perHeight;
    return true;
}

// A fontconfig state of our own, for one search: the library's global one is never freed.
class FontConfig {
public:
    FontConfig() : config(FcInitLoadConfigAndFonts()) {}
    ~FontConfig() {
        if (config != nullptr) {
            FcConfigDestroy(config);
        }
    }
    // Two copies would destroy the same configuration twice.
    FontConfig(const FontConfig&) = delete;
    FontConfig& operator=(const FontConfig&) = delete;
    FcConfig* Get() const { return config; }

private:
    // Owned; null when fontconfig could not load its configuration, which callers check before
    // searching.
    FcConfig* config;
};

// Asks fontconfig for its best match in the weight, upright and of normal width, and takes the
// file only if family and weight are really the ones wanted. Returns an empty string otherwise.
std::string FindIn(FcConfig* config, const std::string& family, bool bold) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
    // FcFontMatch expects a pattern that has been through both substitutions, in this order.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) {
        return {};
    }
    // fontconfig always offers something; only the family asked for will do.
    bool sameFamily = false;
    FcChar8* name = nullptr;
    // A font may carry several family names, for instance in different languages, so each is
    // compared, ignoring case.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        sameFamily =
            sameFamily || strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0;
    }
    int weight = 0;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    // Demibold is the dividing line: a medium face still passes as regular, while a regular file
    // offered for a bold request is refused rather than passed off as bold.
    const bool rightWeight = bold ? weight >= FC_WEIGHT_DEMIBOLD : weight < FC_WEIGHT_DEMIBOLD;
    FcChar8* file = nullptr;
    std::string path;
    if (sameFamily && rightWeight &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        // Copied now, since the string belongs to the match and goes away with it.
        path = reinterpret_cast<const char*>(file);
    }
    FcPatternDestroy(match);
    return path;
}

}  // namespace

std::string FontLibrary::FindFile(const std::string& family, bool bold) {
    FontConfig config;
    return config.Get() != nullptr ? FindIn(config.Get(), family, bold) : std::string();
}

// Tests the Unicode blocks of Arabic letters, and from FB50 and FE70 on the presentation forms,
// which are codepoints for letters already joined.
bool FontLibrary::IsArabic(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
           (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF);
}

const std::vector<FontFace>& FontLibrary::Faces() {
    if (searched) {
        return faces;
    }
    // Set before the search, so that one that finds nothing is not repeated either.
    searched = true;
    const FontConfig config;
    // Within each weight Latin is searched before Arabic. AddWeight depends on this order, because
    // the first face it adds becomes the font the others merge into.
    for (const bool isBold : {false, true}) {
        // The first installed family of each list.
        auto find = [&](const FaceSource* begin, const FaceSource* end, bool arabic) {
            for (const FaceSource* source = begin; source != end; ++source) {
                FontFace face{config.Get() != nullptr ? FindIn(config.Get(), source->family, isBold)
                                                      : std::string(),
                              isBold, arabic};
                // A file that cannot be read or parsed counts as not installed, and the next
                // family gets its turn.
                if (!face.file.empty() && MeasureFace(face)) {
                    faces.push_back(face);
                    return;
                }
            }
            // Reached when no family in the list worked; the report names the first one, as in
            // "Noto Sans Arabic Bold (fonts-noto-core)".
            missing.push_back(std::string(begin->family) + (isBold ? " Bold" : "") + " (" +
                              begin->package + ")");
        };
        find(std::begin(kLatin), std::end(kLatin), false);
        find(std::begin(kArabic), std::end(kArabic), true);
    }
    return faces;
}

// Returns null when no face of this weight could be added, which AddTo answers with a fallback.
ImFont* FontLibrary::AddWeight(ImFontAtlas& atlas, bool isBold) {
    ImFont* font = nullptr;
    float emPixels = kBakeSize;
    std::size_t index = 0;
    for (const FontFace& face : faces) {
        // The index moves on before the skip below, so that it stays in step with the faces of the
        // other weight too.
        const std::vector<unsigned short>& range = ranges[index++];
        // A range holding just its closing zero has nothing to bake.
        if (face.bold != isBold || range.size() < 2) {
            continue;
        }
        // The first face added is the font, the others merge into it at the same em.
        ImFontConfig config;
        config.MergeMode = font != nullptr;
        config.OversampleH = 1;  // baked large and drawn smaller: no sub-pixel steps needed
        config.OversampleV = 1;
        // If the first face has a ratio of 0.8, its em is 51.2 pixels; a second face with a ratio
        // of 0.64 is then added at 51.2 / 0.64 = 80, which gives it the same em.
        const float size = font != nullptr ? emPixels / face.emPerPixelHeight : kBakeSize;
        ImFont* added = atlas.AddFontFromFileTTF(face.file.c_str(), size, &config, range.data());
        // If the first face fails to load, font stays null and the next face takes its place as
        // the base, at kBakeSize.
        if (added != nullptr && font == nullptr) {
            font = added;
            emPixels = kBakeSize * face.emPerPixelHeight;
        }
    }
    return font;
}

void FontLibrary::AddTo(ImFontAtlas& atlas, std::u32string_view characters) {
    Faces();
    std::vector<char32_t> wanted(characters.begin(), characters.end());
    for (char32_t c = 0x20; c < 0x7F; ++c) {
        wanted.push_back(c);
    }
    std::sort(wanted.begin(), wanted.end());
    // The pairs below are built in one pass, which needs the characters ascending and without
    // duplicates.
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    // Each face gets the characters of its script, as ImGui's pairs of first and last.
    ranges.assign(faces.size(), {});
    for (std::size_t f = 0; f < faces.size(); ++f) {
        std::vector<unsigned short>& range = ranges[f];
        for (const char32_t c : wanted) {
            // Control characters are left out, and so is everything above FFFF, which does not fit
            // the 16-bit codes of the range.
            if (c < 0x20 || c > 0xFFFF || IsArabic(c) != faces[f].arabic) {
                continue;
            }
            const auto code = static_cast<unsigned short>(c);
            // The last entry is the end of the current pair, so a character right after it extends
            // the pair: A, B, C and E become 41-43 and 45-45.
            if (!range.empty() && range.back() + 1 == code) {
                range.back() = code;
            } else {
                range.push_back(code);
                range.push_back(code);
            }
        }
        // ImGui reads pairs until it meets a zero.
        range.push_back(0);
    }
    regular = AddWeight(atlas, false);
    bold = AddWeight(atlas, true);
    // Noted before the fallback fills regular in, as the warning below depends on it.
    const bool builtIn = regular == nullptr;
    if (builtIn) {
        regular = atlas.AddFontDefault();
    }
    // Comes after the regular fallback, so that bold is set even when no face was found at all.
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
        missing.clear();  // once, though the atlas is built again for new characters
    }
}

}  // namespace aisle
