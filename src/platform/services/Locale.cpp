/*
 * Turns system locale tags into a language number and an ICU culture id, and formats numbers and
 * capitals by that culture. A tag comes from the environment or, failing that, from SDL, and is
 * parsed twice, once for the language and once for the culture, so one may be known where the
 * other is not. Setting the culture also looks up its decimal separator, which the formatters then
 * read without asking ICU again. Digits come from std::to_chars, which ignores the process locale,
 * and the separator is put in afterwards.
 */
#include "platform/services/Locale.h"

#include <SDL.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <set>

#include "platform/core/Log.h"

namespace aisle {
namespace {

// ASCII only, unlike std::tolower, which follows the process's C locale and is undefined for
// negative char values such as UTF-8 bytes may have.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// For tags and codes only: bytes outside A to Z stay as they are.
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), Lower);
    return lowered;
}

// "de_DE.UTF-8@euro" is "de_DE" with a code set and a modifier.
std::string_view WithoutCodesetAndModifier(std::string_view tag) {
    return tag.substr(0, tag.find_first_of(".@"));
}

// The text after '@', "latin" for "sr_RS.UTF-8@latin"; empty when there is no modifier.
std::string_view Modifier(std::string_view tag) {
    const std::size_t at = tag.find('@');
    return at == std::string_view::npos ? std::string_view{} : tag.substr(at + 1);
}

// The code set is dropped before the comparison, so "C.UTF-8" is as neutral as "C"; so is a tag
// with nothing before its '.' or '@'.
bool IsNeutralTag(std::string_view tag) {
    const std::string base = Lowered(WithoutCodesetAndModifier(tag));
    return base.empty() || base == "c" || base == "posix";
}

// The language subtag, lower-cased: "pt" of "pt-BR".
std::string LanguageCode(std::string_view tag) {
    const std::string_view base = WithoutCodesetAndModifier(tag);
    return Lowered(base.substr(0, base.find_first_of("_-")));
}

// A row of kLanguages. Codes must be lower-case, since LanguageFromTag compares them exactly with
// a lower-cased subtag; several rows may share a language.
struct LanguageCode2 {
    const char* code;
    SystemLanguage language;
};

// ISO 639-1 codes, with the older codes some systems still use (iw, in) and the languages the
// table groups (Norwegian Bokmål and Nynorsk; Serbian, Croatian and Bosnian).
constexpr LanguageCode2 kLanguages[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

// Old codes are mapped to current ones ("iw" to "he") so that ICU finds their data.
icu::Locale IcuLocale(const std::string& culture) {
    return culture.empty() ? icu::Locale::getRoot() : icu::Locale::createCanonical(culture.c_str());
}

// ICU answers a culture it has no data for from the process's default locale, which would make
// the format depend on the environment; such a culture is given the invariant rules instead.
bool HasCultureData(const icu::Locale& locale) {
    // Collected from ICU at the first call and kept. Only language codes are stored, so a culture
    // with a known language passes whatever its region.
    static const std::set<std::string, std::less<>> languages = [] {
        std::set<std::string, std::less<>> found;
        int32_t count = 0;
        const icu::Locale* available = icu::Locale::getAvailableLocales(count);
        for (int32_t i = 0; i < count; ++i) {
            found.insert(available[i].getLanguage());
        }
        return found;
    }();
    return languages.contains(std::string_view(locale.getLanguage()));
}

// Falls back to "." for the invariant culture, for one without data and when ICU reports an error,
// so a formatter has a separator to write in each case.
std::string DecimalSeparatorOf(const std::string& culture) {
    icu::Locale locale = IcuLocale(culture);
    if (culture.empty() || !HasCultureData(locale)) {
        return ".";
    }
    // The game writes Latin digits, so ask for the separator that goes with them: Arabic cultures
    // use a different one with Arabic-Indic digits.
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("numbers", "latn", status);
    icu::DecimalFormatSymbols symbols(locale, status);
    // One check covers both calls above: ICU functions do nothing when handed a status that
    // already holds a failure.
    if (U_FAILURE(status)) {
        return ".";
    }
    std::string separator;
    symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)
        .toUTF8String(separator);
    // An empty separator would run the whole and fractional digits together.
    return separator.empty() ? "." : separator;
}

