#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "platform/core/Scene.h"
#include "platform/services/Locale.h"

namespace aisle {
namespace {

TEST(LocaleTest, LanguageAndCultureComeFromTheSystemTag) {
    struct Case {
        const char* tag;
        SystemLanguage language;
        const char* culture;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", SystemLanguage::German, "de_DE"},
        {"tr_TR.utf8", SystemLanguage::Turkish, "tr_TR"},
        {"en_US", SystemLanguage::English, "en_US"},
        {"pt-br", SystemLanguage::Portuguese, "pt_BR"},
        {"fr", SystemLanguage::French, "fr"},
        {"zh_Hant_TW", SystemLanguage::Chinese, "zh_Hant_TW"},
        {"es_419", SystemLanguage::Spanish, "es_419"},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian, "nb_NO"},
        {"sr_RS.UTF-8@latin", SystemLanguage::SerboCroatian, "sr_Latn_RS"},
        {"hr_HR", SystemLanguage::SerboCroatian, "hr_HR"},
        {"iw_IL", SystemLanguage::Hebrew, "iw_IL"},
        {"ca_ES@valencia", SystemLanguage::Catalan, "ca_ES"},
        {"vi_VN", SystemLanguage::Vietnamese, "vi_VN"},
        {"fil_PH", SystemLanguage::Unknown, "fil_PH"},
        {"C", SystemLanguage::Unknown, ""},
        {"C.UTF-8", SystemLanguage::Unknown, ""},
        {"POSIX", SystemLanguage::Unknown, ""},
        {"", SystemLanguage::Unknown, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(Locale::LanguageFromTag(c.tag), c.language);
        EXPECT_EQ(Locale::CultureFromTag(c.tag), c.culture);
    }
}

TEST(LocaleTest, LanguageNumbersAreTheTablesColumns) {
    EXPECT_EQ(Locale(SystemLanguage::Afrikaans, "").SystemLanguage(), 0);
    EXPECT_EQ(Locale(SystemLanguage::English, "en_US").SystemLanguage(), 10);
    EXPECT_EQ(Locale(SystemLanguage::German, "de_DE").SystemLanguage(), 15);
    EXPECT_EQ(Locale(SystemLanguage::Vietnamese, "vi_VN").SystemLanguage(), 39);
    EXPECT_EQ(Locale(SystemLanguage::Unknown, "").SystemLanguage(), 42);
}

TEST(LocaleTest, PreferredTagFollowsTheMessageLocaleRules) {
    using Environment = std::map<std::string, std::string>;
    struct Case {
        Environment environment;
        const char* tag;
    };
    const Case cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "de_DE.UTF-8"},
        {{{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "fr_FR.UTF-8"},
        {{{"LC_ALL", "tr_TR.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, "tr_TR.UTF-8"},
        // LANGUAGE lists preferences; it overrides the locale unless that is C.
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ru:en"}}, "ru"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "::pl_PL:en"}}, "pl_PL"},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, "C.UTF-8"},
        {{{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", ""}}, "en_GB.UTF-8"},
        {{{"LC_ALL", ""}, {"LANG", "it_IT"}}, "it_IT"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const std::string tag = Locale::PreferredTag([&c](const char* name) {
            const auto it = c.environment.find(name);
            return it == c.environment.end() ? std::string() : it->second;
        });
        EXPECT_EQ(tag, c.tag);
    }
}

TEST(LocaleTest, FixedFormatHasExactlyTheDecimalsAndTheCulturesSeparator) {
    const Locale english(SystemLanguage::English, "en_US");
    const Locale german(SystemLanguage::German, "de_DE");
    const Locale invariant(SystemLanguage::Unknown, "");
    struct Case {
        double value;
        int decimals;
        const char* text;  // with "." as the separator
    };
    const Case cases[] = {
        {0.0, 2, "0.00"},
        {1234.5, 2, "1234.50"},
        {1234567.891, 2, "1234567.89"},
        {-3.5, 2, "-3.50"},
        {12.0, 0, "12"},
        {0.125, 2, "0.13"},  // an exact half rounds away from zero
        {-0.125, 2, "-0.13"},
        {2.5, 0, "3"},
        {1.005, 2, "1.00"},  // the double is just below 1.005
        {0.995, 2, "0.99"},  // and this one just below 0.995
        {9.999, 2, "10.00"},
        {-0.001, 2, "-0.00"},  // as printf writes it
        {0.1f, 2, "0.10"},
        {1e21, 1, "1000000000000000000000.0"},
        {5e-324, 3, "0.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(english.FormatFixed(c.value, c.decimals), c.text);
        EXPECT_EQ(invariant.FormatFixed(c.value, c.decimals), c.text);
        std::string withComma = c.text;
        std::replace(withComma.begin(), withComma.end(), '.', ',');
        EXPECT_EQ(german.FormatFixed(c.value, c.decimals), withComma);
    }
}

TEST(LocaleTest, CulturesPickTheirDecimalSeparator) {
    struct Case {
        const char* culture;
        const char* separator;
    };
    const Case cases[] = {
        {"en_US", "."}, {"de_DE", ","}, {"fr_FR", ","}, {"ru_RU", ","}, {"tr_TR", ","},
        {"pt_BR", ","}, {"ja_JP", "."}, {"ar_EG", "."}, {"", "."},      {"xx_YY", "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.culture);
        const Locale locale(SystemLanguage::Unknown, c.culture);
        EXPECT_EQ(locale.DecimalSeparator(), c.separator);
        EXPECT_EQ(locale.FormatFixed(-2.25, 1), std::string("-2") + c.separator + "3");
    }
}

TEST(LocaleTest, GeneralFormatIsTheShortestRoundTrip) {
    const Locale english(SystemLanguage::English, "en_US");
    const Locale french(SystemLanguage::French, "fr_FR");
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {12.5, "12.5"},      {3.0, "3"},           {0.1, "0.1"},
        {-0.75, "-0.75"},    {100000.0, "100000"}, {1234567.0, "1234567"},
        {0.0001, "0.0001"},  {0.0, "0"},           {1e-7, "1E-07"},
        {1.5e20, "1.5E+20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(english.FormatGeneral(c.value), c.text);
        std::string withComma = c.text;
        std::replace(withComma.begin(), withComma.end(), '.', ',');
        EXPECT_EQ(french.FormatGeneral(c.value), withComma);
    }
    // A float keeps its own shortest form rather than its double's digits.
    EXPECT_EQ(english.FormatGeneral(0.1f), "0.1");
    EXPECT_EQ(english.FormatGeneral(19.99f), "19.99");
    EXPECT_EQ(french.FormatGeneral(-42), "-42");
}

TEST(LocaleTest, UpperCasingFollowsTheCulture) {
    struct Case {
        const char* culture;
        const char* text;
        const char* upper;
    };
    const Case cases[] = {
        {"tr_TR", "istanbul ılık", "İSTANBUL ILIK"},
        {"en_US", "istanbul", "ISTANBUL"},
        {"de_DE", "straße", "STRASSE"},
        {"el_GR", "άλφα", "ΑΛΦΑ"},
        {"ru_RU", "касса", "КАССА"},
        {"", "price: 3.50", "PRICE: 3.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.culture);
        EXPECT_EQ(Locale(SystemLanguage::Unknown, c.culture).ToUpper(c.text), c.upper);
    }
}

TEST(LocaleTest, SettersChangeTheLanguageAndTheCulture) {
    Locale locale(SystemLanguage::English, "en_US");
    locale.SetSystemLanguage(SystemLanguage::Turkish);
    locale.SetCulture("tr-TR");
    EXPECT_EQ(locale.Language(), SystemLanguage::Turkish);
    EXPECT_EQ(locale.CultureName(), "tr_TR");
    EXPECT_EQ(locale.ToUpper("i"), "İ");
    EXPECT_EQ(locale.FormatFixed(1.5, 2), "1,50");
}

TEST(LocaleTest, SceneServiceReadsTheSystem) {
    Scene scene;
    const Locale system = Locale::FromSystem();
    EXPECT_EQ(scene.Service<Locale>().Language(), system.Language());
    EXPECT_EQ(scene.Service<Locale>().CultureName(), system.CultureName());
}

}  // namespace
}  // namespace aisle
