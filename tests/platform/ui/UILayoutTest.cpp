/*
 * Checks where UI rectangles land on a canvas, and how canvas units map to window pixels and back.
 * The fixture gives each test its own scene with a 1920 x 1080 screen and one canvas; tests hang
 * elements on that canvas or on one another and compare the resolved corners with numbers worked
 * out by hand. Coordinates grow right and up from the bottom left, so a rectangle's top right
 * corner is its max. Later tests resize the screen, and the last views a second, world-space
 * canvas through a camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"

namespace aisle {
namespace {

// Compares edge by edge with non-fatal checks, so one wrong rectangle reports every edge that is
// off.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f);
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f);
    EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f);
    EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f);
}

class UILayout : public ::testing::Test {
protected:
    UILayout() {
        scene.Service<Screen>().SetSize(1920, 1080);
        canvasObject.AddComponent<Canvas>();
    }

    GameObject& Element(const UIRect::Layout& layout, GameObject* parent = nullptr) {
        GameObject& object = scene.CreateObject("element", parent ? parent : &canvasObject);
        object.AddComponent<UIRect>(layout);
        return object;
    }

    // Must stay above canvasObject, whose initializer calls into it; both exist before the
    // constructor body adds the Canvas.
    Scene scene;
    GameObject& canvasObject = scene.CreateObject("canvas");
};

TEST_F(UILayout, AnchoredRectsSitAtTheirAnchorsThroughTheParentChain) {
    GameObject& corner = Element(
        UIRect::Anchored(UIRect::kTopRight, UIRect::kTopRight, {-20.0f, -20.0f}, {300.0f, 80.0f}));
    // The canvas's top right (1920, 1080) less 20 each way gives the max, and the 300 x 80 size is
    // taken off that.
    ExpectRect(corner.GetComponent<UIRect>()->CanvasRect(), {{1600, 980}, {1900, 1060}});

    GameObject& panel =
        Element(UIRect::Anchored(UIRect::kCenter, UIRect::kCenter, {0, 0}, {800, 600}));
    GameObject& filled =
        Element(UIRect::Stretch({.left = 10, .top = 20, .right = 30, .bottom = 40}), &panel);
    // The centred panel spans (560, 240) to (1360, 840), and each inset moves its own edge inward:
    // bottom 40 gives 280, top 20 gives 820.
    ExpectRect(filled.GetComponent<UIRect>()->CanvasRect(), {{570, 280}, {1330, 820}});

    // Anchors that span the right half of the panel, 10 units shorter than it, pivot at the top.
    GameObject& half = Element({.anchorMin = {0.5f, 0.0f},
                                .anchorMax = {1.0f, 1.0f},
                                .pivot = {0.5f, 1.0f},
                                .anchoredPosition = {0.0f, -5.0f},
                                .sizeDelta = {0.0f, -10.0f}},
                               &panel);
    // The anchors span the panel's 600 of height and the size delta makes that 590; the pivot, at
    // the top, sits at 840 - 5 = 835, so the bottom is 245.
    ExpectRect(half.GetComponent<UIRect>()->CanvasRect(), {{960, 245}, {1360, 835}});

    // A grandchild at the bottom left of that half.
    GameObject& icon = Element(
        UIRect::Anchored(UIRect::kBottomLeft, UIRect::kBottomLeft, {4, 6}, {32, 32}), &half);
    ExpectRect(icon.GetComponent<UIRect>()->CanvasRect(), {{964, 251}, {996, 283}});
}

TEST_F(UILayout, AnObjectWithoutARectCoversItsParent) {
    GameObject& panel =
        Element(UIRect::Anchored(UIRect::kBottomLeft, UIRect::kBottomLeft, {100, 50}, {400, 200}));
    GameObject& group = scene.CreateObject("group", &panel);
    GameObject& inner = Element(UIRect::Stretch({.left = 10}), &group);
    // The group passes on the panel's (100, 50) to (500, 250) unchanged, so only the left inset
    // shows, moving 100 to 110.
    ExpectRect(inner.GetComponent<UIRect>()->CanvasRect(), {{110, 50}, {500, 250}});
}

TEST_F(UILayout, ScaleGrowsARectAboutItsPivotAndItsChildrenWithIt) {
    GameObject& panel =
        Element(UIRect::Anchored(UIRect::kCenter, UIRect::kBottomLeft, {0, 0}, {100, 50}));
    panel.SetLocalScale({2.0f, 2.0f, 1.0f});
    ExpectRect(panel.GetComponent<UIRect>()->CanvasRect(), {{960, 540}, {1160, 640}});
    GameObject& child = Element(
        UIRect::Anchored(UIRect::kTopRight, UIRect::kTopRight, {-10, -10}, {20, 20}), &panel);
    // The parent's scale doubles the offset as well as the size: the max is 20 in from (1160,
    // 640), and the square is 40 wide.
    ExpectRect(child.GetComponent<UIRect>()->CanvasRect(), {{1100, 580}, {1140, 620}});
}

TEST_F(UILayout, ScreenCanvasesScaleTheirReferenceResolutionToTheWindow) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    // Match 1 follows the height and 0 the width, against 1920 x 1080. Halfway is the geometric
    // mean: double width at an unchanged height gives the square root of 2, not 1.5.
    const Case cases[] = {
        {1920, 1080, 1.0f, 1.0f},
        {1280, 720, 1.0f, 2.0f / 3.0f},
        {2560, 1080, 1.0f, 1.0f},
        {2560, 1080, 0.0f, 4.0f / 3.0f},
        {3840, 1080, 0.5f, std::sqrt(2.0f)},
        {800, 1200, 1.0f, 1200.0f / 1080.0f},
    };
    Canvas& canvas = *canvasObject.GetComponent<Canvas>();
    GameObject& corner = Element(
        UIRect::Anchored(UIRect::kTopRight, UIRect::kTopRight, {-20.0f, -20.0f}, {300.0f, 80.0f}));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        scene.Service<Screen>().SetSize(c.width, c.height);
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f);
        // The canvas's size in units changes with the match: a 2560 pixel window is 2560 units
        // wide at match 1 but 1920 at match 0.
        EXPECT_NEAR(canvas.Size().x * c.scale, static_cast<float>(c.width), 1e-2f);
        // The corner stays 20 units from the window's top right, in pixels 20 times the scale.
        const Rect screen = corner.GetComponent<UIRect>()->ScreenRect();
        EXPECT_NEAR(screen.max.x, c.width - 20.0f * c.scale, 1e-2f);
        EXPECT_NEAR(screen.max.y, c.height - 20.0f * c.scale, 1e-2f);
        EXPECT_NEAR(screen.Width(), 300.0f * c.scale, 1e-2f);
    }
}

TEST_F(UILayout, AWorldCanvasMapsBetweenScreenAndCanvasThroughTheCamera) {
    scene.Service<Screen>().SetSize(1280, 720);
    GameObject& eye = scene.CreateObject("eye");
    eye.AddComponent<Camera>();
    GameObject& display = scene.CreateObject("display");
    display.SetPosition({0.0f, 0.0f, 2.0f});
    Canvas& canvas = display.AddComponent<Canvas>(Canvas::RenderMode::WorldSpace);
    canvas.worldSize = {200.0f, 100.0f};
    // 200 x 100 units at this scale make a canvas 1 wide and 0.5 high in the world.
    canvas.worldScale = 0.005f;

    // Its centre is straight ahead, and its right edge to the right on the screen.
    const auto centre = canvas.CanvasToScreenPoint({100.0f, 50.0f});
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 640.0f, 1e-2f);
    EXPECT_NEAR(centre->y, 360.0f, 1e-2f);
    const auto right = canvas.CanvasToScreenPoint({200.0f, 50.0f});
    ASSERT_TRUE(right);
    EXPECT_GT(right->x, 640.0f);

    for (const Vector2 point : {Vector2{10.0f, 20.0f}, Vector2{150.0f, 90.0f}}) {
        const auto screen = canvas.CanvasToScreenPoint(point);
        ASSERT_TRUE(screen);
        const auto back = canvas.ScreenToCanvasPoint(*screen);
        ASSERT_TRUE(back);
        EXPECT_NEAR(back->x, point.x, 1e-2f);
        EXPECT_NEAR(back->y, point.y, 1e-2f);
    }

    // Behind the camera it is nowhere on the screen.
    display.SetPosition({0.0f, 0.0f, -2.0f});
    // Both directions must come back empty here, since projecting a point behind the camera would
    // otherwise give a mirrored but plausible screen position.
    EXPECT_FALSE(canvas.CanvasToScreenPoint({100.0f, 50.0f}));
    EXPECT_FALSE(canvas.ScreenToCanvasPoint({640.0f, 360.0f}));
}

}  // namespace
}  // namespace aisle
