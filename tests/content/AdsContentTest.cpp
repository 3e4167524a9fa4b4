/*
 * Plays the store under two ad networks, one built from the settings of a windowed run and the
 * fixture's own, and checks when the start-up ad appears and what a key does to it. Each test
 * advances the scene in fixed steps, then compares three views of the same ad: the network's
 * state, the overlay's panel and the recorded analytics. Input goes through the scene's input
 * object, which has to begin its frame before the scene runs one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/AdsContent.h"
#include "content/StoreFixture.h"
#include "platform/ads/AdOverlay.h"
#include "platform/core/GameObject.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/Analytics.h"
#include "platform/ui/TextLabel.h"
#include "player/InputManager.h"

namespace aisle {
namespace {

// The store as a windowed run plays it, with the network that fills.
class AdsContentTest : public testing::StoreFixture {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Takes the place of the AdNetwork service the fixture set up, so it must run before the first
    // frame. The test keeps its own pointer to ask which ad is showing.
    void UseWindowedNetwork() {
        network = std::make_shared<AdNetwork>(*scene, AdsContent::NetworkSettings());
        scene->SetService(network);
    }
    void Frame() {
        input->BeginFrame();
        scene->RunFrame(kFrame);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    // Null means no active overlay exists; a hidden ad still gives a panel, but an inactive one.
    GameObject* Panel() const {
        const AdOverlay* overlay = scene->FindFirstActive<AdOverlay>();
        return overlay != nullptr ? overlay->Panel() : nullptr;
    }
    // Each event becomes "placement/step", such as "AppStart/Shown", in recorded order. A report
    // with fewer than three parameters, or with other types at 1 and 2, throws.
    std::vector<std::string> AdEvents() const {
        std::vector<std::string> events;
        for (const AnalyticsReport& report : scene->Service<Analytics>().Recorded()) {
            if (report.name == "AdEvent") {
                events.push_back(std::get<std::string>(report.parameters.at(1).value) + "/" +
                                 std::get<std::string>(report.parameters.at(2).value));
            }
        }
        return events;
    }

    std::shared_ptr<AdNetwork> network;
};

TEST_F(AdsContentTest, TheAppStartAdComesAfterTheFirstSecondsAndAKeyClosesItWithoutUsingAnything) {
    UseWindowedNetwork();
    Frames(120);  // two seconds: the store and its first hint, no ad yet
    ASSERT_NE(Panel(), nullptr);
    EXPECT_FALSE(Panel()->ActiveInHierarchy());
    EXPECT_TRUE(AdEvents().empty());

    // 120 + 150 frames make 4.5 s, half a second past the request at 4 s.
    Frames(150);  // loaded at 3 s, asked for a second later
    ASSERT_EQ(network->ShowingAd(), AdFormat::Interstitial);
    EXPECT_TRUE(Panel()->ActiveInHierarchy());
    for (const char* key : {"ad_advertisement", "ad_close_hint"}) {
        const GameObject* label = scene->FindByName(key);
        ASSERT_NE(label, nullptr) << key;
        EXPECT_FALSE(label->GetComponent<TextLabel>()->text.empty()) << key;
    }
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"AppStart/Requested", "AppStart/Shown"}));

    // Frame() is spelled out here because the key press has to fall between BeginFrame and
    // RunFrame.
    input->BeginFrame();
    input->PressKey(Key::E);
    scene->RunFrame(kFrame);
    EXPECT_FALSE(network->ShowingAd());
    EXPECT_FALSE(Panel()->ActiveInHierarchy());
    EXPECT_FALSE(InputManager::Instance(*scene)->IsInteract());
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 0);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 0);
}

TEST_F(AdsContentTest, AHeadlessRunNeverShowsAnAd) {
    // Ten seconds, well past the 4.5 s in which the windowed network has shown its ad.
    Frames(600);
    EXPECT_FALSE(scene->Service<AdNetwork>().ShowingAd());
    EXPECT_FALSE(Panel()->ActiveInHierarchy());
    EXPECT_TRUE(AdEvents().empty());
}

}  // namespace
}  // namespace aisle
