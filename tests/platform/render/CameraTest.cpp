#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

namespace aisle {
namespace {

// The register's camera takes over by being switched on, and hands back by being switched off.
TEST(Camera, TheActiveCameraWithTheHighestDepthDraws) {
    Scene scene;
    EXPECT_EQ(Camera::Current(scene), nullptr);
    Camera& player = scene.CreateObject("player view").AddComponent<Camera>();
    GameObject& registerView = scene.CreateObject("register view");
    registerView.SetActive(false);
    Camera& checkout = registerView.AddComponent<Camera>();
    checkout.depth = 1;
    EXPECT_EQ(Camera::Current(scene), &player);

    registerView.SetActive(true);
    EXPECT_EQ(Camera::Current(scene), &checkout);
    registerView.SetActive(false);
    EXPECT_EQ(Camera::Current(scene), &player);

    Camera& other = scene.CreateObject("another view").AddComponent<Camera>();
    EXPECT_EQ(Camera::Current(scene), &player);  // equal depths: the one active longest
    scene.Destroy(player.Owner());
    scene.RunFrame(0.0f);
    EXPECT_EQ(Camera::Current(scene), &other);
    other.SetEnabled(false);
    EXPECT_EQ(Camera::Current(scene), nullptr);
}

}  // namespace
}  // namespace aisle
