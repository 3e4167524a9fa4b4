#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "services/AdsFixture.h"

namespace aisle {
namespace {

// The ad timer over a network whose ads load at once: a shown ad is closed in the frame after
// it came up, so an interstitial is ready nearly all the time.
class AdsTimerTest : public testing::AdsFixture {
protected:
    AdsTimerTest() {
        AdNetwork::Settings settings = Filling();
        settings.loadDelaySeconds = 0.0f;
        network->SetSettings(settings);
    }

    // Plays the seconds and gives the game time of every Timer request made in them.
    std::vector<double> TimerRequests(float seconds) {
        std::vector<double> at;
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            const std::size_t before = CountTimerRequests();
            network->CloseShownAd();
            Frame();
            if (CountTimerRequests() > before) {
                at.push_back(scene.GetClock().Time());
            }
        }
        return at;
    }

    std::size_t CountTimerRequests() const {
        const std::vector<std::string> events = AdEvents();
        return static_cast<std::size_t>(
            std::count(events.begin(), events.end(), "Interstitial/Timer/Requested"));
    }
};

TEST_F(AdsTimerTest, WithoutActivationNoTimerAdIsEverAskedFor) {
    Build(WithoutAppStartAd(), AdsTimer::Settings{._activateOnStart = false});
    EXPECT_TRUE(TimerRequests(400.0f).empty());
    EXPECT_FALSE(timer->IsActive());
}

TEST_F(AdsTimerTest, TimerAdsComeAFullDelayApartOnTheFirstFrameTheCountdownIsOut) {
    Build(WithoutAppStartAd(), AdsTimer::Settings{._activateOnStart = true});
    // The timer starts (and counts its first frame) in the first frame.
    const std::vector<double> at = TimerRequests(370.0f);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_DOUBLE_EQ(at[0], 120.0);
    EXPECT_DOUBLE_EQ(at[1], 240.0);
    EXPECT_DOUBLE_EQ(at[2], 360.0);
    EXPECT_TRUE(log.Sink().Contains("Ads Timer Activated"));
}

TEST_F(AdsTimerTest, WhenNoAdIsReadyTheRequestWaitsForTheFirstReadyFrameThenCountsAFullDelay) {
    AdNetwork::Settings none = network->GetSettings();
    none.fillRate = 0.0f;
    network->SetSettings(none);
    Build(WithoutAppStartAd(), AdsTimer::Settings{._activateOnStart = true});
    EXPECT_TRUE(TimerRequests(420.0f).empty());  // ran out at 120 s; 300 s with no ad
    EXPECT_LT(timer->TimeLeft(), -299.0f);

    AdNetwork::Settings filling = none;
    filling.fillRate = 1.0f;
    network->SetSettings(filling);
    const std::vector<double> at = TimerRequests(130.0f);
    ASSERT_EQ(at.size(), 2u);
    // Loaded in the first frame after, seen by the timer in the next.
    EXPECT_DOUBLE_EQ(at[0], 420.5);
    EXPECT_DOUBLE_EQ(at[1], 540.5);
}

TEST_F(AdsTimerTest, WithTimerAdsOffTheCountdownStandsStill) {
    Build(AdsManager::Settings{._showAppStartAd = false, ._showTimerAd = false},
          AdsTimer::Settings{._activateOnStart = true});
    EXPECT_TRUE(TimerRequests(300.0f).empty());
    EXPECT_EQ(timer->TimeLeft(), 120.0f);
}

TEST_F(AdsTimerTest, WithTimerAdsDisabledTheCountdownMovesButAsksForNothing) {
    Build(WithoutAppStartAd(), AdsTimer::Settings{._activateOnStart = true});
    ads->SetIsTimerAdDisabled(true);
    EXPECT_TRUE(TimerRequests(300.0f).empty());
    EXPECT_LT(timer->TimeLeft(), -179.0f);
    // Allowed again, the countdown has long run out: the next frame asks.
    ads->SetIsTimerAdDisabled(false);
    EXPECT_EQ(TimerRequests(kFrame).size(), 1u);
    EXPECT_EQ(timer->TimeLeft(), 120.0f);
}

TEST_F(AdsTimerTest, DeactivatingFreezesTheCountdownAndActivatingStartsItAgain) {
    Build(WithoutAppStartAd(), AdsTimer::Settings{._activateOnStart = true});
    TimerRequests(50.0f);
    timer->Deactivate();
    const float frozen = timer->TimeLeft();
    EXPECT_TRUE(TimerRequests(200.0f).empty());
    EXPECT_EQ(timer->TimeLeft(), frozen);
    timer->Activate();
    EXPECT_EQ(timer->TimeLeft(), 120.0f);
}

TEST_F(AdsTimerTest, InsideTheEditorEachRunOutWritesTheSkipLineWithTimer) {
    InsideEditor();
    Build(AdsManager::Settings{}, AdsTimer::Settings{._activateOnStart = true});
    Seconds(250.0f);
    EXPECT_EQ(SkipLines("Timer"), 2);
    EXPECT_TRUE(analytics->Recorded().empty());
}

}  // namespace
}  // namespace aisle
