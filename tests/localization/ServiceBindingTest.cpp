/*
 * Checks that tables, languages and choices belong to the scene they were given to, with nothing
 * shared between runs. Each StoreRun writes its own table, holds its own services and installs
 * them in a scene. One test ends a run before starting the next; the other keeps two scenes alive
 * and reads them in turn. The English word for the door differs between the runs, so a text tells
 * which table it came from.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "localization/LocalizationManager.h"
#include "localization/PlayerData.h"
#include "platform/core/Scene.h"
#include "platform/services/Locale.h"
#include "platform/services/Preferences.h"
#include "platform/services/TextResources.h"
#include "support/TemporaryFolder.h"

namespace aisle {
namespace {

// The services one run of the store gives its scene, each run with its own table.
struct StoreRun {
    std::shared_ptr<TextResources> resources;
    std::shared_ptr<Locale> locale;
    std::shared_ptr<Preferences> preferences = std::make_shared<Preferences>();

    // The word is put into the JSON as it is, so it must not contain quotes or backslashes. The
    // table has only English and Russian, and the Russian text is the same in both runs.
    StoreRun(const std::filesystem::path& root, const char* doorInEnglish, SystemLanguage language)
        : resources(std::make_shared<TextResources>(root)),
          locale(std::make_shared<Locale>(language, "")) {
        std::filesystem::create_directories(root / "Resources");
        std::ofstream(root / "Resources" / "LocalizationData.txt")
            << R"({"LocalizationItems": [{"Name": "door", "EnText": ")" << doorInEnglish
            << R"(", "RuText": "Дверь"}]})";
    }

    // The scene shares these objects with the run, so a test can look at what the scene stored
    // through the run's own pointers.
    void Install(Scene& scene) const {
        scene.SetService(resources);
        scene.SetService(locale);
        scene.SetService(preferences);
    }
};

TEST(ServiceBinding, NothingOfAnEndedRunIsKeptAndTheNextStartsClean) {
    testing::TemporaryFolder folder{"aisle-binding"};
    // Weak pointers watch the services without keeping them alive.
    std::weak_ptr<TextResources> resources;
    std::weak_ptr<Locale> locale;
    std::weak_ptr<Preferences> preferences;
    {
        StoreRun run(folder.Path() / "first", "Door", SystemLanguage::English);
        run.preferences->SetInt(PlayerData::kIsLanguageSelectedKey, 1);
        run.preferences->SetInt(PlayerData::kLanguageKey,
                                static_cast<int>(SystemLanguage::Russian));
        resources = run.resources;
        locale = run.locale;
        preferences = run.preferences;
        // Declared after run, so it is destroyed first. At the closing brace both owners are gone,
        // and a service survives only if something outside the scene still holds it.
        Scene scene;
        run.Install(scene);
        EXPECT_EQ(LocalizationManager::Of(scene).GetText("door"), "Дверь");
    }
    EXPECT_TRUE(resources.expired());
    EXPECT_TRUE(locale.expired());
    EXPECT_TRUE(preferences.expired());

    // The next run: its own table and language, and no choice left over.
    StoreRun next(folder.Path() / "second", "Gate", SystemLanguage::English);
    Scene scene;
    next.Install(scene);
    // The first run stored Russian as its choice; had that leaked, this flag would be set and the
    // text below would be Russian.
    EXPECT_FALSE(PlayerData::IsLanguageSelected(scene));
    EXPECT_EQ(LocalizationManager::Of(scene).CurrentLanguage(), SystemLanguage::English);
    EXPECT_EQ(LocalizationManager::Of(scene).GetText("door"), "Gate");
}

TEST(ServiceBinding, TwoScenesAliveAtOnceEachReadTheirOwnTableAndChoice) {
    testing::TemporaryFolder folder{"aisle-binding"};
    StoreRun first(folder.Path() / "first", "Door", SystemLanguage::English);
    StoreRun second(folder.Path() / "second", "Gate", SystemLanguage::English);
    // On the heap so that it can be ended below while the later scene lives on.
    auto earlier = std::make_unique<Scene>();
    first.Install(*earlier);
    Scene later;
    second.Install(later);
    EXPECT_EQ(LocalizationManager::Of(*earlier).GetText("door"), "Door");
    EXPECT_EQ(LocalizationManager::Of(later).GetText("door"), "Gate");

    // A choice made in one is that scene's alone.
    PlayerData::SetLanguage(*earlier, static_cast<int>(SystemLanguage::Russian));
    // The stored language takes effect only once this flag is set as well.
    PlayerData::SetIsLanguageSelected(*earlier, true);
    EXPECT_EQ(LocalizationManager::Of(*earlier).GetText("door"), "Дверь");
    EXPECT_EQ(LocalizationManager::Of(later).GetText("door"), "Gate");
    EXPECT_FALSE(PlayerData::IsLanguageSelected(later));
    // Looks in the store itself: a language written there without the flag would not show in the
    // texts.
    EXPECT_FALSE(second.preferences->HasKey(PlayerData::kLanguageKey));

    // The earlier ending leaves the later one as it was.
    earlier.reset();
    EXPECT_EQ(LocalizationManager::Of(later).GetText("door"), "Gate");
    // No choice flag is set for this scene, so the stored number is checked, not a text. It must
    // land in the later scene's preferences although the earlier scene is gone.
    PlayerData::SetLanguage(later, static_cast<int>(SystemLanguage::Russian));
    EXPECT_EQ(second.preferences->GetInt(PlayerData::kLanguageKey),
              static_cast<int>(SystemLanguage::Russian));
}

}  // namespace
}  // namespace aisle
