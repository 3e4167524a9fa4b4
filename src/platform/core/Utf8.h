#pragma once

#include <string>
#include <string_view>

namespace aisle {

// Converts the game's UTF-8 text to code points and back, for the text layout and the
// right-to-left reordering that work on whole characters.
class Utf8 {
public:
    // A malformed byte sequence becomes U+FFFD, one per bad byte, so broken text still shows.
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view text);
    static void Append(std::string& text, char32_t codePoint);
};

}  // namespace aisle
