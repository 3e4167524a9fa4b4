#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/AdMediationManager.h"
#include "platform/services/AdNetwork.h"

namespace aisle {
namespace {

// The local ad network as the game's ads manager sees it: a manager built from it, and every
// callback that manager gives, in the order given.
class AdNetworkTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.25f;

    Scene scene;
    std::shared_ptr<AdNetwork> network;
    std::shared_ptr<AdMediationManager> manager;
    std::vector<std::string> heard;
    std::vector<AdImpression> impressions;

    void Start(AdNetwork::Settings settings) {
        network = std::make_shared<AdNetwork>(scene, std::move(settings));
        scene.SetService(network);
        manager = network->BuildManager(0, {MediationOption{"FB_dp", "LDU"}});
        ASSERT_NE(manager, nullptr);
        manager->InterstitialLoaded.Attach([this] { heard.push_back("interstitial loaded"); });
        manager->InterstitialShown.Attach([this] { heard.push_back("interstitial shown"); });
        manager->InterstitialShowFailed.Attach(
            [this](const std::string& why) { heard.push_back("interstitial failed: " + why); });
        manager->InterstitialClosed.Attach([this] { heard.push_back("interstitial closed"); });
        manager->InterstitialImpression.Attach([this](const AdImpression& impression) {
            heard.push_back("interstitial impression");
            impressions.push_back(impression);
        });
        manager->RewardedShown.Attach([this] { heard.push_back("rewarded shown"); });
        manager->RewardedShowFailed.Attach(
            [this](const std::string& why) { heard.push_back("rewarded failed: " + why); });
        manager->RewardedCompleted.Attach([this] { heard.push_back("rewarded completed"); });
        manager->RewardedImpression.Attach([this](const AdImpression& impression) {
            heard.push_back("rewarded impression");
            impressions.push_back(impression);
        });
    }
    static AdNetwork::Settings Filling() {
        return AdNetwork::Settings{.loadDelaySeconds = 1.0f,
                                   .fillRate = 1.0f,
                                   .revenue = 0.5,
                                   .priceAccuracy = AdPriceAccuracy::Floor};
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.RunFrame(kFrame);
        }
    }
};

TEST_F(AdNetworkTest, AnAdIsReadyAfterItsLoadDelayAndItsLoadIsToldAtTheFramesDeliveryOnce) {
    Start(Filling());
    EXPECT_EQ(manager->Id(), "aisle-local");
    ASSERT_EQ(manager->Options().size(), 1u);
    EXPECT_EQ(manager->Options()[0].value, "LDU");
    Frames(3);
    EXPECT_FALSE(manager->IsReady(AdFormat::Interstitial));
    Frames(1);
    EXPECT_TRUE(manager->IsReady(AdFormat::Interstitial));
    EXPECT_TRUE(manager->IsReady(AdFormat::Rewarded));
    EXPECT_FALSE(manager->IsReady(AdFormat::Banner));
    Frames(8);
    EXPECT_EQ(heard, (std::vector<std::string>{"interstitial loaded"}));
}

TEST_F(AdNetworkTest, TheDefaultNetworkNeverFills) {
    scene.SetService(AdNetwork::MakeDefault(scene));
    auto built = scene.Service<AdNetwork>().BuildManager(0, {});
    ASSERT_NE(built, nullptr);
    for (int i = 0; i < 400; ++i) {
        scene.RunFrame(kFrame);
    }
    EXPECT_FALSE(built->IsReady(AdFormat::Interstitial));
    EXPECT_FALSE(built->IsReady(AdFormat::Rewarded));
}

TEST_F(AdNetworkTest, AShownInterstitialIsToldAtTheFramesDeliveryAndClosesWhenThePlayerClosesIt) {
    Start(Filling());
    Frames(4);
    heard.clear();
    manager->Show(AdFormat::Interstitial);
    EXPECT_TRUE(heard.empty());  // never inside the call
    EXPECT_EQ(network->ShowingAd(), AdFormat::Interstitial);
    EXPECT_FALSE(manager->IsReady(AdFormat::Interstitial));
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"interstitial shown", "interstitial impression"}));
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].revenue, 0.5);
    EXPECT_EQ(impressions[0].priceAccuracy, AdPriceAccuracy::Floor);
    EXPECT_EQ(impressions[0].adFormat, AdFormat::Interstitial);
    EXPECT_EQ(impressions[0].network, "Local");
    EXPECT_EQ(impressions[0].adUnitId, "local-interstitial");

    Frames(20);  // it stays until closed, and the next does not load meanwhile
    EXPECT_EQ(network->ShowingAd(), AdFormat::Interstitial);
    EXPECT_FALSE(manager->IsReady(AdFormat::Interstitial));
    network->CloseShownAd();
    EXPECT_FALSE(network->ShowingAd());
    Frames(1);
    EXPECT_EQ(heard.back(), "interstitial closed");
    Frames(3);
    EXPECT_TRUE(manager->IsReady(AdFormat::Interstitial));
}

TEST_F(AdNetworkTest, ARewardedAdCompletesWhenClosed) {
    Start(Filling());
    Frames(4);
    heard.clear();
    manager->Show(AdFormat::Rewarded);
    Frames(1);
    network->CloseShownAd();
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"rewarded shown", "rewarded impression",
                                               "rewarded completed"}));
    EXPECT_EQ(impressions.at(0).adUnitId, "local-rewarded");
}

TEST_F(AdNetworkTest, ShowsThatCannotHappenFailWithTheirReason) {
    Start(Filling());
    manager->Show(AdFormat::Interstitial);  // nothing loaded yet
    Frames(4);
    manager->Show(AdFormat::Interstitial);
    manager->Show(AdFormat::Rewarded);  // the screen is taken
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"interstitial failed: No ad is ready",
                                               "interstitial loaded", "interstitial shown",
                                               "interstitial impression",
                                               "rewarded failed: Another ad is on the screen"}));
    EXPECT_TRUE(manager->IsReady(AdFormat::Rewarded));  // a refused show spends nothing
}

TEST_F(AdNetworkTest, ANetworkSetToFailSpendsTheAdAndLoadsAnother) {
    AdNetwork::Settings failing = Filling();
    failing.failToShow = true;
    Start(failing);
    Frames(4);
    heard.clear();
    manager->Show(AdFormat::Interstitial);
    EXPECT_FALSE(network->ShowingAd());
    EXPECT_FALSE(manager->IsReady(AdFormat::Interstitial));
    Frames(4);
    EXPECT_EQ(heard, (std::vector<std::string>{"interstitial failed: The ad could not be played",
                                               "interstitial loaded"}));
    EXPECT_TRUE(impressions.empty());
}

TEST_F(AdNetworkTest, AManagerOutsideTheListIsNotBuilt) {
    AdNetwork local(scene, AdNetwork::Settings{});
    ScopedLogCapture log;
    EXPECT_EQ(local.BuildManager(1, {}), nullptr);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace aisle
