#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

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

// The services one run of the store gives the static holders, each with its own table.
struct StoreRun {
    std::shared_ptr<TextResources> resources;
    std::shared_ptr<Locale> locale;
    std::shared_ptr<Preferences> preferences = std::make_shared<Preferences>();

    StoreRun(const std::filesystem::path& root, const char* doorInEnglish, SystemLanguage language)
        : resources(std::make_shared<TextResources>(root)),
          locale(std::make_shared<Locale>(language, "")) {
        std::filesystem::create_directories(root / "Resources");
        std::ofstream(root / "Resources" / "LocalizationData.txt")
            << R"({"LocalizationItems": [{"Name": "door", "EnText": ")" << doorInEnglish
            << R"(", "RuText": "Дверь"}]})";
    }

    void Install(Scene& scene) const {
        scene.SetService(resources);
        scene.SetService(locale);
        scene.SetService(preferences);
    }
};

TEST(ServiceBinding, TheStaticHoldersLetGoOfTheScenesServicesWhenItEnds) {
    testing::TemporaryFolder folder{"aisle-binding"};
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
        Scene scene;
        run.Install(scene);
        LocalizationManager::Bind(scene);
        EXPECT_EQ(LocalizationManager::GetText("door"), "Дверь");
    }
    EXPECT_TRUE(resources.expired());
    EXPECT_TRUE(locale.expired());
    EXPECT_TRUE(preferences.expired());
    EXPECT_FALSE(LocalizationManager::IsBound());
    EXPECT_FALSE(PlayerData::IsBound());

    // The next run binds cleanly: its own table and language, and no choice left over.
    StoreRun next(folder.Path() / "second", "Gate", SystemLanguage::English);
    Scene scene;
    next.Install(scene);
    LocalizationManager::Bind(scene);
    EXPECT_FALSE(PlayerData::IsLanguageSelected());
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), SystemLanguage::English);
    EXPECT_EQ(LocalizationManager::GetText("door"), "Gate");
}

TEST(ServiceBinding, AnEarlierSceneEndingLeavesTheLaterBindingAlone) {
    testing::TemporaryFolder folder{"aisle-binding"};
    StoreRun first(folder.Path() / "first", "Door", SystemLanguage::English);
    StoreRun second(folder.Path() / "second", "Gate", SystemLanguage::English);
    auto earlier = std::make_unique<Scene>();
    first.Install(*earlier);
    LocalizationManager::Bind(*earlier);
    Scene later;
    second.Install(later);
    LocalizationManager::Bind(later);

    earlier.reset();
    EXPECT_TRUE(LocalizationManager::IsBound());
    EXPECT_TRUE(PlayerData::IsBound());
    EXPECT_EQ(LocalizationManager::GetText("door"), "Gate");
    PlayerData::SetLanguage(static_cast<int>(SystemLanguage::Russian));
    EXPECT_EQ(second.preferences->GetInt(PlayerData::kLanguageKey),
              static_cast<int>(SystemLanguage::Russian));
}

TEST(ServiceBinding, WithNoSceneBoundTheChoiceIsNotKeptAndOneWarningSaysSo) {
    {
        Scene ended;
        LocalizationManager::Bind(ended);
    }
    ScopedLogCapture log;
    PlayerData::SetLanguage(static_cast<int>(SystemLanguage::Russian));
    PlayerData::SetIsLanguageSelected(true);
    EXPECT_FALSE(PlayerData::IsLanguageSelected());
    EXPECT_EQ(PlayerData::Language(), PlayerData::kDefaultLanguage);
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace aisle
