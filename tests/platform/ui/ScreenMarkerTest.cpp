// Where a screen marker shows for an object in front of the camera, behind it, and off to its
// sides, through the camera's own matrices on the headless 1280 x 720 screen.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenMarker.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"

namespace aisle {
namespace {

constexpr float kMargin = 48.0f;

class ScreenMarkerPlace : public ::testing::Test {
protected:
    Scene scene;
    GameObject& eye = scene.CreateObject("Camera");
    Camera& camera = eye.AddComponent<Camera>();
    GameObject& marked = scene.CreateObject("Marked");
    ScreenMarker& marker = [this]() -> ScreenMarker& {
        GameObject& object = scene.CreateObject("Screen Marker", &marked);
        return object.AddComponent<ScreenMarker>();
    }();

    ScreenMarker::Placement At(const Vector3& world) {
        marked.SetPosition(world);
        const auto placed = marker.Placed();
        EXPECT_TRUE(placed.has_value());
        return placed.value_or(ScreenMarker::Placement{});
    }
    static Vector2 Screen() { return {1280.0f, 720.0f}; }
};

TEST_F(ScreenMarkerPlace, AnObjectStraightAheadIsMarkedInTheMiddleOfTheScreen) {
    const auto placed = At({0.0f, 0.0f, 5.0f});
    EXPECT_TRUE(placed.onScreen);
    EXPECT_NEAR(placed.position.x, 640.0f, 0.5f);
    EXPECT_NEAR(placed.position.y, 360.0f, 0.5f);
    EXPECT_FLOAT_EQ(placed.direction.y, -1.0f);  // pointing down at it
}

TEST_F(ScreenMarkerPlace, AnObjectAheadAndToTheRightIsMarkedRightOfTheMiddleWhereItShows) {
    const auto placed = At({1.0f, 0.5f, 5.0f});
    EXPECT_TRUE(placed.onScreen);
    EXPECT_GT(placed.position.x, 640.0f);
    EXPECT_GT(placed.position.y, 360.0f);
    EXPECT_LT(placed.position.x, 1280.0f);
}

struct OffScreenCase {
    const char* name;
    Vector3 world;
    int side;  // 0 left, 1 right, 2 bottom, 3 top
};

class ScreenMarkerOffScreen : public ScreenMarkerPlace,
                              public ::testing::WithParamInterface<OffScreenCase> {};

TEST_P(ScreenMarkerOffScreen, GoesToTheEdgeOnTheObjectsSidePointingOutTowardIt) {
    const OffScreenCase& c = GetParam();
    const auto placed = At(c.world);
    EXPECT_FALSE(placed.onScreen);
    const Vector2 screen = Screen();
    // On the edge the object lies beyond, kept the margin inside it, and within the screen.
    switch (c.side) {
        case 0:
            EXPECT_NEAR(placed.position.x, kMargin, 0.5f);
            EXPECT_LT(placed.direction.x, 0.0f);
            break;
        case 1:
            EXPECT_NEAR(placed.position.x, screen.x - kMargin, 0.5f);
            EXPECT_GT(placed.direction.x, 0.0f);
            break;
        case 2:
            EXPECT_NEAR(placed.position.y, kMargin, 0.5f);
            EXPECT_LT(placed.direction.y, 0.0f);
            break;
        default:
            EXPECT_NEAR(placed.position.y, screen.y - kMargin, 0.5f);
            EXPECT_GT(placed.direction.y, 0.0f);
            break;
    }
    EXPECT_GE(placed.position.x, kMargin - 0.5f);
    EXPECT_LE(placed.position.x, screen.x - kMargin + 0.5f);
    EXPECT_GE(placed.position.y, kMargin - 0.5f);
    EXPECT_LE(placed.position.y, screen.y - kMargin + 0.5f);
    EXPECT_NEAR(glm::length(placed.direction), 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, ScreenMarkerOffScreen,
    ::testing::Values(OffScreenCase{"far_right_ahead", {20.0f, 0.0f, 2.0f}, 1},
                      OffScreenCase{"far_left_ahead", {-20.0f, 0.0f, 2.0f}, 0},
                      OffScreenCase{"high_above_ahead", {0.0f, 30.0f, 2.0f}, 3},
                      // Behind the camera and to its right: still the right edge, not mirrored.
                      OffScreenCase{"behind_on_the_right", {3.0f, 0.0f, -5.0f}, 1},
                      OffScreenCase{"behind_on_the_left", {-3.0f, 0.0f, -5.0f}, 0},
                      // Straight behind there is no side: the bottom edge, pointing down.
                      OffScreenCase{"straight_behind", {0.0f, 0.0f, -5.0f}, 2}),
    [](const ::testing::TestParamInfo<OffScreenCase>& param) { return param.param.name; });

TEST_F(ScreenMarkerPlace, FollowsTheCameraTurningAway) {
    eye.SetRotation(EulerDegrees(0.0f, 90.0f, 0.0f));  // now looking along +x
    const auto placed = At({0.0f, 0.0f, 5.0f});        // on the camera's left
    EXPECT_FALSE(placed.onScreen);
    EXPECT_LT(placed.direction.x, 0.0f);
}

TEST_F(ScreenMarkerPlace, IsListedToDrawOnlyWhileItsObjectIsActive) {
    UISystem& ui = scene.Service<UISystem>();
    EXPECT_EQ(ui.Markers().size(), 1u);
    marker.Owner().SetActive(false);
    EXPECT_TRUE(ui.Markers().empty());
    marker.Owner().SetActive(true);
    ASSERT_EQ(ui.Markers().size(), 1u);
    EXPECT_EQ(ui.Markers()[0], &marker);
}

// A keep-out of the UI system (the hint panel) never has a mark under it: the mark for an object
// behind it goes just below it, pointing up; marks clear of it stay where they are, and a hidden
// keep-out keeps nothing out.
TEST_F(ScreenMarkerPlace, AMarkNeverSitsUnderAKeepOut) {
    GameObject& panel = scene.CreateObject("Panel");
    UIRect& rect = panel.AddComponent<UIRect>(UIRect::Layout{.anchorMin = {0, 0},
                                                             .anchorMax = {0, 0},
                                                             .pivot = {0, 0},
                                                             .anchoredPosition = {440, 560},
                                                             .sizeDelta = {400, 140}});
    scene.Service<UISystem>().AddMarkerKeepOut(rect);
    const Rect area = rect.ScreenRect();
    ASSERT_GT(area.Width(), 0.0f);
    // Straight ahead and up: it shows in the panel's middle.
    const Vector3 behindPanel{0.0f, 1.9f, 5.0f};
    const ScreenMarker::Placement raw =
        ScreenMarker::Place(camera.ProjectionMatrix(1280.0f / 720.0f) * camera.ViewMatrix(),
                            behindPanel, Screen(), kMargin);
    ASSERT_TRUE(area.Contains(raw.position));
    const auto kept = At(behindPanel);
    // The tip just below the panel; the arrow and its head reach down from it.
    EXPECT_LT(kept.position.y, area.min.y);
    EXPECT_GT(kept.position.y, area.min.y - marker.size);
    EXPECT_NEAR(kept.position.x, raw.position.x, 0.5f);
    EXPECT_EQ(kept.direction, Vector2(0.0f, 1.0f));
    // Clear of the panel: untouched.
    const auto clear = At({0.0f, 0.0f, 5.0f});
    EXPECT_NEAR(clear.position.y, 360.0f, 0.5f);
    EXPECT_EQ(clear.direction, Vector2(0.0f, -1.0f));
    panel.SetActive(false);
    EXPECT_NEAR(At(behindPanel).position.y, raw.position.y, 0.5f);
}

// Marks draw over the HUD's canvases and under an ad's overlay, whatever order they came in.
TEST(ScreenMarkerDrawOrder, MarksDrawOverTheHudAndUnderTheAdOverlay) {
    Scene scene;
    auto canvas = [&](Canvas::RenderMode mode, int order) {
        return &scene.CreateObject("Canvas").AddComponent<Canvas>(mode, order);
    };
    Canvas* world = canvas(Canvas::RenderMode::WorldSpace, 500);
    Canvas* hud = canvas(Canvas::RenderMode::ScreenSpace, 0);
    Canvas* ad = canvas(Canvas::RenderMode::ScreenSpace, 100);
    Canvas* settings = canvas(Canvas::RenderMode::ScreenSpace, ScreenMarker::kSortOrder);
    EXPECT_EQ(UISystem::FirstCanvasOverMarkers({world, hud, settings, ad}), 3u);
    EXPECT_EQ(UISystem::FirstCanvasOverMarkers({world, hud}), 2u);
    EXPECT_EQ(UISystem::FirstCanvasOverMarkers({ad}), 0u);
}

TEST(ScreenMarkerNoCamera, HasNoPlaceWithoutACamera) {
    Scene scene;
    ScreenMarker& marker = scene.CreateObject("Screen Marker").AddComponent<ScreenMarker>();
    EXPECT_FALSE(marker.Placed().has_value());
}

}  // namespace
}  // namespace aisle
