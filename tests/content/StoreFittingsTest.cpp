/*
 * Checks the store's smaller fittings in a built scene: the radio and its music, the radio's entry
 * in the localization table, the lamps, the sign, the cheat keys and the closed round of
 * waypoints. The fixture cases take their scene from StoreFixture and step it with Play before
 * looking for components. The last case builds a scene of its own with the editor flag set, and
 * expects the frame counter and debug drawing that the play case expects to be absent.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "audio/MusicSwitcher.h"
#include "content/StoreFittings.h"
#include "content/StoreFixture.h"
#include "customers/Way.h"
#include "customers/WayManager.h"
#include "customers/Waypoint.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Files.h"
#include "platform/physics/Collider.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/Light.h"
#include "platform/services/Application.h"
#include "platform/services/SaveStore.h"
#include "player/CheatCode.h"
#include "player/FaceToPlayerCamera.h"
#include "player/FrameCounter.h"
#include "player/LightFlicker.h"
#include "player/LightOptimize.h"
#include "player/ObjectData.h"

namespace aisle {
namespace {

using testing::StoreFixture;

constexpr float kFrame = 1.0f / 60.0f;

class StoreFittingsTest : public StoreFixture {
protected:
    // Steps the scene by a fixed time, not the wall clock, so Play(30) is always 30 x 1/60 = 0.5 s
    // of game time.
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            scene->RunFrame(kFrame);
        }
    }
};

TEST_F(StoreFittingsTest, TheRadioPlaysTheStoresMusicFromTheStartAndPausesOnUse) {
    Play(30);
    auto* radio = scene->FindFirstActive<MusicSwitcher>();
    ASSERT_NE(radio, nullptr);
    AudioSource* music = radio->MusicSource();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->Clip(), nullptr);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->Loop());
    ASSERT_NE(radio->ObjectData(), nullptr);
    EXPECT_EQ(radio->ObjectData()->UniqueName(), StoreFittings::kRadioKind);
    // Something the player's pointer can find.
    EXPECT_NE(radio->Owner().GetComponent<Collider>(), nullptr);
    // Each use toggles the music. No frame runs between these calls, so the pause and the resume
    // must both take effect within Interact itself.
    radio->Interact();
    EXPECT_TRUE(music->IsPaused());
    radio->Interact();
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(StoreFittingsTest, TheRadiosNameIsInEveryLanguage) {
    std::string error;
    const auto text = ReadWholeFile(
        std::filesystem::path(AISLE_ASSETS_DIR) / "Resources" / "LocalizationData.txt", error);
    ASSERT_TRUE(text) << error;
    const auto table = nlohmann::json::parse(*text);
    int found = 0;
    for (const auto& item : table["LocalizationItems"]) {
        if (item["Name"] != StoreFittings::kRadioKind) {
            continue;
        }
        ++found;
        EXPECT_EQ(item.size(), 13u);  // its key and twelve languages
        for (const auto& [column, value] : item.items()) {
            // A value that is not a string makes get throw, so a null or numeric column fails the
            // test just as an empty one does.
            EXPECT_FALSE(value.get<std::string>().empty()) << column;
        }
    }
    // Zero would mean the loop above checked nothing, and two would mean a duplicate key.
    EXPECT_EQ(found, 1);
}

TEST_F(StoreFittingsTest, TheLampsTheSignTheRoundAndTheKeysAreInPlace) {
    Play(2);
    EXPECT_EQ(scene->FindAllActive<LightFlicker>().size(), 1u);
    const auto porch = scene->FindAllActive<LightOptimize>();
    ASSERT_EQ(porch.size(), 1u);  // it found the player, so it stayed
    EXPECT_NE(porch[0]->Player(), nullptr);
    EXPECT_NE(porch[0]->Lightcomponent(), nullptr);
    EXPECT_EQ(scene->FindAllActive<FaceToPlayerCamera>().size(), 1u);
    EXPECT_EQ(scene->FindAllActive<CheatCode>().size(), 1u);
    EXPECT_TRUE(scene->FindAllActive<FrameCounter>().empty());  // a developer's, in the editor only

    auto* manager = scene->FindFirstActive<WayManager>();
    ASSERT_NE(manager, nullptr);
    const auto& ways = manager->Ways();
    ASSERT_EQ(ways.size(), 1u);
    Way& round = *ways[0].Get();
    EXPECT_NE(round.WayData(), nullptr);
    // With a single waypoint the wrap check below would hold trivially, since the last would also
    // be the first.
    ASSERT_GE(round.Waypoints().size(), 3u);
    // The round is numbered and closes on itself.
    Waypoint& last = *round.Waypoints().back().Get();
    EXPECT_EQ(round.GetNextWaypoint(last), round.GetFirstWaypoint());
    // Play draws none of it.
    EXPECT_TRUE(scene->Service<DebugDraw>().Lines().empty());
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 0);
}

// A plain TEST, because the editor flag has to be in place before the build and the first frame,
// whichever of them reads it. The assets, templates, texts and saves are therefore set up here by
// hand, also ahead of the build.
TEST(StoreFittingsEditor, TheEditorShowsTheFrameRateAndDrawsTheRound) {
    auto assets = std::make_shared<AssetRegistry>();
    AssetKinds::RegisterAll(*assets);
    ASSERT_TRUE(assets->LoadAll(std::filesystem::path(AISLE_ASSETS_DIR) / "Data").Ok());
    auto templates = std::make_shared<TemplateRegistry>();
    Templates::RegisterAll(*templates);
    Scene scene;
    scene.SetService(assets);
    scene.SetService(templates);
    scene.SetService(std::make_shared<TextResources>(AISLE_ASSETS_DIR));
    scene.SetService(std::make_shared<SaveStore>());  // in memory
    scene.Service<Application>().SetEditor(true);
    StoreScene::Build(scene);
    scene.RunFrame(kFrame);
    EXPECT_EQ(scene.FindAllActive<FrameCounter>().size(), 1u);
    const DebugDraw& draw = scene.Service<DebugDraw>();
    EXPECT_FALSE(draw.Lines().empty());
    EXPECT_FALSE(draw.Spheres().empty());
}

}  // namespace
}  // namespace aisle