// NaN has to be tested first: it compares false with everything, so the sign test below would call
// it "Infinity".
std::string NonFinite(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

// Adds one unit in the last place of a string of decimal digits; "99" becomes "100".
void IncrementDigits(std::string& digits) {
    // Carries from the right: "199" turns its two nines to zeros, then the 1 to 2, giving "200".
    // Only a string of nines leaves the loop and grows by a digit.
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Writes a number given as shortest scientific text ("-1.25e+01") positionally or, for very
// large and very small magnitudes, as "1.25E+20".
std::string GeneralFromScientific(std::string_view scientific, const std::string& separator) {
    std::string sign;
    if (!scientific.empty() && scientific.front() == '-') {
        sign = "-";
        scientific.remove_prefix(1);
    }
    // Scientific output from std::to_chars has an 'e' for every finite number; callers must deal
    // with infinities and NaN before this.
    const std::size_t e = scientific.find('e');
    // The significant digits without their point: "1.25e+01" leaves "125" and exponent 1, the
    // first digit standing for 10^exponent.
    std::string digits;
    for (char c : scientific.substr(0, e)) {
        if (c != '.') {
            digits.push_back(c);
        }
    }
    int exponent = 0;
    std::string_view exponentText = scientific.substr(e + 1);
    // std::from_chars accepts a leading '-' but not a '+'; left in place, the plus would make the
    // parse fail and the exponent stay 0.
    if (!exponentText.empty() && exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    std::string text = sign;
    // 1e15 has exponent 15 and becomes "1E+15", while 123456789012345 has exponent 14 and is
    // written out. At the small end 0.00001 is still positional.
    if (exponent >= 15 || exponent < -5) {
        text += digits.substr(0, 1);
        if (digits.size() > 1) {
            text += separator + digits.substr(1);
        }
        const int magnitude = std::abs(exponent);
        text += exponent < 0 ? "E-" : "E+";
        // The exponent has at least two digits: 0.000001 gives "1E-06".
        if (magnitude < 10) {
            text += '0';
        }
        text += std::to_string(magnitude);
    } else if (exponent >= 0) {
        const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
        // Too few digits to reach the units place are filled up with zeros: 1500 is "15" with
        // exponent 3, so four whole digits are due and two zeros follow. Otherwise "125" with
        // exponent 1 splits into "12" and "5".
        if (digits.size() <= integerDigits) {
            text += digits + std::string(integerDigits - digits.size(), '0');
        } else {
            text += digits.substr(0, integerDigits) + separator + digits.substr(integerDigits);
        }
    } else {
        // An exponent of -3 puts two zeros after the separator: 1.25e-03 gives "0.00125".
        text +=
            "0" + separator + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return text;
}

}  // namespace

std::shared_ptr<Locale> Locale::MakeDefault(Scene& scene) {
    (void)scene;
    return std::make_shared<Locale>(FromSystem());
}

Locale Locale::FromSystem() {
    // An unset variable is a null pointer, from which a std::string must not be built, so it is
    // passed on as "".
    std::string tag = PreferredTag([](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value == nullptr ? "" : value);
    });
    // SDL knows where other desktops keep the setting; it needs no SDL_Init.
    if (tag.empty()) {
        // Only the first entry, the most preferred one, is used. The list may be null, and an
        // entry may lack a country, which leaves a bare language such as "de".
        if (SDL_Locale* preferred = SDL_GetPreferredLocales()) {
            if (preferred[0].language != nullptr) {
                tag = preferred[0].language;
                if (preferred[0].country != nullptr) {
                    tag += std::string("_") + preferred[0].country;
                }
            }
            // The list belongs to the caller; tag holds its own copy of the text by now.
            SDL_free(preferred);
        }
    }
    // The same tag serves both: "de_DE.UTF-8" gives German and "de_DE". A language missing from
    // the table gives Unknown but keeps its culture.
    Locale locale(LanguageFromTag(tag), tag);
    Log::Info("System locale \"{}\": language {}, culture \"{}\"", tag, locale.SystemLanguage(),
              locale.CultureName());
    return locale;
}

Locale::Locale(aisle::SystemLanguage language, std::string_view cultureName) : language(language) {
    SetCulture(cultureName);
}

// The name and the separator must change together, as the formatters use only the stored
// separator. The language is left alone.
void Locale::SetCulture(std::string_view culture) {
    cultureName = CultureFromTag(culture);
    decimalSeparator = DecimalSeparatorOf(cultureName);
}

std::string Locale::FormatFixed(double value, int decimals) const {
    assert(decimals >= 0);
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    // Where asserts are compiled out, a negative count is taken as 0; counts above 100 give 100
    // digits.
    decimals = std::clamp(decimals, 0, 100);
    // The exact decimal expansion of the double: its lowest bit is 2^(exponent - 53), which takes
    // 53 - exponent digits after the point (at most 1074, for the smallest subnormals).
    int exponent = 0;
    std::frexp(value, &exponent);
    const int exactDecimals = std::clamp(53 - exponent, 0, 1074);
    // Room for the longest cases: 309 whole digits for the largest doubles, or "-0." and 1074
    // decimals for the smallest.
    std::array<char, 1500> buffer;
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::fixed, exactDecimals);
    assert(written.ec == std::errc{});
    std::string_view exact(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));

    // The sign is set aside so that rounding works on digits alone. It is put back even when these
    // all end up zero.
    const bool negative = exact.front() == '-';
    if (negative) {
        exact.remove_prefix(1);
    }
    // From 2^52 upwards exactDecimals is 0 and the text has no point; such doubles are whole, so
    // the fraction is empty.
    const std::size_t point = exact.find('.');
    const std::string_view integer = exact.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : exact.substr(point + 1);

    const std::size_t kept = static_cast<std::size_t>(decimals);
    // Whole and kept fractional digits are joined so that a carry can cross the point. 0.125 to
    // two places gives "012", the dropped '5' makes it "013", and the split below gives "0.13".
    std::string digits(integer);
    digits += fraction.substr(0, kept);
    digits.append(kept - std::min(kept, fraction.size()), '0');
    // The expansion is exact, so the first dropped digit alone tells whether the rest is at least
    // one half.
    if (fraction.size() > kept && fraction[kept] >= '5') {
        IncrementDigits(digits);
    }

    std::string text = negative ? "-" : "";
    // Split counting from the right, because a carry may have added a digit: 9.99 to one place
    // goes from "99" to "100" and comes out as "10.0".
    text += digits.substr(0, digits.size() - kept);
    if (kept > 0) {
        text += decimalSeparator;
        text += digits.substr(digits.size() - kept);
    }
    return text;
}

