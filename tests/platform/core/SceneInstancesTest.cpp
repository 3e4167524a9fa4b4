#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace aisle {
namespace {

// Stands for a scene's one-of-a-kind manager: it registers itself as the game's managers do.
class Register : public Component {
public:
    static Register* Instance(Scene& scene) { return scene.Instances().Find<Register>("Register"); }
    void OnCreated() override { GetScene().Instances().Register<Register>(*this); }
};

TEST(SceneInstances, TwoScenesAliveAtOnceEachFindTheirOwn) {
    Scene first;
    Scene second;
    Register& mine = first.CreateObject("register").AddComponent<Register>();
    Register& theirs = second.CreateObject("register").AddComponent<Register>();
    EXPECT_EQ(Register::Instance(first), &mine);
    EXPECT_EQ(Register::Instance(second), &theirs);

    // The one made last in a scene is the one found there, and the other scene's stays its own.
    Register& later = first.CreateObject("later").AddComponent<Register>();
    EXPECT_EQ(Register::Instance(first), &later);
    EXPECT_EQ(Register::Instance(second), &theirs);
}

TEST(SceneInstances, AMissingOneIsNothingWithOneWarningNamingIt) {
    ScopedLogCapture log;
    Scene without;
    Scene with;
    with.CreateObject("register").AddComponent<Register>();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Register::Instance(without), nullptr);
    }
    EXPECT_EQ(log.Sink().Count("The scene has no Register: whatever needs one does nothing",
                               LogLevel::Warning),
              1);
    EXPECT_NE(Register::Instance(with), nullptr);
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 1);

    // A registered one that went is missing as well, and said so in its own scene.
    Scene gone;
    Register& going = gone.CreateObject("register").AddComponent<Register>();
    ASSERT_EQ(Register::Instance(gone), &going);
    gone.Destroy(going.Owner());
    gone.RunFrame(0.0f);
    EXPECT_EQ(Register::Instance(gone), nullptr);
    EXPECT_EQ(Register::Instance(gone), nullptr);
    EXPECT_EQ(log.Sink().Count("The scene has no Register", LogLevel::Warning), 2);
}

// Asks for the register as it goes, as a shelf tells the store it leaves.
class Leaver : public Component {
public:
    int found = 0;
    int* asked = nullptr;
    void OnDestroyed() override {
        ++*asked;
        found += Register::Instance(GetScene()) != nullptr ? 1 : 0;
    }
};

TEST(SceneInstances, WhatGoesWithTheEndingSceneIsNoFault) {
    ScopedLogCapture log;
    int asked = 0;
    {
        Scene scene;
        scene.CreateObject("leaver").AddComponent<Leaver>().asked = &asked;
    }
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace aisle
