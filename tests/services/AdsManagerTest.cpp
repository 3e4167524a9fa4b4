/*
 * Drives the ad manager frame by frame against a local ad network and checks what is requested,
 * what reaches the screen, who is called back and what is reported. A typical test picks the
 * network settings, builds the manager, waits for the first load, then makes requests and closes
 * ads by hand. What the network does with an ad is looked for after a frame has run, so the order
 * of requests, frames and closes matters. Ad events are compared as format/placement/step strings
 * in the order they were recorded, while skipped ads are counted as log lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "services/AdsFixture.h"

namespace aisle {
namespace {

using Events = std::vector<std::string>;

class AdsManagerTest : public testing::AdsFixture {};

TEST_F(AdsManagerTest, InsideTheEditorARequestIsOnlyALogLineAndTheRequesterGoesOn) {
    InsideEditor();
    Build();
    int loaded = 0;
    ads->AdsLoadedEvent.Attach([&] { ++loaded; });
    Frame();
    // In the editor a single frame is enough to count as loaded, with no UntilLoaded(). With ads
    // merely skipped, as in the next test, the flag waits for a real load.
    EXPECT_TRUE(ads->IsLoaded());
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(ads->ReadyToShowInterstitial());

    // Starts null and is filled in by Requester() while the request is made, so its count may be
    // read only after that call.
    testing::CountingRequester* requester = nullptr;
    ads->ShowInterstitial(AdPlacement::Purchase, Requester(requester));
    EXPECT_EQ(requester->calls, 1);
    EXPECT_EQ(SkipLines("Purchase"), 1);
    Seconds(10.0f);
    // No network was started: nothing loads, nothing shows, nothing is reported, and no
    // app-start ad is ever asked for.
    EXPECT_FALSE(network->ShowingAd());
    EXPECT_TRUE(analytics->Recorded().empty());
    EXPECT_EQ(SkipLines("AppStart"), 0);
    EXPECT_EQ(loaded, 1);
}

TEST_F(AdsManagerTest, WithAdsSkippedTheNetworkStillStartsAndEveryRequestIsOnlyALogLine) {
    Build(AdsManager::Settings{._SKIPADS = true});
    int loaded = 0;
    ads->AdsLoadedEvent.Attach([&] { ++loaded; });
    Frame();
    EXPECT_FALSE(ads->IsLoaded());  // only once the first interstitial loads
    UntilLoaded();
    EXPECT_EQ(loaded, 1);
    // The app-start request falls due a second after the load. Waiting 1.5 s passes that point,
    // and the request ends as one log line.
    Seconds(1.5f);
    EXPECT_EQ(SkipLines("AppStart"), 1);

    testing::CountingRequester* requester = nullptr;
    ads->ShowInterstitial(AdPlacement::ComputerPanelClose, Requester(requester));
    EXPECT_EQ(requester->calls, 1);
    EXPECT_EQ(SkipLines("ComputerPanelClose"), 1);
    Frame();
    // An interstitial has loaded by now and still must not come up, so it is the skip setting that
    // holds it back and not an empty network.
    EXPECT_FALSE(network->ShowingAd());
    EXPECT_TRUE(analytics->Recorded().empty());
}

TEST_F(AdsManagerTest, ARequestWithNoAdReadyRaisesNotReadyReportsItAndLetsTheRequesterGoOn) {
    network->SetSettings(AdNetwork::Settings{});  // never fills
    Build();
    Seconds(10.0f);
    int notReady = 0;
    // Attached only after the ten idle seconds, so the count belongs to the one request below.
    ads->AdNotReady.Attach([&] { ++notReady; });
    testing::CountingRequester* requester = nullptr;
    ads->ShowInterstitial(AdPlacement::Purchase, Requester(requester));
    EXPECT_EQ(notReady, 1);
    EXPECT_EQ(requester->calls, 1);
    EXPECT_EQ(AdEvents(), (Events{"Interstitial/Purchase/Requested"}));
    // The requester has already been called; more time must not call it again.
    Seconds(10.0f);
    EXPECT_EQ(requester->calls, 1);
    EXPECT_FALSE(ads->IsLoaded());
    EXPECT_EQ(AdEvents().size(), 1u);  // and no app-start ad without a load
}

TEST_F(AdsManagerTest, ARequestBeforeTheManagerHasStartedFindsNoAd) {
    Build();
    int notReady = 0;
    ads->AdNotReady.Attach([&] { ++notReady; });
    testing::CountingRequester* requester = nullptr;
    ads->ShowInterstitial(AdPlacement::Purchase, Requester(requester));
    // No frame has run since Build(), so the manager has not started. The request is still
    // answered inside the call: a requester that waits for its turn to go on would otherwise be
    // left hanging.
    EXPECT_FALSE(ads->ReadyToShowInterstitial());
    EXPECT_EQ(notReady, 1);
    EXPECT_EQ(requester->calls, 1);
    EXPECT_EQ(AdEvents(), (Events{"Interstitial/Purchase/Requested"}));
}

TEST_F(AdsManagerTest, TheAppStartAdComesOnceASecondAfterTheFirstLoad) {
    Build();
    UntilLoaded();
    EXPECT_TRUE(AdEvents().empty());
    // 0.75 s after the load is still inside the one-second wait; the further 0.5 s makes 1.25 s
    // and passes it.
    Seconds(0.75f);
    EXPECT_TRUE(AdEvents().empty());
    Seconds(0.5f);
    EXPECT_EQ(AdEvents(),
              (Events{"Interstitial/AppStart/Requested", "Interstitial/AppStart/Shown"}));
    // ShowingAd() compares equal to the format on the screen and tests false when there is none.
    EXPECT_EQ(network->ShowingAd(), AdFormat::Interstitial);
    network->CloseShownAd();
    Seconds(20.0f);  // more loads, no second app-start ad
    EXPECT_EQ(AdEvents().size(), 2u);
}

TEST_F(AdsManagerTest, NoAppStartAdWhenContentTurnsItOff) {
    Build(WithoutAppStartAd());
    UntilLoaded();
    // Five times the app-start wait, so an ad that was only late would be caught too.
    Seconds(5.0f);
    EXPECT_TRUE(AdEvents().empty());
    EXPECT_FALSE(network->ShowingAd());
}

TEST_F(AdsManagerTest, ASecondLoadNeverAsksForASecondAppStartAdEvenWhenTheFirstFoundNone) {
    Build();
    UntilLoaded();
    // A sale takes the loaded ad before the app-start wait is over, so the app-start request
    // finds the sale's ad on the screen and no other.
    ads->ShowInterstitial(AdPlacement::Purchase, nullptr);
    Seconds(1.5f);
    network->CloseShownAd();
    Seconds(10.0f);  // the next ad loads
    // Shows that a second load really took place. Without it, the lack of a second AppStart
    // request below would prove nothing.
    EXPECT_TRUE(ads->ReadyToShowInterstitial());
    EXPECT_EQ(AdEvents(), (Events{"Interstitial/Purchase/Requested", "Interstitial/Purchase/Shown",
                                  "Interstitial/AppStart/Requested"}));
}

TEST_F(AdsManagerTest, ShownCarriesThePlacementOfTheRequestThatWasShown) {
    Build(WithoutAppStartAd());
    UntilLoaded();
    testing::CountingRequester* timerRequester = nullptr;
    testing::CountingRequester* saleRequester = nullptr;
    ads->ShowInterstitial(AdPlacement::Timer, Requester(timerRequester));
    // Before the network has told anyone the Timer ad is up, a sale asks for one too.
    ads->ShowInterstitial(AdPlacement::Purchase, Requester(saleRequester));
    EXPECT_EQ(saleRequester->calls, 1);  // none to show it: it goes on at once
    Frame();
    // The Timer ad's Shown arrives after the sale's request. If the manager kept just the latest
    // placement, the last entry would read Interstitial/Purchase/Shown.
    EXPECT_EQ(AdEvents(), (Events{"Interstitial/Timer/Requested", "Interstitial/Purchase/Requested",
                                  "Interstitial/Timer/Shown"}));
    EXPECT_EQ(timerRequester->calls, 0);  // still on the screen
    network->CloseShownAd();
    Frame();
    EXPECT_EQ(timerRequester->calls, 1);
    EXPECT_EQ(saleRequester->calls, 1);
    Seconds(10.0f);
    EXPECT_EQ(timerRequester->calls, 1);
}

TEST_F(AdsManagerTest, AnAdThatFailsToShowLetsItsRequesterGoOnOnceAndReportsNoShow) {
    Build(WithoutAppStartAd());
    UntilLoaded();
    // Changed after the load, so the ad already waiting is the one that fails: the failure belongs
    // to showing, not to loading.
    AdNetwork::Settings failing = Filling();
    failing.failToShow = true;
    network->SetSettings(failing);
    testing::CountingRequester* requester = nullptr;
    ads->ShowInterstitial(AdPlacement::ComputerPanelClose, Requester(requester));
    // The failure is not told inside the call. It reaches the requester in the next frame, unlike
    // a request that finds no ad, which is answered at once.
    EXPECT_EQ(requester->calls, 0);
    Frame();
    EXPECT_EQ(requester->calls, 1);
    EXPECT_FALSE(network->ShowingAd());
    EXPECT_EQ(AdEvents(), (Events{"Interstitial/ComputerPanelClose/Requested"}));
    EXPECT_TRUE(Revenue().empty());
    // The next ad loads and shows.
    network->SetSettings(Filling());
    Seconds(4.0f);
    ads->ShowInterstitial(AdPlacement::Purchase, nullptr);
    Frame();
    EXPECT_EQ(AdEvents().back(), "Interstitial/Purchase/Shown");
    EXPECT_EQ(requester->calls, 1);
}

TEST_F(AdsManagerTest, ARewardedAdTellsItsRequesterOnlyWhenWatchedAndKeepsTheInterstitialsOwn) {
    Build(WithoutAppStartAd());
    UntilLoaded();
    testing::CountingRequester* interstitialRequester = nullptr;
    testing::CountingRequester* rewardedRequester = nullptr;
    testing::CountingRequester* lateRequester = nullptr;
    ads->ShowInterstitial(AdPlacement::Purchase, Requester(interstitialRequester));
    Frame();
    // A rewarded request while the interstitial is up: the screen is taken, no reward.
    ads->ShowRewardedVideo(Requester(lateRequester), AdPlacement::Undefined);
    Frame();
    // This closes the interstitial, as the rewarded request put nothing on the screen. The close
    // must go to the interstitial's requester and must not pay out the late rewarded one.
    network->CloseShownAd();
    Frame();
    EXPECT_EQ(interstitialRequester->calls, 1);
    EXPECT_EQ(lateRequester->calls, 0);

    ads->ShowRewardedVideo(Requester(rewardedRequester), AdPlacement::Timer);
    Frame();
    // Coming up on the screen earns nothing; the reward waits for the close.
    EXPECT_EQ(rewardedRequester->calls, 0);
    network->CloseShownAd();  // watched to the end
    Frame();
    EXPECT_EQ(rewardedRequester->calls, 1);
    EXPECT_EQ(interstitialRequester->calls, 1);
    EXPECT_EQ(lateRequester->calls, 0);
    EXPECT_EQ(AdEvents(), (Events{"Interstitial/Purchase/Requested", "Interstitial/Purchase/Shown",
                                  "Rewarded/Undefined/Requested", "Rewarded/Timer/Requested",
                                  "Rewarded/Timer/Shown"}));
}

TEST_F(AdsManagerTest, ARewardedAdThatFailsToShowGivesNoReward) {
    Build(WithoutAppStartAd());
    UntilLoaded();
    AdNetwork::Settings failing = Filling();
    failing.failToShow = true;
    network->SetSettings(failing);
    testing::CountingRequester* requester = nullptr;
    ads->ShowRewardedVideo(Requester(requester), AdPlacement::Timer);
    // An interstitial's requester is called after a failed show so that it can go on. Here the
    // call is the reward itself, so it must stay away however long the wait.
    Seconds(5.0f);
    EXPECT_EQ(requester->calls, 0);
    EXPECT_EQ(AdEvents(), (Events{"Rewarded/Timer/Requested"}));
}

// A price accuracy and what is expected of it. The precision is compared only when reported is
// true, so the Undisclosed row's text is never read.
struct RevenueCase {
    AdPriceAccuracy accuracy;
    bool reported;
    const char* precision;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RevenueCase. Without it a failing case would print as raw bytes.
void PrintTo(const RevenueCase& c, std::ostream* os) {
    *os << AdPriceAccuracyName(c.accuracy);
}

class AdsRevenueTest : public testing::AdsFixture,
                       public ::testing::WithParamInterface<RevenueCase> {};

TEST_P(AdsRevenueTest, AnImpressionReportsItsRevenueOnlyWhenItsPriceIsDisclosed) {
    // Set before Build(), so that the first ad to load already carries this price and accuracy.
    AdNetwork::Settings settings = Filling();
    settings.priceAccuracy = GetParam().accuracy;
    settings.revenue = 0.0375;
    network->SetSettings(settings);
    Build(WithoutAppStartAd());
    UntilLoaded();
    ads->ShowInterstitial(AdPlacement::Purchase, nullptr);
    Frame();
    network->CloseShownAd();
    Seconds(4.0f);
    ads->ShowRewardedVideo(nullptr, AdPlacement::Timer);
    Frame();
    // Both ads have been requested whatever the accuracy, one of each format, so two records are
    // due in the order of the requests, or none at all.
    const std::vector<AdRevenueRecord> records = Revenue();
    if (!GetParam().reported) {
        EXPECT_TRUE(records.empty());
        return;
    }
    // Stops the test here on a wrong count, since the lines below index both records.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].adType, AdRevenueType::Interstitial);
    EXPECT_EQ(records[1].adType, AdRevenueType::Rewarded);
    for (const AdRevenueRecord& record : records) {
        EXPECT_DOUBLE_EQ(record.revenue, 0.0375);
        EXPECT_EQ(record.currency, "USD");
        EXPECT_EQ(record.network, "Local");
        EXPECT_EQ(record.placementId, "");
        EXPECT_EQ(record.precision, GetParam().precision);
    }
    EXPECT_EQ(records[0].adUnitId, "local-interstitial");
    EXPECT_EQ(records[1].adUnitId, "local-rewarded");
}

INSTANTIATE_TEST_SUITE_P(Accuracies, AdsRevenueTest,
                         ::testing::Values(RevenueCase{AdPriceAccuracy::Undisclosed, false, ""},
                                           RevenueCase{AdPriceAccuracy::Floor, true, "Floor"},
                                           RevenueCase{AdPriceAccuracy::Bid, true, "Bid"}),
                         [](const ::testing::TestParamInfo<RevenueCase>& param) {
                             // The returned text becomes the last part of the test's name, so it
                             // must be unique among the cases and hold only letters, digits and
                             // underscores.
                             return std::string(AdPriceAccuracyName(param.param.accuracy));
                         });

TEST_F(AdsManagerTest, ATimerDelayOfNothingOrLessIsTheDefaultWithAWarning) {
    // NaN needs its own case: every ordered comparison with it is false, so a plain "delay <= 0"
    // check would let it through.
    for (float delay : {0.0f, -30.0f, std::nanf("")}) {
        SCOPED_TRACE(delay);
        // Cleared for each value, so the count of one warning belongs to this manager alone.
        log.Sink().Clear();
        // Built on the stack with no scene and no frame, so the delay must be settled by the
        // constructor.
        AdsManager made(AdsManager::Settings{._timerAdShowDelaySec = delay});
        EXPECT_EQ(made.TimerAdDelay(), AdsManager::kDefaultTimerAdDelay);
        EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 1);
    }
    log.Sink().Clear();
    AdsManager made(AdsManager::Settings{._timerAdShowDelaySec = 45.0f});
    EXPECT_EQ(made.TimerAdDelay(), 45.0f);
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 0);
}

TEST_F(AdsManagerTest, OnlyTheRegisteredManagerStartsTheNetwork) {
    Build(WithoutAppStartAd());
    // Kept because the second Build() points ads at the new manager.
    AdsManager* first = ads;
    Build(WithoutAppStartAd());  // a second one registers over the first
    UntilLoaded();
    // The same frames that loaded an ad for the second manager have left the first with nothing.
    EXPECT_FALSE(first->ReadyToShowInterstitial());
    EXPECT_FALSE(first->IsLoaded());
    EXPECT_EQ(AdsManager::Instance(ads->GetScene()), ads);
}

}  // namespace
}  // namespace aisle
