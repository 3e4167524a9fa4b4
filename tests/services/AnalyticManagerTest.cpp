/*
 * Checks how the analytics manager turns its calls into recorded reports: names, parameter order
 * and types, and the ad revenue record. The manager sits on an object in a bare scene whose
 * analytics service keeps what it receives, and the tests read that record back. No frame is run,
 * so a report has to arrive within the call that makes it. The service can also be told to fail,
 * to show that the manager contains the failure.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Analytics.h"
#include "services/AnalyticManager.h"

namespace aisle {
namespace {

class AnalyticManagerTest : public ::testing::Test {
protected:
    Scene scene;
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    // Owned by its object in the scene, so it is valid only as long as the scene lives.
    AnalyticManager* manager = nullptr;

    void SetUp() override {
        // Comes before the manager is added, so the service is in place whenever the manager looks
        // for it.
        scene.SetService(analytics);
        manager = &scene.CreateObject("Analytics").AddComponent<AnalyticManager>();
    }

    // Copies the name and value pairs of one report into a list that compares in order. The at()
    // call throws on a missing report, which fails the test instead of reading past the end.
    std::vector<std::pair<std::string, AnalyticsValue>> Parameters(std::size_t report) const {
        std::vector<std::pair<std::string, AnalyticsValue>> list;
        for (const auto& p : analytics->Recorded().at(report).parameters) {
            list.emplace_back(p.name, p.value);
        }
        return list;
    }
};

TEST_F(AnalyticManagerTest, AFailingReportIsLoggedOnceAndTheGameGoesOn) {
    analytics->SetFailing(true);
    ScopedLogCapture log;
    manager->ReportEvent("Purchase");
    manager->ReportMyCustomAdEvent(AdFormat::Interstitial, AdPlacement::Timer,
                                   AdEventType::Requested);
    manager->ReportAdImpressionEvent(0.01, "USD", "Interstitial", "net", "unit", "", "exact");
    // One error for each of the three calls, whichever kind of report it is.
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 3);
    EXPECT_TRUE(analytics->Recorded().empty());
    analytics->SetFailing(false);
    manager->ReportEvent("Purchase");
    // Just the new report is there: the three that failed were dropped, not kept and sent again
    // once the service recovered.
    EXPECT_EQ(analytics->Recorded().size(), 1u);
}

TEST_F(AnalyticManagerTest, ParametersArriveInTheirOrderWithTheirTypes) {
    using P = std::vector<std::pair<std::string, AnalyticsValue>>;
    manager->ReportMyCustomAdEvent(AdFormat::Interstitial, AdPlacement::Timer,
                                   AdEventType::Requested);
    manager->ReportInAppPurchase("coins_100", false);
    manager->ReportTutorialFunnel("intro", true);
    // The flag picks the event name: true gave TutorialLevel_Start at index 2, and false gives
    // TutorialLevel_Complete at index 3.
    manager->ReportTutorialFunnel("intro", false);
    manager->ReportSpecialEventStepComplete("spring", 3);
    manager->ReportPlaytimeEvent(12);

    const auto& recorded = analytics->Recorded();
    ASSERT_EQ(recorded.size(), 6u);
    EXPECT_EQ(recorded[0].name, "AdEvent");
    EXPECT_EQ(Parameters(0), (P{{"AdType", std::string("Interstitial")},
                                {"Placement", std::string("Timer")},
                                {"EventType", std::string("Requested")}}));
    EXPECT_EQ(Parameters(1),
              (P{{"purchaseState", std::string("Try")}, {"productID", std::string("coins_100")}}));
    EXPECT_EQ(recorded[2].name, "TutorialLevel_Start");
    EXPECT_EQ(recorded[3].name, "TutorialLevel_Complete");
    EXPECT_EQ(Parameters(3), (P{{"LevelName", std::string("intro")}}));
    // The step goes in as the int 3 and is expected back as a long long, hence 3LL; text is
    // likewise expected as std::string.
    EXPECT_EQ(Parameters(4), (P{{"eventId", std::string("spring")}, {"stepIndex", 3LL}}));
    EXPECT_EQ(Parameters(5), (P{{"minute", 12LL}}));
}

TEST_F(AnalyticManagerTest, AdRevenueNamesMapExactlyToAdTypes) {
    // The match is exact and case-sensitive: "interstitial" in lower case falls to Other, just as
    // the unlisted "AppOpen" does.
    const std::pair<const char*, AdRevenueType> cases[] = {
        {"Banner", AdRevenueType::Banner},     {"Interstitial", AdRevenueType::Interstitial},
        {"Rewarded", AdRevenueType::Rewarded}, {"interstitial", AdRevenueType::Other},
        {"AppOpen", AdRevenueType::Other},
    };
    for (const auto& [name, type] : cases) {
        manager->ReportAdImpressionEvent(0.02, "USD", name, "network", "unit-1", "", "precise");
        // Must be an ASSERT, because the next line reads through adRevenue.
        ASSERT_TRUE(analytics->Recorded().back().adRevenue);
        EXPECT_EQ(analytics->Recorded().back().adRevenue->adType, type) << name;
    }
    // Left by the final "AppOpen" row, so the other fields are seen to arrive unchanged even when
    // the type falls to Other.
    const AdRevenueRecord& last = *analytics->Recorded().back().adRevenue;
    EXPECT_DOUBLE_EQ(last.revenue, 0.02);
    EXPECT_EQ(last.currency, "USD");
    EXPECT_EQ(last.network, "network");
    EXPECT_EQ(last.adUnitId, "unit-1");
    EXPECT_EQ(last.placementId, "");
    EXPECT_EQ(last.precision, "precise");
}

}  // namespace
}  // namespace aisle