namespace {

// The shortest text that reads back as the same number, in the general format.
template <typename Number>
std::string General(Number value, const std::string& decimalSeparator) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    std::array<char, 64> buffer;
    // Without a precision std::to_chars gives the shortest form for the type of value, so Number
    // must stay float for a float: 0.1f gives "1e-01". 64 characters are ample for that.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific);
    return GeneralFromScientific(
        std::string_view(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data())),
        decimalSeparator);
}

}  // namespace

std::string Locale::FormatGeneral(double value) const {
    return General(value, decimalSeparator);
}

std::string Locale::FormatGeneral(float value) const {
    return General(value, decimalSeparator);
}

std::string Locale::ToUpper(const std::string& utf8) const {
    // Case is mapped on the whole text, not character by character, since the length can change,
    // as when "ß" becomes "SS".
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    const icu::Locale locale = IcuLocale(cultureName);
    // Root rules stand in for a culture without data, which keeps the result independent of the
    // process's default locale.
    text.toUpper(HasCultureData(locale) ? locale : icu::Locale::getRoot());
    std::string upper;
    text.toUTF8String(upper);
    return upper;
}

aisle::SystemLanguage Locale::LanguageFromTag(std::string_view tag) {
    const std::string code = LanguageCode(tag);
    for (const auto& entry : kLanguages) {
        if (code == entry.code) {
            return entry.language;
        }
    }
    return aisle::SystemLanguage::Unknown;
}

