/*
 * Turns events and ad revenue into one report type and sends them all through Report, which writes
 * the file line first, if there is a file, and then keeps the report in memory. A failed write
 * does not stop the report from being recorded, but the failing switch stops both. ToJsonLine
 * depends on the report alone.
 */
#include "platform/services/Analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace aisle {

std::shared_ptr<Analytics> Analytics::MakeDefault(Scene& scene) {
    (void)scene;
    return std::make_shared<Analytics>();
}

// Only the path is set here; the folder and file are created when the first report is written.
Analytics::Analytics(std::filesystem::path folder) : file(std::move(folder) / "analytics.jsonl") {}

void Analytics::ReportEvent(std::string_view name) {
    Report({.kind = AnalyticsReportKind::Event, .name = std::string(name)});
}

void Analytics::ReportEvent(std::string_view name,
                            const std::vector<AnalyticsParameter>& parameters) {
    Report(
        {.kind = AnalyticsReportKind::Event, .name = std::string(name), .parameters = parameters});
}

void Analytics::ReportAdRevenue(const AdRevenueRecord& record) {
    Report({.kind = AnalyticsReportKind::AdRevenue, .name = "AdRevenue", .adRevenue = record});
}

void Analytics::Report(AnalyticsReport report) {
    // Checked before anything else, so a report that throws leaves no trace in the file or in
    // memory.
    if (failing) {
        throw AnalyticsError("analytics endpoint unreachable");
    }
    if (file) {
        Append(ToJsonLine(report) + "\n");
    }
    // A long session must not grow without end: the oldest half goes when the record is full.
    if (recorded.size() >= kRecordLimit) {
        // At 10000 reports the oldest 5000 go, and the new one makes 5001. Dropping half at once
        // keeps the costly shift of the rest rare. References into Recorded() do not survive this.
        recorded.erase(recorded.begin(), recorded.begin() + kRecordLimit / 2);
    }
    // The report is moved from here, so its JSON line has to be made earlier.
    recorded.push_back(std::move(report));
}

// Needs `file` to be set, which Report checks. The file is opened and closed for each line, so no
// descriptor is held between reports.
void Analytics::Append(const std::string& line) {
    std::string problem;
    std::error_code ec;
    // The error code is not examined: if the folder is still missing, the open below fails and
    // supplies the reason.
    std::filesystem::create_directories(file->parent_path(), ec);
    // One write of the whole line with O_APPEND, so a line is never split or interleaved.
    const int descriptor = ::open(file->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        problem = std::strerror(errno);
    } else {
        const ssize_t written = ::write(descriptor, line.data(), line.size());
        if (written != static_cast<ssize_t>(line.size())) {
            // errno is read before close, which could overwrite it. A short write sets no errno,
            // so it gets its own text.
            problem = written < 0 ? std::strerror(errno) : "short write";
        }
        ::close(descriptor);
    }
    // The flag is never reset, so later failures are silent, though each report still tries the
    // file again.
    if (!problem.empty() && !writeWarned) {
        writeWarned = true;
        Log::Warning("Analytics cannot write {} ({}); reports are kept in memory only",
                     file->string(), problem);
    }
}

std::string_view Analytics::AdTypeName(AdRevenueType type) {
    switch (type) {
        case AdRevenueType::Banner:
            return "Banner";
        case AdRevenueType::Interstitial:
            return "Interstitial";
        case AdRevenueType::Rewarded:
            return "Rewarded";
        case AdRevenueType::Other:
            return "Other";
    }
    return "Other";
}

std::string Analytics::ToJsonLine(const AnalyticsReport& report) {
    // The ordered type keeps members in the order they are added; the plain json type would sort
    // them by name.
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    // A revenue report that carries no record falls through to the event form, under its name.
    if (report.kind == AnalyticsReportKind::AdRevenue && report.adRevenue) {
        const AdRevenueRecord& record = *report.adRevenue;
        line["adRevenue"] = {
            {"revenue", record.revenue},           {"currency", record.currency},
            {"adType", AdTypeName(record.adType)}, {"network", record.network},
            {"adUnitId", record.adUnitId},         {"placementId", record.placementId},
            {"precision", record.precision},
        };
    } else {
        line["event"] = report.name;
        if (!report.parameters.empty()) {
            nlohmann::ordered_json parameters = nlohmann::ordered_json::array();
            for (const AnalyticsParameter& parameter : report.parameters) {
                nlohmann::ordered_json value;
                // The visit keeps the stored type, so the text "3" stays a JSON string and the
                // number 3 a JSON number.
                std::visit([&value](const auto& v) { value = v; }, parameter.value);
                // Pairs in an array, rather than members of an object, keep the given order and
                // let a repeated name appear twice.
                parameters.push_back(nlohmann::ordered_json::array({parameter.name, value}));
            }
            line["parameters"] = std::move(parameters);
        }
    }
    // Text from the game is UTF-8; a stray invalid byte must not lose the report.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace aisle
