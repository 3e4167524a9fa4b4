/*
 * Checks which language the localization manager shows and how it looks texts up, mostly against a
 * small table written to a temporary folder. SetUp writes the table and gives the scene its text
 * resources, locale and preferences; the tests then change the locale or the preferences and read
 * through LocalizationManager::Of(scene). A change of language shows at the next lookup, but a
 * table once read is kept, so the tests that change the file or its folder set a new manager on
 * the scene before they read again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "localization/LocalizationManager.h"
#include "localization/PlayerData.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Locale.h"
#include "platform/services/Preferences.h"
#include "platform/services/TextResources.h"
#include "support/TemporaryFolder.h"

namespace aisle {
namespace {

// A small table: one key in every language, one with an empty German cell, and a key twice.
constexpr const char* kTable = R"({"LocalizationItems": [
  {"Name": "door", "EnText": "Door", "RuText": "Дверь", "FrenchText": "Porte",
   "GermanText": "Tür", "SpanishText": "Puerta", "ArabText": "الباب", "PortugueseText": "Porta",
   "IndonesiaText": "Pintu", "Polish": "Drzwi", "Italian": "Porta", "Vietnamese": "Cửa",
   "Czech": "Dveře"},
  {"Name": "bin", "EnText": "Bin", "GermanText": ""},
  {"Name": "door", "EnText": "Second door"}
]})";

class LocalizationManagerTest : public ::testing::Test {
protected:
    // Members are initialized in the order they are declared, so folder has to stay above root,
    // which is built from its path.
    testing::TemporaryFolder folder{"aisle-l10n"};
    std::filesystem::path root = folder.Path();
    // The test keeps its own pointers to the locale and preferences, so it can go on changing them
    // after the scene has been given them.
    std::shared_ptr<Locale> locale = std::make_shared<Locale>(SystemLanguage::French, "fr_FR");
    std::shared_ptr<Preferences> preferences = std::make_shared<Preferences>();
    Scene scene;

    // No manager is set here: Of(scene) supplies one when a test first asks, by which time the
    // table is written and the three services are in place.
    void SetUp() override {
        WriteTable(kTable);
        scene.SetService(std::make_shared<TextResources>(root));
        scene.SetService(locale);
        scene.SetService(preferences);
    }

    // Replaces whatever table was there, since opening the stream truncates the file. The stream
    // is a temporary that closes at the end of its statement, so the text is on disk before the
    // call returns.
    void WriteTable(const std::string& text) {
        std::filesystem::create_directories(root / "Resources");
        std::ofstream(root / "Resources" / "LocalizationData.txt") << text;
    }
};

TEST_F(LocalizationManagerTest, TheLanguageIsTheStoredChoiceOrElseTheSystemOne) {
    struct Case {
        SystemLanguage system;
        // An empty optional means that the key is absent, which is a different case from a stored
        // 0.
        std::optional<int> selected;           // "IsLanguageSelected"
        std::optional<SystemLanguage> stored;  // "Language"
        const char* expected;
    };
    const Case cases[] = {
        {SystemLanguage::French, {}, {}, "Porte"},
        {SystemLanguage::Japanese, {}, {}, "Door"},  // outside the twelve: English
        {SystemLanguage::German, 1, SystemLanguage::Russian, "Дверь"},  // the choice wins
        {SystemLanguage::German, 2, SystemLanguage::Russian,
         "Tür"},  // only a stored 1 counts as chosen
        {SystemLanguage::German, 0, SystemLanguage::Russian, "Tür"},
        {SystemLanguage::German, 1, {}, "Door"},  // chosen with no language: English
        {SystemLanguage::German, 1, SystemLanguage::Japanese,
         "Door"},  // a chosen language outside the twelve
        {SystemLanguage::Arabic, {}, {}, "الباب"},
        {SystemLanguage::Vietnamese, {}, {}, "Cửa"},
        {SystemLanguage::Czech, {}, {}, "Dveře"},
    };
    ScopedLogCapture log;
    for (const Case& c : cases) {
        locale->SetSystemLanguage(c.system);
        // The preferences are shared by all the cases, so both keys are cleared first. Otherwise
        // the case with a choice but no language would still find the Russian stored by the case
        // above it.
        preferences->DeleteKey(PlayerData::kIsLanguageSelectedKey);
        preferences->DeleteKey(PlayerData::kLanguageKey);
        if (c.selected)
            preferences->SetInt(PlayerData::kIsLanguageSelectedKey, *c.selected);
        if (c.stored)
            preferences->SetInt(PlayerData::kLanguageKey, static_cast<int>(*c.stored));
        EXPECT_EQ(LocalizationManager::Of(scene).GetText("door"), c.expected) << c.expected;
    }
    // The chosen Japanese is the one stored language the table has no column for.
    EXPECT_EQ(log.Sink().Count("is not one of the translation table's", LogLevel::Warning), 1);
}

// Of the stored numbers only 30, used at the end, names a language of the table. The others must
// give English whatever the system language is, and be reported once each.
TEST_F(LocalizationManagerTest, AStoredLanguageOutsideTheTwelveIsLoggedOnceAndShowsEnglish) {
    struct Case {
        SystemLanguage system;
        int stored;
        const char* expected;
    };
    // The device's language does not come back: the choice stands, and the table has no column
    // for it.
    const Case cases[] = {
        {SystemLanguage::German, 22, "Door"}, {SystemLanguage::Japanese, 22, "Door"},
        {SystemLanguage::French, 0, "Door"},  {SystemLanguage::French, -1, "Door"},
        {SystemLanguage::French, 40, "Door"}, {SystemLanguage::French, 999, "Door"},
    };
    for (const Case& c : cases) {
        // Two of the cases store 22 and each expects its own warning, so each case gets a new
        // manager that has not reported anything yet.
        scene.SetService(std::make_shared<LocalizationManager>(scene));
        locale->SetSystemLanguage(c.system);
        preferences->SetInt(PlayerData::kIsLanguageSelectedKey, 1);
        preferences->SetInt(PlayerData::kLanguageKey, c.stored);
        ScopedLogCapture log;
        // Three lookups with the same stored value must add up to one warning, not three.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(LocalizationManager::Of(scene).GetText("door"), c.expected) << c.stored;
        }
        EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 1) << c.stored;
        EXPECT_TRUE(log.Sink().Contains(std::to_string(c.stored))) << c.stored;
        // What is stored stays as it is: the game only declines to use it.
        EXPECT_EQ(preferences->GetInt(PlayerData::kLanguageKey), c.stored);
    }

    // A language of the table is used as chosen, without a word.
    preferences->SetInt(PlayerData::kLanguageKey, 30);
    // The choice flag is still 1 and the manager is still the last case's, which has already
    // warned about 999. The system language is French, so the Russian text can come only from the
    // stored choice.
    ScopedLogCapture log;
    EXPECT_EQ(LocalizationManager::Of(scene).GetText("door"), "Дверь");
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 0);
}

// An empty cell is a text like any other: it comes back as an empty string, neither replaced by
// the English "Bin" nor reported as a missing key, which would be nullopt.
TEST_F(LocalizationManagerTest, EmptyCellsStayEmptyAndTheFirstOfTwoRowsWins) {
    locale->SetSystemLanguage(SystemLanguage::German);
    EXPECT_EQ(LocalizationManager::Of(scene).GetText("bin"), "");
    locale->SetSystemLanguage(SystemLanguage::English);
    EXPECT_EQ(LocalizationManager::Of(scene).GetText("door"), "Door");
    // The second "door" row is still in the list, making three items; it is the lookup that stops
    // at the first match.
    EXPECT_EQ(LocalizationManager::Of(scene).LocalizationItems().size(), 3u);
}

TEST_F(LocalizationManagerTest, AMissingKeyLogsAnErrorAndGivesNoText) {
    ScopedLogCapture log;
    // "Door" is the English text of the row whose key is "door", so this also shows that texts are
    // not searched.
    EXPECT_EQ(LocalizationManager::Of(scene).GetText("Door"),
              std::nullopt);  // keys are case-sensitive
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Sink().Contains("Localization Item with name Door not found!"));
}

TEST_F(LocalizationManagerTest, ABrokenOrMissingTableLogsOnceAndEveryTextIsEmpty) {
    // Three ways to be unreadable: JSON that breaks off, a list where an object is expected, and
    // an item that is a number instead of an object.
    for (const char* text : {"{\"LocalizationItems\": [", "[]", "{\"LocalizationItems\": [3]}"}) {
        WriteTable(text);
        // The manager of the previous round has already done its reading, so the new text is seen
        // only by a new one.
        scene.SetService(std::make_shared<LocalizationManager>(scene));
        ScopedLogCapture log;
        EXPECT_EQ(LocalizationManager::Of(scene).GetText("door"), std::nullopt) << text;
        EXPECT_EQ(LocalizationManager::Of(scene).GetText("bin"), std::nullopt) << text;
        // One for the table, then one per key asked for.
        EXPECT_TRUE(log.Sink().Contains("cannot be read")) << text;
        EXPECT_EQ(log.Sink().Count(LogLevel::Error), 3) << text;
    }
    std::filesystem::remove(root / "Resources" / "LocalizationData.txt");
    scene.SetService(std::make_shared<LocalizationManager>(scene));
    ScopedLogCapture log;
    // Only the list is asked for here, no key, so the one error below is the missing file's own.
    EXPECT_TRUE(LocalizationManager::Of(scene).LocalizationItems().empty());
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 1);
}

// Runs against the real assets folder, whose path comes from the AISLE_ASSETS_DIR macro, instead
// of the fixture's small table. An empty cell in any row or a missing key fails here.
TEST_F(LocalizationManagerTest, TheShippedTableHasEveryKeyTheCodeAsksForInEveryLanguage) {
    scene.SetService(std::make_shared<TextResources>(AISLE_ASSETS_DIR));
    scene.SetService(std::make_shared<LocalizationManager>(scene));
    ScopedLogCapture log;
    // This stops the test if the table did not load, since the loop over the items would otherwise
    // pass without checking anything.
    ASSERT_FALSE(LocalizationManager::Of(scene).LocalizationItems().empty());
    const SystemLanguage languages[] = {
        SystemLanguage::English,    SystemLanguage::Russian,    SystemLanguage::French,
        SystemLanguage::German,     SystemLanguage::Spanish,    SystemLanguage::Arabic,
        SystemLanguage::Portuguese, SystemLanguage::Indonesian, SystemLanguage::Polish,
        SystemLanguage::Italian,    SystemLanguage::Vietnamese, SystemLanguage::Czech,
    };
    for (const TextItem& item : LocalizationManager::Of(scene).LocalizationItems()) {
        for (SystemLanguage language : languages) {
            EXPECT_FALSE(item.TextIn(language).empty())
                << item.Name << " in language " << static_cast<int>(language);
        }
    }
    for (const char* key : {"too_much_money_change", "too_little_money_change", "not_enough_money",
                            "box_delivered"}) {
        // The returned optional tells only whether the key was found; that its texts are not empty
        // was checked by the loop above.
        EXPECT_TRUE(LocalizationManager::Of(scene).GetText(key)) << key;
    }
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 0);
}

TEST_F(LocalizationManagerTest, ANewTableIsUsedAndWrittenOverTheResource) {
    LocalizationData data;
    // The arguments are the key, the English text and then one text for each of the other eleven
    // languages, left empty here.
    data.LocalizationItems.emplace_back("door", "Gate", "", "", "", "", "", "", "", "", "", "", "");
    locale->SetSystemLanguage(SystemLanguage::English);
    LocalizationManager::Of(scene).UpdateLocalizationData(data);
    // The manager is the same one as before the update, so the new table is in use without reading
    // the file again.
    EXPECT_EQ(LocalizationManager::Of(scene).GetText("door"), "Gate");
    scene.SetService(
        std::make_shared<LocalizationManager>(scene));  // drops the table: reads the file again
    // If the update had stayed in memory, the new manager would read SetUp's table and give
    // "Door".
    EXPECT_EQ(LocalizationManager::Of(scene).GetText("door"), "Gate");
}

}  // namespace
}  // namespace aisle
