/*
 * Checks that an ad on screen keeps the pointer and keyboard from the game beneath, and that the
 * press which closes it is not also the game's. The fixture puts a HUD button and a world block at
 * the same spot and counts what reaches each, while a probe counts what the input itself reports.
 * Input is played in frame by frame through Frame, Click and ShowAd, and the counters run on
 * through a test, so the expected values are totals.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/ads/AdOverlay.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsFixtures.h"
#include "platform/pointer/PointerRouter.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/services/AdMediationManager.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIButtonControl.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"

namespace aisle {
namespace {

// What the game beneath hears of the keyboard and mouse, read where the input manager reads it.
class PressProbe : public Component {
public:
    static constexpr int kFrameOrder = -1000;
    int keyPresses = 0;
    int clicks = 0;
    // GetKeyDown and GetMouseButtonDown hold for the frame of the press alone, so a key or button
    // held over several frames is counted once.
    void OnUpdate() override {
        const Input& input = GetScene().Service<Input>();
        keyPresses += input.GetKeyDown(Key::E) ? 1 : 0;
        clicks += input.GetMouseButtonDown(MouseButton::Left) ? 1 : 0;
    }
};

// A 1920 x 1080 screen with a HUD button over its middle, a block in the world behind it, the
// ad overlay over all, and an interstitial of the local network ready to show.
class AdOverlayTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    const Vector2 middle{960.0f, 540.0f};

    // The network is built with a reference to the scene, so the scene has to be declared above
    // it.
    Scene scene;
    // With no load delay and a fill rate of 1, the ad does not depend on waiting or chance and is
    // ready after the constructor's single frame.
    std::shared_ptr<AdNetwork> network = std::make_shared<AdNetwork>(
        scene, AdNetwork::Settings{.loadDelaySeconds = 0.0f, .fillRate = 1.0f});
    std::shared_ptr<AdMediationManager> manager;
    GameObject* panel = nullptr;
    testing::ContactLog* world = nullptr;
    PressProbe* probe = nullptr;
    int hudClicks = 0;
    int closed = 0;

    AdOverlayTest() {
        scene.Service<Screen>().SetSize(1920, 1080);
        scene.SetService(network);
        // The result is not used: asking for the router is what brings it into the scene.
        scene.Service<PointerRouter>();
        GameObject& eye = scene.CreateObject("eye");
        // The camera and the block share x = 0 and y = 1, so the block lies straight ahead, at the
        // middle of the screen.
        eye.SetPosition({0.0f, 1.0f, -5.0f});
        eye.AddComponent<Camera>();
        world = &testing::AddBlock(scene, "shelf", {0.0f, 1.0f, 0.0f}, Vector3(0.5f))
                     .AddComponent<testing::ContactLog>();

        GameObject& hud = scene.CreateObject("HUD");
        hud.AddComponent<Canvas>(Canvas::RenderMode::ScreenSpace, 0);
        GameObject& button = scene.CreateObject("Button", &hud);
        // Centred on 1920 x 1080, 400 by 200 covers x from 760 to 1160 and y from 440 to 640, so a
        // click at (960, 540) lands on it.
        button.AddComponent<UIRect>(
            UIRect::Anchored(UIRect::kCenter, UIRect::kCenter, {0.0f, 0.0f}, {400.0f, 200.0f}));
        button.AddComponent<UIImage>(Color{0.5f, 0.5f, 0.5f, 1.0f});
        button.AddComponent<UIButtonControl>().AddListener([this] { ++hudClicks; });

        GameObject& overlay = scene.CreateObject("Ad Overlay");
        // Sorting order 100 against the HUD's 0 puts this canvas on top.
        overlay.AddComponent<Canvas>(Canvas::RenderMode::ScreenSpace, 100);
        panel = &scene.CreateObject("Ad Panel", &overlay);
        panel->AddComponent<UIImage>(Color{0.0f, 0.0f, 0.0f, 0.8f});
        // The panel starts hidden. AdOverlay sits on the parent object, not on the panel, so it
        // stays active and can bring the panel up.
        panel->SetActive(false);
        overlay.AddComponent<AdOverlay>(AdOverlay::Settings{.panel = Handle<GameObject>(panel)});
        probe = &scene.CreateObject("probe").AddComponent<PressProbe>();

        manager = network->BuildManager(0, {});
        manager->InterstitialClosed.Attach([this] { ++closed; });
        // One frame before any test starts, so that the components are running and the ad has
        // loaded.
        Frame();
    }

    // Plays one frame. BeginFrame comes before the script, so the presses the script makes belong
    // to the frame that RunFrame then runs. Without a script, keys and buttons stay as they were,
    // which is how a test holds a key down.
    void Frame(const std::function<void(Input&)>& script = {}) {
        Input& input = scene.Service<Input>();
        input.BeginFrame();
        if (script) {
            script(input);
        }
        scene.RunFrame(kFrame);
    }
    // A click takes two frames, the press in one and the release in the next. The position is set
    // before the press so that the press lands there.
    void Click(const Vector2& at) {
        Frame([at](Input& input) {
            input.SetMousePosition(at);
            input.PressMouseButton(MouseButton::Left);
        });
        Frame([](Input& input) { input.ReleaseMouseButton(MouseButton::Left); });
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so later failures in
    // the same test may follow from the first.
    void ShowAd() {
        ASSERT_TRUE(manager->IsReady(AdFormat::Interstitial));
        manager->Show(AdFormat::Interstitial);
        // Show is called between frames here, so a frame has to run before the overlay has the
        // panel up.
        Frame();
        ASSERT_EQ(network->ShowingAd(), AdFormat::Interstitial);
    }
};

TEST_F(AdOverlayTest, WithoutAnAdTheClickReachesTheButtonAndNoPanelShows) {
    Click(middle);
    EXPECT_EQ(hudClicks, 1);
    EXPECT_EQ(probe->clicks, 1);
    EXPECT_FALSE(panel->ActiveSelf());
}

// A button that asks for an ad: the UI reads its click after the late updates, yet the panel is
// up in that very frame's drawing, not a frame later.
TEST_F(AdOverlayTest, AnAdAskedForByAClickIsDrawnInThatFrame) {
    ASSERT_TRUE(manager->IsReady(AdFormat::Interstitial));
    // Added beside the fixture's own listener, so hudClicks still counts the click that asks for
    // the ad.
    scene.FindByName("Button")->GetComponent<UIButtonControl>()->AddListener(
        [this] { manager->Show(AdFormat::Interstitial); });
    Frame([this](Input& input) {
        input.SetMousePosition(middle);
        input.PressMouseButton(MouseButton::Left);
    });
    Frame([](Input& input) { input.ReleaseMouseButton(MouseButton::Left); });
    ASSERT_EQ(hudClicks, 1);
    ASSERT_EQ(network->ShowingAd(), AdFormat::Interstitial);
    // No frame runs between the click and this check; one more Frame() would hide a panel that
    // came up late.
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(AdOverlayTest, TheClickThatClosesTheAdReachesNeitherTheHudButtonNorTheGameBeneath) {
    ShowAd();
    EXPECT_TRUE(panel->ActiveSelf());
    // The press and the release fall in different frames, and neither may count for the button or
    // the probe, even if the ad is gone by the second.
    Click(middle);
    EXPECT_FALSE(network->ShowingAd());
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(hudClicks, 0);
    EXPECT_EQ(probe->clicks, 0);
    // The next click is the game's again.
    Click(middle);
    EXPECT_EQ(hudClicks, 1);
    EXPECT_EQ(probe->clicks, 1);
}

TEST_F(AdOverlayTest, WithTheCursorLockedTheClosingClickDoesNotPressTheWorld) {
    scene.Service<Input>().SetCursorLocked(true);
    // With the cursor locked the same click goes to the block, although the HUD button covers that
    // spot. The ad therefore has to hold back this path too, not only clicks on the UI.
    Click(middle);
    ASSERT_EQ(world->presses, 1);  // the block is at the screen's middle
    ShowAd();
    Click(middle);
    EXPECT_FALSE(network->ShowingAd());
    EXPECT_EQ(world->presses, 1);
    // The one click counted is the one made before the ad came up.
    EXPECT_EQ(probe->clicks, 1);
}

TEST_F(AdOverlayTest, AKeyClosesTheAdAndIsNotAlsoTheGamesNowOrWhileItIsHeld) {
    ShowAd();
    Frame([](Input& input) { input.PressKey(Key::E); });
    EXPECT_FALSE(network->ShowingAd());
    EXPECT_EQ(probe->keyPresses, 0);
    // A frame without a script: E has not been released, so it is still down while the ad is
    // already gone.
    Frame();
    EXPECT_FALSE(scene.Service<Input>().GetKey(Key::E));
    Frame([](Input& input) { input.ReleaseKey(Key::E); });
    // Once the key has been let go, a new press is the game's again, and it is the first the probe
    // counts.
    Frame([](Input& input) { input.PressKey(Key::E); });
    EXPECT_EQ(probe->keyPresses, 1);
}

TEST_F(AdOverlayTest, WhileTheAdShowsNothingButAPressClosesItAndNothingReachesTheGame) {
    // A key held from before the ad came up moves nothing and closes nothing.
    Frame([](Input& input) { input.PressKey(Key::W); });
    ShowAd();
    // Thirty frames are half a second. W stays down throughout and the mouse moves by 5 each
    // frame, yet both axes must read zero and the ad must stay.
    for (int i = 0; i < 30; ++i) {
        Frame([](Input& input) { input.MoveMouse({5.0f, 0.0f}); });
        EXPECT_EQ(scene.Service<Input>().GetAxisRaw("Vertical"), 0.0f);
        EXPECT_EQ(scene.Service<Input>().GetAxisRaw("Mouse X"), 0.0f);
    }
    EXPECT_EQ(network->ShowingAd(), AdFormat::Interstitial);
    EXPECT_TRUE(panel->ActiveSelf());
    // A tap closes it too.
    Frame([](Input& input) { input.BeginTouch(0, {100.0f, 100.0f}); });
    // The tap at (100, 100) is far from the HUD button and the middle of the screen, and closes
    // the ad all the same.
    EXPECT_FALSE(network->ShowingAd());
    Frame([](Input& input) { input.EndTouch(0); });
    EXPECT_EQ(hudClicks, 0);
}

}  // namespace
}  // namespace aisle
