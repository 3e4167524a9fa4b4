#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Analytics.h"

namespace aisle {
namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("aisle-analytics-" + std::to_string(::getpid()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override { std::filesystem::remove_all(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::vector<std::string> Lines() const {
        std::ifstream stream(folder / "analytics.jsonl");
        std::vector<std::string> lines;
        for (std::string line; std::getline(stream, line);) {
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(AnalyticsTest, EachReportIsOneJsonLineAndARecord) {
    Analytics analytics(folder);
    analytics.ReportEvent("Purchase");
    analytics.ReportEvent("AdEvent", {{"AdType", std::string("Interstitial")},
                                      {"Count", 3LL},
                                      {"Balance", -1234567890123LL},
                                      {"Note", std::string("caf\xC3\xA9 \"1\"")}});
    analytics.ReportAdRevenue({.revenue = 0.0125,
                               .currency = "USD",
                               .adType = AdRevenueType::Rewarded,
                               .network = "Local",
                               .adUnitId = "unit-1",
                               .placementId = "shop",
                               .precision = "estimated"});

    const std::vector<std::string> expected = {
        R"({"event":"Purchase"})",
        R"({"event":"AdEvent","parameters":[["AdType","Interstitial"],["Count",3],)"
        R"(["Balance",-1234567890123],["Note","café \"1\""]]})",
        R"({"adRevenue":{"revenue":0.0125,"currency":"USD","adType":"Rewarded",)"
        R"("network":"Local","adUnitId":"unit-1","placementId":"shop","precision":"estimated"}})",
    };
    EXPECT_EQ(Lines(), expected);

    const auto& recorded = analytics.Recorded();
    ASSERT_EQ(recorded.size(), 3u);
    EXPECT_EQ(recorded[0].kind, AnalyticsReportKind::Event);
    EXPECT_EQ(recorded[0].name, "Purchase");
    EXPECT_TRUE(recorded[0].parameters.empty());
    ASSERT_EQ(recorded[1].parameters.size(), 4u);
    EXPECT_EQ(recorded[1].parameters[0].name, "AdType");
    EXPECT_EQ(std::get<std::string>(recorded[1].parameters[0].value), "Interstitial");
    EXPECT_EQ(recorded[1].parameters[1].name, "Count");
    EXPECT_EQ(std::get<long long>(recorded[1].parameters[1].value), 3);
    EXPECT_EQ(recorded[2].kind, AnalyticsReportKind::AdRevenue);
    ASSERT_TRUE(recorded[2].adRevenue.has_value());
    EXPECT_EQ(recorded[2].adRevenue->adType, AdRevenueType::Rewarded);
    EXPECT_EQ(recorded[2].adRevenue->revenue, 0.0125);
}

TEST_F(AnalyticsTest, ReportsAppendToAnExistingFile) {
    Analytics(folder).ReportEvent("First");
    Analytics(folder).ReportEvent("Second");
    EXPECT_EQ(Lines(), (std::vector<std::string>{R"({"event":"First"})", R"({"event":"Second"})"}));
}

TEST_F(AnalyticsTest, WhileFailingEveryReportThrowsAndNothingIsKept) {
    Analytics analytics(folder);
    analytics.SetFailing(true);
    EXPECT_THROW(analytics.ReportEvent("Purchase"), AnalyticsError);
    EXPECT_THROW(analytics.ReportEvent("AdEvent", {{"Count", 1LL}}), AnalyticsError);
    try {
        analytics.ReportAdRevenue({});
        ADD_FAILURE() << "no throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "analytics endpoint unreachable");
    }
    EXPECT_TRUE(analytics.Recorded().empty());
    EXPECT_TRUE(Lines().empty());

    analytics.SetFailing(false);
    analytics.ReportEvent("Purchase");
    EXPECT_EQ(analytics.Recorded().size(), 1u);
}

TEST_F(AnalyticsTest, AnUnwritableFileWarnsOnceAndKeepsRecording) {
    // A folder where the file should be.
    std::filesystem::create_directories(folder / "analytics.jsonl");
    Analytics analytics(folder);
    ScopedLogCapture log;
    analytics.ReportEvent("One");
    analytics.ReportEvent("Two");
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 1);
    EXPECT_EQ(analytics.Recorded().size(), 2u);
}

TEST_F(AnalyticsTest, TheDefaultServiceKeepsReportsInMemoryOnly) {
    Scene scene;
    Analytics& analytics = scene.Service<Analytics>();
    EXPECT_FALSE(analytics.File().has_value());
    analytics.ReportEvent("Purchase");
    EXPECT_EQ(analytics.Recorded().size(), 1u);
}

}  // namespace
}  // namespace aisle
