/*
 * Drives the whole shipped store without a window and checks it from outside. Each test starts
 * with the scene the fixture has built from the asset folder, and reads the log that has been
 * captured since before any of it was made, so complaints raised while building count as well. The
 * tests then look at texts, the placing of camera and lights, and ten seconds of scripted play.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/AssetKinds.h"
#include "content/PlayerRig.h"
#include "content/StoreFixture.h"
#include "content/StoreScene.h"
#include "content/Templates.h"
#include "localization/LocalizationManager.h"
#include "localization/TextLocalization.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/TextResources.h"
#include "player/Game.h"
#include "player/InputManager.h"
#include "player/ObjectData.h"

namespace aisle {
namespace {

using StoreSceneTest = testing::StoreFixture;

TEST_F(StoreSceneTest, TheStoreIsBuiltFromTheShippedDataWithoutAComplaint) {
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 0);
}

// Every label of the screen and every kind of object has its text in the shipped table.
TEST_F(StoreSceneTest, EveryTextTheStoreShowsIsInTheTable) {
    // A set, because many labels can share one key; each key is then looked up once, and the count
    // below is of different texts.
    std::set<std::string> keys;
    for (std::size_t i = 0; i < scene->RootCount(); ++i) {
        for (TextLocalization* label :
             scene->Root(i).GetComponentsInChildren<TextLocalization>(true)) {
            keys.insert(label->ItemName());
        }
    }
    for (ObjectData* kind : assets->All<ObjectData>(ObjectData::kKind)) {
        keys.insert(kind->UniqueName());
    }
    // Without a lower bound the loop below would pass on an empty set, for example if no label
    // were found.
    EXPECT_GT(keys.size(), 20u);
    for (const std::string& key : keys) {
        EXPECT_TRUE(LocalizationManager::Of(*scene).GetText(key)) << key;
    }
}

TEST_F(StoreSceneTest, HasTheManagersACameraAtEyeHeightInsideAndLights) {
    ASSERT_NE(Game::Instance(*scene), nullptr);
    ASSERT_NE(InputManager::Instance(*scene), nullptr);
    scene->RunFrame(1.0f / 60.0f);
    Camera* camera = Camera::Current(*scene);
    ASSERT_NE(camera, nullptr);
    const Vector3 eye = camera->Owner().Position();
    EXPECT_NEAR(eye.y, PlayerRig::kEyeHeight, 0.05f);
    EXPECT_LT(std::abs(eye.x), StoreScene::kHalfWidth);
    EXPECT_LT(std::abs(eye.z), StoreScene::kHalfDepth);

    int directional = 0, point = 0;
    // Whatever is not directional lands in `point`, whatever its type.
    for (Light* light : scene->FindAllActive<Light>()) {
        (light->type == Light::Type::Directional ? directional : point)++;
    }
    EXPECT_EQ(directional, 1);
    EXPECT_GE(point, 1);
    EXPECT_NE(scene->FindByName("Counter"), nullptr);
    EXPECT_GE(scene->FindAllActive<MeshRenderer>().size(), 20u);
}

TEST_F(StoreSceneTest, RunsHeadlessWithScriptedInputWithoutErrors) {
    std::string error;
    auto script = ScriptedInputBackend::Parse(
        "1 key down W\n30 key down E\n31 key up E\n60 key up W\n90 key down Escape\n", "walk",
        error);
    ASSERT_TRUE(script) << error;
    int interacts = 0;
    for (int frame = 0; frame < 600; ++frame) {
        // The script has to be polled before the frame runs, so that a key event of a frame is
        // already in the input when the scene reads it.
        script->Poll(*input);
        scene->RunFrame(1.0f / 60.0f);
        // Counts frames, not presses: E goes down at 30 and up at 31, and that must give exactly
        // one frame with an interaction.
        interacts += InputManager::Instance(*scene)->IsInteract() ? 1 : 0;
    }
    EXPECT_EQ(interacts, 1);
    // Holds only if building the scene has run no frame of its own.
    EXPECT_EQ(scene->GetClock().FrameCount(), 600);
    EXPECT_FALSE(Game::Instance(*scene)->IsCursorLocked());  // locked at start, freed by Escape
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace aisle
