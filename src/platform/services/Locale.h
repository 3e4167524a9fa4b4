#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace aisle {

class Scene;

// The player's language as the game's localization table numbers it. The numbers are fixed: saved
// settings and the table's columns refer to them. 40 and 41 are unused.
enum class SystemLanguage : int {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    Unknown = 42,
};

// The device's language and culture, and the culture-aware text operations the game's labels need:
// prices with the culture's decimal separator and upper-cased captions ("i" becomes "İ" in
// Turkish). Nothing here touches the process-wide C or C++ locale.
//
// The culture is an ICU locale id ("de_DE", "tr_TR", "en_US"); the empty culture is the invariant
// one: "." as the decimal separator and language-neutral case rules. A "C" or "POSIX" system
// locale gives the Unknown language and the invariant culture; the game shows English for Unknown.
class Locale {
public:
    // The device's language and culture, read from the environment (see PreferredTag), or from
    // SDL's preferred locales when the environment names none.
    static std::shared_ptr<Locale> MakeDefault(Scene& scene);
    static Locale FromSystem();

    // A fixed language and culture, for tests and for a language the player picked.
    Locale(aisle::SystemLanguage language, std::string_view cultureName);

    // The language in the localization table's numbering.
    int SystemLanguage() const { return static_cast<int>(language); }
    aisle::SystemLanguage Language() const { return language; }
    void SetSystemLanguage(aisle::SystemLanguage value) { language = value; }

    const std::string& CultureName() const { return cultureName; }
    // Accepts an ICU id or a system tag ("tr_TR", "de-DE", "fr_FR.UTF-8"); "" is invariant.
    void SetCulture(std::string_view culture);
    // The culture's decimal separator for Latin digits: "." or "," for most cultures.
    const std::string& DecimalSeparator() const { return decimalSeparator; }

    // Exactly `decimals` digits after the separator, no group separators, "-" before negatives
    // (negative values that round to zero keep it, as printf does). Rounds half away from zero on
    // the exact decimal expansion of the double, so 0.125 gives "0.13" and 1.005 (just below
    // 1.005 as a double) gives "1.00".
    std::string FormatFixed(double value, int decimals) const;
    // The shortest text that reads back as the same number: "12.5", "3", "0.1", with the culture's
    // decimal separator and no grouping. Magnitudes from 1e-5 to below 1e15 are written out in
    // full; others as "1.5E+20". The float overload keeps a float's own shortest form ("0.1", not
    // the digits of its double).
    std::string FormatGeneral(double value) const;
    std::string FormatGeneral(float value) const;
    // Whole numbers as they are, so that neither overload above is ambiguous for them.
    template <std::integral T>
    std::string FormatGeneral(T value) const {
        return std::to_string(value);
    }
    // Upper-cases UTF-8 text by the culture's rules (Turkish dotted capital I, German ß to SS,
    // Greek accents dropped). Invalid UTF-8 sequences become U+FFFD.
    std::string ToUpper(const std::string& utf8) const;

    // The language a system locale tag names: "de_DE.UTF-8", "pt-BR", "sr@latin". Unknown for
    // "C", "POSIX", "" and languages the table has no column for.
    static aisle::SystemLanguage LanguageFromTag(std::string_view tag);
    // The ICU culture id of a system tag: "de_DE.UTF-8" gives "de_DE", "pt-br" gives "pt_BR";
    // "" for "C", "POSIX" and "".
    static std::string CultureFromTag(std::string_view tag);
    // The system locale tag for the messages the player reads, by the rules gettext follows: the
    // first set of LC_ALL, LC_MESSAGES and LANG; unless that is "C" or "POSIX", the first entry of
    // LANGUAGE (a ':'-separated list of preferences) overrides it. `lookup` returns a variable's
    // value, or "" when it is unset.
    static std::string PreferredTag(const std::function<std::string(const char*)>& lookup);

private:
    aisle::SystemLanguage language;
    std::string cultureName;
    std::string decimalSeparator = ".";
};

}  // namespace aisle
