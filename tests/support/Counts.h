#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Analytics.h"

namespace aisle::testing {

// How many times this run reported the analytics event.
inline int ReportCount(Scene& scene, std::string_view event) {
    const auto& reports = scene.Service<Analytics>().Recorded();
    return static_cast<int>(std::count_if(reports.begin(), reports.end(),
                                          [&](const auto& r) { return r.name == event; }));
}

// How many captured log lines hold the fragment, at the level when one is given.
inline int LogCount(const ScopedLogCapture& log, std::string_view fragment,
                    std::optional<LogLevel> level = std::nullopt) {
    return log.Sink().Count(fragment, level);
}

// A fixture whose scenes leave out a manager its tests do without expects the warning each scene
// gives once for it; said at another level, it still shows.
inline void ExpectLeftOut(ScopedLogCapture& log, std::string_view typeName) {
    log.Sink().Expect("The scene has no " + std::string(typeName) + ":", LogLevel::Warning);
}

// A fixture's own kind of object, which the shipped translation table does not name, logs its
// missing name when pointed at.
inline void ExpectUnnamed(ScopedLogCapture& log, std::string_view key) {
    log.Sink().Expect("Localization Item with name " + std::string(key) + " not found!",
                      LogLevel::Error);
}

}  // namespace aisle::testing
