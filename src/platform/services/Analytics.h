#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace aisle {

class Scene;

// The value of an event's parameter: text or a whole number.
using AnalyticsValue = std::variant<std::string, long long>;

// One named value of an event.
struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

enum class AdRevenueType { Banner, Interstitial, Rewarded, Other };

// What one shown ad earned, as the ad network reports it.
struct AdRevenueRecord {
    double revenue = 0.0;
    std::string currency;
    AdRevenueType adType = AdRevenueType::Other;
    std::string network;
    std::string adUnitId;
    std::string placementId;
    std::string precision;
};

enum class AnalyticsReportKind { Event, AdRevenue };

// One report as the recorder keeps it. An ad revenue report is named "AdRevenue" and carries its
// record; an event carries its parameters in the order given.
struct AnalyticsReport {
    AnalyticsReportKind kind = AnalyticsReportKind::Event;
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    std::optional<AdRevenueRecord> adRevenue;
};

// Thrown by every report while the service is set to fail, as the real analytics client does when
// its endpoint cannot be reached.
class AnalyticsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game's analytics: events (a level reached, a purchase) and ad revenue. This stand-in for the
// analytics client keeps every report in memory and, given a folder, appends it as one JSON line
// to "analytics.jsonl" there:
//
//   {"event":"Purchase"}
//   {"event":"AdEvent","parameters":[["AdType","Interstitial"],["Count",3]]}
//   {"adRevenue":{"revenue":0.0125,"currency":"USD","adType":"Interstitial","network":"Local",
//                 "adUnitId":"...","placementId":"...","precision":"estimated"}}
//
// Parameters are [name, value] pairs in the order given, text as JSON strings and whole numbers as
// JSON numbers; an event without parameters has no "parameters" member. adType is "Banner",
// "Interstitial", "Rewarded" or "Other".
class Analytics {
public:
    // In memory only.
    static std::shared_ptr<Analytics> MakeDefault(Scene& scene);

    Analytics() = default;
    // Also appends every report to "<folder>/analytics.jsonl"; the folder is made when missing.
    explicit Analytics(std::filesystem::path folder);

    // Each throws AnalyticsError, and records nothing, while failing. A file that cannot be
    // written is warned about once; reports are still recorded in memory.
    void ReportEvent(std::string_view name);
    void ReportEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);
    void ReportAdRevenue(const AdRevenueRecord& record);

    // Makes every report throw, for tests of the game's guard around them.
    void SetFailing(bool value) { failing = value; }
    bool IsFailing() const { return failing; }

    // The latest reports, at most kRecordLimit of them; the file keeps them all.
    static constexpr std::size_t kRecordLimit = 10000;
    const std::vector<AnalyticsReport>& Recorded() const { return recorded; }
    void ClearRecorded() { recorded.clear(); }

    // The report as its line in the file, without the line break.
    static std::string ToJsonLine(const AnalyticsReport& report);
    static std::string_view AdTypeName(AdRevenueType type);
    // The file reports go to; nullopt in memory only.
    const std::optional<std::filesystem::path>& File() const { return file; }

private:
    void Report(AnalyticsReport report);
    void Append(const std::string& line);

    std::optional<std::filesystem::path> file;
    std::vector<AnalyticsReport> recorded;
    bool failing = false;
    bool writeWarned = false;
};

}  // namespace aisle
