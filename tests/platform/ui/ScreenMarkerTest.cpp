// Where a screen marker shows for an object in front of the camera, behind it, and off to its
// sides, through the camera's own matrices on the headless 1280 x 720 screen.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/ScreenMarker.h"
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

TEST(ScreenMarkerNoCamera, HasNoPlaceWithoutACamera) {
    Scene scene;
    ScreenMarker& marker = scene.CreateObject("Screen Marker").AddComponent<ScreenMarker>();
    EXPECT_FALSE(marker.Placed().has_value());
}

}  // namespace
}  // namespace aisle
