/*
 * Measures and sets text from font files opened with HarfBuzz. The constructor loads a Face for
 * each readable source, in the order given, because lookups take the first match. Pick chooses a
 * character's face and EmPixels turns the asked size into pixels per em; Advance, Shape and InkBox
 * scale font units by that em over the face's units per em. Shape splits a run into stretches,
 * sends the Arabic ones through HarfBuzz and sets the others with Advance. Its one HarfBuzz buffer
 * is refilled for each stretch, so two threads must not shape through the same object at once.
 */
#include "platform/ui/TextShaper.h"

#include <hb.h>

#include <cmath>
#include <unordered_map>

#include "platform/core/Log.h"

namespace aisle {

struct TextShaper::Face {
    FontFace source;
    hb_blob_t* blob = nullptr;
    hb_face_t* face = nullptr;
    hb_font_t* font = nullptr;
    float unitsPerEm = 1000.0f;
    std::unordered_map<hb_codepoint_t, char32_t> characterOfGlyph;

    // The destroy calls accept null, so a Face whose file failed to open can be dropped before its
    // handles are set.
    ~Face() {
        hb_font_destroy(font);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }

    // Glyph 0 is the font's missing-glyph box, so mapping to it counts as not having the
    // character.
    bool Glyph(char32_t c, hb_codepoint_t& glyph) const {
        return hb_font_get_nominal_glyph(font, c, &glyph) != 0 && glyph != 0;
    }
};

struct TextShaper::Buffer {
    hb_buffer_t* buffer = hb_buffer_create();
    ~Buffer() { hb_buffer_destroy(buffer); }
};

TextShaper::TextShaper(const std::vector<FontFace>& sources) : buffer(std::make_unique<Buffer>()) {
    for (const FontFace& source : sources) {
        auto face = std::make_unique<Face>();
        face->source = source;
        face->blob = hb_blob_create_from_file_or_fail(source.file.c_str());
        if (face->blob == nullptr) {
            Log::Warning("The font {} cannot be read for shaping", source.file);
            continue;
        }
        face->face = hb_face_create(face->blob, 0);
        face->font = hb_font_create(face->face);
        face->unitsPerEm = static_cast<float>(hb_face_get_upem(face->face));
        if (source.arabic) {
            // The reverse of the face's character map, the lowest character first: the one a
            // base letter and its standalone form share is the letter's own.
            hb_set_t* characters = hb_set_create();
            hb_face_collect_unicodes(face->face, characters);
            hb_codepoint_t c = HB_SET_VALUE_INVALID;
            while (hb_set_next(characters, &c) != 0) {
                hb_codepoint_t glyph = 0;
                if (face->Glyph(c, glyph)) {
                    // emplace keeps the first entry and the set is walked upwards: if U+0628 and
                    // U+FE8F share a glyph, it maps back to U+0628.
                    face->characterOfGlyph.emplace(glyph, static_cast<char32_t>(c));
                }
            }
            hb_set_destroy(characters);
        }
        faces.push_back(std::move(face));
    }
}

// Defined here because the unique_ptr members need Face and Buffer complete to delete them.
TextShaper::~TextShaper() = default;

const TextShaper::Face* TextShaper::Pick(char32_t c, bool bold) const {
    const bool arabic = FontLibrary::IsArabic(c);
    bool weightFound = false;
    for (const auto& face : faces) {
        // Either script counts: a weight that has only a non-Arabic face is kept, and its Arabic
        // characters get null.
        weightFound = weightFound || face->source.bold == bold;
    }
    // A weight with no face at all is drawn in the other one, as the atlas does.
    const bool weight = weightFound ? bold : !bold;
    for (const auto& face : faces) {
        if (face->source.bold == weight && face->source.arabic == arabic) {
            return face.get();
        }
    }
    return nullptr;
}

// The first face of a weight is baked at the bake size, the others at its em.
float TextShaper::EmPixels(bool bold, float size) const {
    for (const auto& face : faces) {
        if (face->source.bold == bold) {
            return size * face->source.emPerPixelHeight;
        }
    }
    return faces.empty() ? size : size * faces.front()->source.emPerPixelHeight;
}

float TextShaper::Advance(char32_t c, bool bold, float size) const {
    const Face* face = Pick(c, bold);
    hb_codepoint_t glyph = 0;
    if (face == nullptr || !face->Glyph(c, glyph)) {
        face = Pick(U'?', bold);  // ImGui draws a missing character as its fallback, '?'
        if (face == nullptr || !face->Glyph(U'?', glyph)) {
            return 0.0f;
        }
    }
    return static_cast<float>(hb_font_get_glyph_h_advance(face->font, glyph)) *
           EmPixels(bold, size) / face->unitsPerEm;
}

float TextShaper::Ascent(bool bold, float size) const {
    for (const auto& face : faces) {
        if (face->source.bold == bold || &face == &faces.back()) {
            // As ImGui rounds it when it bakes the first face of a weight.
            const float baked =
                std::floor(face->source.ascentPerPixelHeight * FontLibrary::kBakeSize + 1.0f);
            // With a bake size of 40 and a ratio of 0.77, 31.8 is floored to 31, which at size 20
            // gives 15.5.
            return baked * size / FontLibrary::kBakeSize;
        }
    }
    return size * 0.8f;
}

void TextShaper::Shape(std::u32string_view text, bool rightToLeft, bool bold, float size,
                       std::vector<ShapedGlyph>& glyphs) const {
    glyphs.clear();
    // Stretches drawn by one face, in reading order.
    std::vector<std::pair<std::size_t, std::size_t>> stretches;
    std::vector<const Face*> stretchFaces;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Face* face = Pick(text[i], bold);
        const bool shaped = face != nullptr && face->source.arabic;
        // Null stands for glyph-by-glyph setting, missing faces included. Two plain characters
        // before three with an Arabic face give (0, 2) and (2, 5).
        if (stretches.empty() || (stretchFaces.back() != nullptr) != shaped) {
            stretches.emplace_back(i, i + 1);
            stretchFaces.push_back(shaped ? face : nullptr);
        } else {
            stretches.back().second = i + 1;
        }
    }
    const float em = EmPixels(bold, size);
    for (std::size_t k = 0; k < stretches.size(); ++k) {
        // Glyphs go out from left to right, so a right-to-left run emits its last stretch first.
        const std::size_t s = rightToLeft ? stretches.size() - 1 - k : k;
        const auto [begin, end] = stretches[s];
        const Face* face = stretchFaces[s];
        if (face == nullptr) {
            const std::size_t count = end - begin;
            for (std::size_t n = 0; n < count; ++n) {
                const std::size_t i = rightToLeft ? end - 1 - n : begin + n;
                glyphs.push_back(
                    {text[i], static_cast<int>(i), Advance(text[i], bold, size), {0.0f, 0.0f}});
            }
            continue;
        }
        hb_buffer_t* b = buffer->buffer;
        hb_buffer_clear_contents(b);
        // The whole text as context, so that letters join across the edges of the stretch.
        hb_buffer_add_utf32(b, reinterpret_cast<const std::uint32_t*>(text.data()),
                            static_cast<int>(text.size()), static_cast<unsigned>(begin),
                            static_cast<int>(end - begin));
        // Clearing the buffer also dropped these properties, so they are set again for each
        // stretch.
        hb_buffer_set_direction(b, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(b, HB_SCRIPT_ARABIC);
        hb_buffer_set_language(b, hb_language_from_string("ar", 2));
        hb_shape(face->font, b, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(b, &count);
        const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(b, &count);
        const float scale = em / face->unitsPerEm;
        // HarfBuzz returns even right-to-left glyphs from left to right, so this loop does not
        // reverse them.
        for (unsigned g = 0; g < count; ++g) {
            const auto cluster = static_cast<std::size_t>(info[g].cluster);
            // After shaping, codepoint holds a glyph index, while cluster is an index into the
            // whole text, because the stretch was added with its context.
            const auto found = face->characterOfGlyph.find(info[g].codepoint);
            const char32_t drawn =
                found != face->characterOfGlyph.end() ? found->second : text[cluster];
            // HarfBuzz has y up and ShapedGlyph has y down, hence the sign.
            glyphs.push_back({drawn,
                              static_cast<int>(cluster),
                              static_cast<float>(position[g].x_advance) * scale,
                              {static_cast<float>(position[g].x_offset) * scale,
                               -static_cast<float>(position[g].y_offset) * scale}});
        }
    }
}

void TextShaper::AddDrawnCharacters(std::u32string_view text, std::u32string& drawn) const {
    drawn.append(text);
    std::vector<ShapedGlyph> glyphs;
    for (const bool bold : {false, true}) {
        // Joined forms need right-to-left shaping; only the characters are kept, so the positions
        // do not matter, and repeats stay in.
        Shape(text, true, bold, FontLibrary::kBakeSize, glyphs);
        for (const ShapedGlyph& g : glyphs) {
            drawn.push_back(g.codepoint);
        }
    }
}

Rect TextShaper::InkBox(char32_t c, bool bold, float size) const {
    const Face* face = Pick(c, bold);
    hb_codepoint_t glyph = 0;
    hb_glyph_extents_t extents{};
    // Unlike Advance, there is no '?' fallback: a character without a glyph or extents gives a
    // default Rect.
    if (face == nullptr || !face->Glyph(c, glyph) ||
        hb_font_get_glyph_extents(face->font, glyph, &extents) == 0) {
        return Rect{};
    }
    const float scale = EmPixels(bold, size) / face->unitsPerEm;
    const float left = static_cast<float>(extents.x_bearing) * scale;
    const float top = -static_cast<float>(extents.y_bearing) * scale;
    // Extents heights run downwards as negatives: a bearing of 700 and a height of -900 at a scale
    // of 0.01 give a top of -7 and a bottom of 2.
    return Rect{{left, top},
                {left + static_cast<float>(extents.width) * scale,
                 top - static_cast<float>(extents.height) * scale}};
}

}  // namespace aisle
