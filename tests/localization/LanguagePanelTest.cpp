/*
 * Plays a panel of language toggles in a real Scene and checks that three things agree after a
 * choice: the marks shown, the label texts and the stored preference. The fixture writes a small
 * table into a temporary folder and registers the services before a label or panel is built. Where
 * a test has both, the label comes first, the panel after it, and one frame lets the panel open;
 * from there clicks on the toggles' buttons drive everything. The device language comes from a
 * Locale that tests can alter, which tells a default from a stored choice.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "localization/LanguagePanel.h"
#include "localization/LanguageToggle.h"
#include "localization/LocalizationManager.h"
#include "localization/PlayerData.h"
#include "localization/TextLocalization.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Locale.h"
#include "platform/services/Preferences.h"
#include "platform/services/TextResources.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButtonControl.h"
#include "support/TemporaryFolder.h"

namespace aisle {
namespace {

constexpr SystemLanguage kGerman = SystemLanguage::German, kSpanish = SystemLanguage::Spanish,
                         kJapanese = SystemLanguage::Japanese;

// Texts exist for English, German and Spanish alone, and "city" has just an English one, in lower
// case so that capitals can be seen. Japanese has no text here, so it must show English.
constexpr const char* kTable = R"({"LocalizationItems": [
  {"Name": "close", "EnText": "Close", "GermanText": "Schließen", "SpanishText": "Cerrar"},
  {"Name": "title", "EnText": "Settings", "GermanText": "Einstellungen", "SpanishText": "Ajustes"},
  {"Name": "city", "EnText": "istanbul"}
]})";

class LanguagePanelTest : public ::testing::Test {
protected:
    testing::TemporaryFolder folder{"aisle-languages"};
    std::filesystem::path root = folder.Path();
    // Kept by the fixture as well as the scene, so that a test can change the device language or
    // culture after SetUp, before it makes its labels.
    std::shared_ptr<Locale> locale = std::make_shared<Locale>(SystemLanguage::German, "de_DE");
    std::shared_ptr<Preferences> preferences;
    Scene scene;
    GameObject* panelObject = nullptr;
    // Plain pointers to objects of the scene, one per language. A second panel with the same
    // languages overwrites them, and they are void once the panel is destroyed.
    std::map<SystemLanguage, LanguageToggle*> toggles;
    std::map<SystemLanguage, GameObject*> marks;

    void SetUp() override {
        std::filesystem::create_directories(root / "Resources");
        // The stream is a temporary, so the table is flushed and closed at the end of this
        // statement, before anything can read it.
        std::ofstream(root / "Resources" / "LocalizationData.txt") << kTable;
        preferences = std::make_shared<Preferences>(root / "prefs.json");
        scene.SetService(std::make_shared<TextResources>(root));
        scene.SetService(locale);
        scene.SetService(preferences);
    }

    TextLabel& Label(const char* key, bool upperCase = false) {
        // The label is added before the localization that fills it. The text is there on return,
        // with no frame played, as the check of the city's capitals relies on.
        GameObject& object = scene.CreateObject(key);
        TextLabel& label = object.AddComponent<TextLabel>();
        object.AddComponent<TextLocalization>(
            TextLocalization::Settings{._itemName = key, ._isUpperCase = upperCase});
        return label;
    }

    void Panel(std::initializer_list<SystemLanguage> languages, GameObject* parent = nullptr) {
        // The panel is added before its toggles exist. The scope keeps it from opening until the
        // whole tree is built, or it would collect no toggles.
        Scene::BuildScope scope(scene);
        panelObject = &scene.CreateObject("languages", parent);
        panelObject->AddComponent<LanguagePanel>();
        for (SystemLanguage language : languages) {
            GameObject& button = scene.CreateObject("toggle", panelObject);
            button.AddComponent<UIButtonControl>();
            GameObject& mark = scene.CreateObject("mark", &button);
            marks[language] = &mark;
            toggles[language] = &button.AddComponent<LanguageToggle>(
                LanguageToggle::Settings{.mark = Handle<GameObject>(mark), .language = language});
        }
    }

    void Choose(SystemLanguage language) {
        // Takes the player's way, through the button, so the link from click to toggle to panel is
        // tested too. A language without a toggle throws here instead of adding an empty entry.
        toggles.at(language)->Owner().GetComponent<UIButtonControl>()->Click();
    }
    // Reads the mark's own switch, so the answer does not depend on whether its parents are shown.
    bool Marked(SystemLanguage language) const { return marks.at(language)->ActiveSelf(); }
};

// Nothing is stored at first, so the German device decides the first mark and text. No frame is
// played after the click: labels, marks and file must all be right when it returns.
TEST_F(LanguagePanelTest, TheSystemLanguageIsMarkedAndAChoiceRefreshesLabelsAndSurvivesARestart) {
    TextLabel& close = Label("close");
    Panel({kGerman, kSpanish});
    scene.RunFrame(0.0f);
    EXPECT_EQ(close.text, "Schließen");
    EXPECT_TRUE(Marked(kGerman));
    EXPECT_FALSE(Marked(kSpanish));

    Choose(kSpanish);
    EXPECT_EQ(close.text, "Cerrar");
    EXPECT_FALSE(Marked(kGerman));
    EXPECT_TRUE(Marked(kSpanish));

    // The next run reads the choice from the file.
    Preferences restarted(root / "prefs.json");
    // The first Preferences object is still alive, so the value must have reached the file with
    // the click and not at shutdown.
    EXPECT_EQ(restarted.GetInt(PlayerData::kLanguageKey), static_cast<int>(kSpanish));
    EXPECT_EQ(restarted.GetInt(PlayerData::kIsLanguageSelectedKey), 1);
}

// Opens its object in the middle of a frame, as the settings button's click does.
class Opener : public Component {
public:
    explicit Opener(Handle<GameObject> target) : target(target) {}
    void OnUpdate() override {
        // The handle gives null once the target is gone, and the check of its own switch makes
        // this act just once.
        if (GameObject* object = target.Get(); object != nullptr && !object->ActiveSelf()) {
            object->SetActive(true);
        }
    }

private:
    Handle<GameObject> target;
};

TEST_F(LanguagePanelTest, EveryMarkIsRightOnTheFrameThePanelFirstOpens) {
    using enum SystemLanguage;
    const std::initializer_list<SystemLanguage> twelve = {English, Russian, French,     German,
                                                          Spanish, Arabic,  Portuguese, Indonesian,
                                                          Polish,  Italian, Vietnamese, Czech};
    // German is also the device language, so that turn would pass even if the stored choice were
    // ignored; Arabic and Czech would not.
    for (const SystemLanguage chosen : {German, Arabic, Czech}) {
        SCOPED_TRACE(static_cast<int>(chosen));
        PlayerData::SetLanguage(scene, static_cast<int>(chosen));
        PlayerData::SetIsLanguageSelected(scene, true);
        GameObject& settings = scene.CreateObject("settings");
        settings.SetActive(false);
        Panel(twelve, &settings);  // marks built shown
        scene.RunFrame(0.0f);      // drawn hidden
        GameObject& opener = scene.CreateObject("opener");
        opener.AddComponent<Opener>(Handle<GameObject>(settings));
        int frames = 0;
        // The callback runs inside the frame in which the opener shows the settings. A mark put
        // right one frame later would fail here.
        scene.RunFrame(1.0f / 60.0f, [&] {
            ++frames;
            ASSERT_TRUE(panelObject->ActiveInHierarchy());
            for (const SystemLanguage language : twelve) {
                EXPECT_EQ(Marked(language), language == chosen) << static_cast<int>(language);
            }
        });
        // Without this, a callback that was never called would let the test pass with nothing
        // checked.
        EXPECT_EQ(frames, 1);
        scene.Destroy(settings);
        scene.Destroy(opener);
        scene.RunFrame(0.0f);
        // The pointers lead into the settings tree just destroyed; the next turn fills the maps
        // anew.
        toggles.clear();
        marks.clear();
    }
}

TEST_F(LanguagePanelTest, ALanguageNoToggleOffersMarksNoneAndShowsEnglish) {
    locale->SetSystemLanguage(SystemLanguage::Japanese);
    TextLabel& close = Label("close");
    Panel({kGerman, kSpanish});
    scene.RunFrame(0.0f);
    EXPECT_EQ(close.text, "Close");
    EXPECT_FALSE(Marked(kGerman));
    EXPECT_FALSE(Marked(kSpanish));
}

TEST_F(LanguagePanelTest, AToggleOutsideTheTwelveIsStoredMarkedAndShowsEnglish) {
    TextLabel& close = Label("close");
    Panel({kGerman, kJapanese});
    scene.RunFrame(0.0f);
    // Starts after the first frame, so that only lines from the choice onwards are counted.
    ScopedLogCapture log;
    Choose(kJapanese);
    EXPECT_EQ(PlayerData::Language(scene), static_cast<int>(kJapanese));
    EXPECT_TRUE(Marked(kJapanese));
    EXPECT_EQ(close.text, "Close");  // on a German device too: the choice stands, in English
    // 22 is the number of kJapanese, as stored by the click. It must be reported once, not once
    // for each reader of the language.
    EXPECT_EQ(log.Sink().Count("The stored language 22 is not one of the translation table's",
                               LogLevel::Warning),
              1);
}

TEST_F(LanguagePanelTest, ALabelHiddenWhenThePanelStartedCatchesUpWhenShownAgain) {
    TextLabel& title = Label("title");
    title.Owner().SetActive(false);
    Panel({kGerman, kSpanish});
    scene.RunFrame(0.0f);
    title.Owner().SetActive(true);
    EXPECT_EQ(title.text, "Einstellungen");
    Choose(kSpanish);
    EXPECT_EQ(title.text, "Einstellungen");  // not collected by the panel
    // Hiding and showing is enough to make the label read its text again, with no frame between.
    title.Owner().SetActive(false);
    title.Owner().SetActive(true);
    EXPECT_EQ(title.text, "Ajustes");
}

// A toggle under a child hidden when the panel first opens is not one of its choices: the panel
// neither marks it nor hears it, and a later choice leaves its mark alone.
TEST_F(LanguagePanelTest, AToggleUnderAnInactiveChildIsNotCollected) {
    GameObject* hiddenObject = nullptr;
    GameObject* markObject = nullptr;
    GameObject* buttonObject = nullptr;
    {
        // Panel opens a scope of its own inside this one; the outer one holds the opening back
        // until the hidden branch is in place.
        Scene::BuildScope scope(scene);  // the whole panel is there when it first opens
        Panel({kGerman});
        hiddenObject = &scene.CreateObject("hidden", panelObject);
        hiddenObject->SetActive(false);
        buttonObject = &scene.CreateObject("toggle", hiddenObject);
        buttonObject->AddComponent<UIButtonControl>();
        markObject = &scene.CreateObject("mark", buttonObject);
        buttonObject->AddComponent<LanguageToggle>(LanguageToggle::Settings{
            .mark = Handle<GameObject>(*markObject), .language = kSpanish});
    }
    GameObject& hidden = *hiddenObject;
    GameObject& button = *buttonObject;
    GameObject& mark = *markObject;
    scene.RunFrame(0.0f);
    EXPECT_TRUE(Marked(kGerman));
    EXPECT_TRUE(mark.ActiveSelf());  // as built: never hidden as one of the panel's

    button.GetComponent<UIButtonControl>()->Click();
    EXPECT_FALSE(PlayerData::IsLanguageSelected(scene));
    EXPECT_TRUE(Marked(kGerman));

    hidden.SetActive(true);
    // Had the panel collected the Spanish toggle after all, choosing German would hide its mark.
    Choose(kGerman);
    EXPECT_TRUE(mark.ActiveSelf());
}

TEST_F(LanguagePanelTest, CapitalsFollowTheDeviceCultureAndOnlyThePlainLabelIsSet) {
    locale->SetSystemLanguage(SystemLanguage::English);
    locale->SetCulture("tr_TR");
    TextLabel& city = Label("city", true);
    // Language and culture are separate: the text is the English one, but Turkish rules turn i
    // into İ. English rules would give ISTANBUL.
    EXPECT_EQ(city.text, "İSTANBUL");

    GameObject& both = scene.CreateObject("both");
    TextLabel& plain = both.AddComponent<TextLabel>();
    RichTextLabel& rich = both.AddComponent<RichTextLabel>("rich");
    both.AddComponent<TextLocalization>(TextLocalization::Settings{._itemName = "close"});
    EXPECT_EQ(plain.text, "Close");
    EXPECT_EQ(rich.text, "rich");
}

}  // namespace
}  // namespace aisle
