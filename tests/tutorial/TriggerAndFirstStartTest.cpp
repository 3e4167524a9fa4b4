// The zone a step watches and the first start's box: entries with and without a listener, while
// hidden, something already standing inside when the zone is shown; and the box shown only while
// the save has never recorded a start.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/SaveStore.h"
#include "tutorial/TempTutorial.h"
#include "tutorial/Trigger.h"

namespace aisle {
namespace {

// Counts how often a trigger zone raises OnEnter for crates and characters, then checks when
// TempTutorial shows its box. A zone test sets up its bodies, attaches a handler that bumps
// `entries`, runs frames and reads the count; where a body must already be inside, the zone is
// hidden first and shown only after the handler is attached. The box tests at the end share none
// of this fixture and build a scene of their own for each case.
class TriggerTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    Scene scene;
    // The lambda runs while the members initialise, so `scene` must stay declared above it and
    // `zone` below. The box is 2 high and centred at y = 1, so it spans heights 0 to 2.
    GameObject& zoneObject = [this]() -> GameObject& {
        scene.Service<PhysicsWorld>();
        GameObject& object = scene.CreateObject("Zone");
        object.SetPosition({0.0f, 1.0f, 0.0f});
        object.AddComponent<Collider>(
            Collider::Settings{.size = {2.0f, 2.0f, 2.0f}, .isTrigger = true});
        return object;
    }();
    Trigger& zone = zoneObject.AddComponent<Trigger>();
    int entries = 0;

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene.RunFrame(kFrame);
    }
    // A falling crate dropped from above into the zone.
    void DropCrate() {
        // The crate's lower face starts at 3.5 - 0.15 = 3.35, clear of the zone's top at 2, so it
        // has to cross the boundary. Under a gravity of 9.81 that 1.35 m fall takes about 0.52 s,
        // well within 60 frames.
        GameObject& crate = scene.CreateObject("Crate");
        crate.SetPosition({0.0f, 3.5f, 0.0f});
        crate.AddComponent<Collider>(Collider::Settings{.size = {0.3f, 0.3f, 0.3f}});
        crate.AddComponent<Rigidbody>();
    }
    GameObject& Character(const Vector3& at) {
        GameObject& player = scene.CreateObject("Player");
        player.SetPosition(at);
        player.AddComponent<CharacterController>(
            CharacterController::Settings{.radius = 0.3f, .height = 1.8f});
        return player;
    }
};

TEST_F(TriggerTest, AnEntryWithNoListenerRaisesNothingAndBreaksNothing) {
    DropCrate();
    Frames(60);
    // There is no count to compare here: the test passes by getting through the crate's fall
    // without a crash.
    SUCCEED();
}

TEST_F(TriggerTest, EveryEntryRaisesOnEnterOnceWhileShown) {
    zone.OnEnter.Attach([this] { ++entries; });
    DropCrate();
    Frames(60);
    // Exactly one: the frames the crate spends inside the zone must not add to the count, nor may
    // its leaving.
    EXPECT_EQ(entries, 1);
}

TEST_F(TriggerTest, EntriesWhileHiddenRaiseNothing) {
    zone.OnEnter.Attach([this] { ++entries; });
    zone.Hide();
    EXPECT_FALSE(zoneObject.ActiveSelf());
    DropCrate();
    Frames(60);
    EXPECT_EQ(entries, 0);
}

TEST_F(TriggerTest, APlayerAlreadyStandingInsideWhenShownCountsOnceAsComingIn) {
    zone.Hide();
    Character({0.0f, 0.0f, 0.0f});
    Frames(5);
    zone.OnEnter.Attach([this] { ++entries; });
    zone.Show();
    // Half a second, so that an entry raised again on each frame would show up as a count above
    // one.
    Frames(30);
    EXPECT_EQ(entries, 1);
}

TEST_F(TriggerTest, ACrateAtRestInsideWhenShownCountsOnceAsComingIn) {
    zone.Hide();
    // Without a floor the crate would fall on through and be gone before the zone is shown.
    GameObject& floor = scene.CreateObject("Floor");
    floor.SetLocalScale({10.0f, 0.2f, 10.0f});
    floor.AddComponent<Collider>();
    DropCrate();
    Frames(300);  // it lands and comes to rest
    zone.OnEnter.Attach([this] { ++entries; });
    zone.Show();
    Frames(30);
    EXPECT_EQ(entries, 1);
}

// The floor has a collider but neither a Rigidbody nor a CharacterController, unlike the bodies
// that count. It is centred on the zone's lower face at y = 0, so its upper half reaches inside
// and the zero does not come from a lack of overlap.
TEST_F(TriggerTest, TheFloorUnderTheZoneIsNothingComingIn) {
    zone.Hide();
    GameObject& floor = scene.CreateObject("Floor");
    floor.SetLocalScale({10.0f, 0.2f, 10.0f});
    floor.SetPosition({0.0f, 0.0f, 0.0f});
    floor.AddComponent<Collider>();
    Frames(2);
    zone.OnEnter.Attach([this] { ++entries; });
    zone.Show();
    Frames(30);
    EXPECT_EQ(entries, 0);
}

// `storedValue` matters only when `keyStored` is true; otherwise nothing is written under the key.
struct FirstStartCase {
    const char* name;
    bool keyStored;
    bool storedValue;
    bool boxShown;
};

class TempTutorialTest : public ::testing::TestWithParam<FirstStartCase> {};

TEST_P(TempTutorialTest, ShowsTheBoxOnlyWithoutARecordedStartAndRecordsIt) {
    const FirstStartCase& c = GetParam();
    // Declared before the scene so that it outlives it.
    ScopedLogCapture log;
    Scene scene;
    scene.SetService(std::make_shared<SaveStore>());  // in memory
    SaveStore& save = scene.Service<SaveStore>();
    save.SaveFloat("money", 50.0f);  // the box follows its own key, not the balance
    if (c.keyStored) {
        save.SaveBool(TempTutorial::kFirstStartKey, c.storedValue);
    }
    GameObject& box = scene.CreateObject("Box");
    scene.CreateObject("TempTutorial").AddComponent<TempTutorial>(Handle<GameObject>(box));
    scene.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(box.ActiveSelf(), c.boxShown);
    // The key must read true in all three cases, so a stored false is overwritten too.
    EXPECT_EQ(save.LoadBool(TempTutorial::kFirstStartKey), std::optional<bool>(true));
    // A shown box would be the store's to keep; this scene has no store to tell.
    EXPECT_EQ(log.Sink().Count("The scene has no Supermarket", LogLevel::Warning),
              c.boxShown ? 1 : 0);
}

// The started_false case shows that the key's presence decides, not its value: a stored false
// still keeps the box hidden.
INSTANTIATE_TEST_SUITE_P(Saves, TempTutorialTest,
                         ::testing::Values(FirstStartCase{"never_started", false, false, true},
                                           FirstStartCase{"started_true", true, true, false},
                                           FirstStartCase{"started_false", true, false, false}),
                         [](const ::testing::TestParamInfo<FirstStartCase>& param) {
                             // The name becomes the test's suffix, so it must be unique and hold
                             // only letters, digits and underscores.
                             return param.param.name;
                         });

}  // namespace
}  // namespace aisle