// Reads the subtags in order, accepting '_' or '-' between them, and rebuilds the id in ICU's
// letter case: "zh-hant-tw" gives "zh_Hant_TW". Subtags that are neither script nor region are
// passed over.
std::string Locale::CultureFromTag(std::string_view tag) {
    if (IsNeutralTag(tag)) {
        return "";
    }
    const std::string_view base = WithoutCodesetAndModifier(tag);
    std::string language;
    std::string script;
    std::string region;
    std::size_t start = 0;
    for (int part = 0; start <= base.size(); ++part) {
        std::size_t end = base.find_first_of("_-", start);
        if (end == std::string_view::npos) {
            end = base.size();
        }
        const std::string_view subtag = base.substr(start, end - start);
        const bool alphabetic = std::all_of(subtag.begin(), subtag.end(), IsAlpha);
        if (part == 0) {
            if (subtag.size() < 2 || subtag.size() > 3 || !alphabetic) {
                return "";  // not a language: the invariant culture
            }
            language = Lowered(subtag);
        } else if (subtag.size() == 4 && alphabetic && script.empty() && region.empty()) {
            // A script counts only before the region, and only the first one is taken.
            script = Lowered(subtag);
            script[0] = Upper(script[0]);
        } else if (((subtag.size() == 2 && alphabetic) ||
                    (subtag.size() == 3 && std::all_of(subtag.begin(), subtag.end(), IsDigit))) &&
                   region.empty()) {
            // A region is two letters or three digits, as in "es_419"; Upper leaves digits
            // unchanged.
            for (char c : subtag) {
                region.push_back(Upper(c));
            }
        }
        // After the last subtag end is base.size(), so start passes it and the loop stops.
        start = end + 1;
    }
    // glibc names Serbian's scripts by a modifier; ICU by a script subtag.
    const std::string modifier = Lowered(Modifier(tag));
    // A script written in the tag wins over the modifier. "sr_RS@latin" becomes "sr_Latn_RS";
    // other modifiers are ignored.
    if (script.empty() && modifier == "latin") {
        script = "Latn";
    } else if (script.empty() && modifier == "cyrillic") {
        script = "Cyrl";
    }
    std::string culture = language;
    if (!script.empty()) {
        culture += "_" + script;
    }
    if (!region.empty()) {
        culture += "_" + region;
    }
    return culture;
}

std::string Locale::PreferredTag(const std::function<std::string(const char*)>& lookup) {
    std::string messages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = lookup(name);
        if (!messages.empty()) {
            break;
        }
    }
    // A neutral tag is returned as it is, not as "", so FromSystem does not go on to ask SDL when
    // the environment says "C".
    if (messages.empty() || IsNeutralTag(messages)) {
        return messages;
    }
    const std::string preferences = lookup("LANGUAGE");
    std::size_t start = 0;
    while (start <= preferences.size()) {
        std::size_t end = preferences.find(':', start);
        if (end == std::string::npos) {
            end = preferences.size();
        }
        // Empty entries are skipped: ":fr:en" gives "fr". A list with nothing in it falls through
        // to the tag found above.
        if (end > start) {
            return preferences.substr(start, end - start);
        }
        start = end + 1;
    }
    return messages;
}

}  // namespace aisle
