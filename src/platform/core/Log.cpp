/*
 * Sends each log line to the terminal, an optional file and the attached sinks, all kept in one
 * shared state. A line that passes the level gets a running number, and memory sinks store that
 * number beside their copy. Checking a line in one capture records its number in the shared set,
 * so nested captures agree on what has been checked. While a capture is attached the terminal
 * stays quiet; when the last one ends, its unchecked warnings and errors are printed. The state
 * has no lock of its own.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <unordered_set>

namespace aisle {
namespace {

struct LogState {
    LogLevel level = LogLevel::Information;
    bool terminal = true;
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    std::vector<std::shared_ptr<LogSink>> sinks;
    // How many lines were written, and which of those kept by captures a test has checked.
    std::uint64_t written = 0;
    // Holds line numbers rather than text, so two lines with the same words are checked
    // separately.
    std::unordered_set<std::uint64_t> checked;

    LogState() {
        console = std::make_shared<spdlog::logger>(
            "aisle", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        console->set_pattern("%^[%l]%$ %v");
        // Lets everything through, which leaves Log::Write as the one place that filters by level.
        console->set_level(spdlog::level::trace);
    }
};

// Built on first use, so logging works even from the constructor of another static object.
LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Information:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

// Whether an attached capture other than `except` holds the lines back from the terminal.
bool AnyHoldsBack(const LogState& state, const LogSink* except = nullptr) {
    return std::any_of(state.sinks.begin(), state.sinks.end(), [except](const auto& sink) {
        return sink.get() != except && sink->HoldsBack();
    });
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    // Relies on the enum running from least to most severe. A dropped line gets no number either.
    if (level < state.level) {
        return;
    }
    // Must come before the sinks are called: each memory sink reads this count as the number of
    // the line it is given.
    ++state.written;
    // Captures hold lines back from the terminal only; the file below still gets them at once.
    if (state.terminal && !AnyHoldsBack(state)) {
        state.console->log(ToSpdlog(level), text);
    }
    if (state.file) {
        state.file->log(ToSpdlog(level), text);
        // Flushing after each line keeps the last lines before a crash from being lost in the
        // buffer.
        state.file->flush();
    }
    // A sink may detach itself while being written to.
    auto sinks = state.sinks;
    for (const auto& sink : sinks) {
        sink->Write(level, text);
    }
}

void Log::SetLevel(LogLevel level) {
    State().level = level;
}

LogLevel Log::Level() {
    return State().level;
}

// `level` is left as it was when the name is not known. Names are matched exactly, lower case
// only.
bool Log::ParseLevel(std::string_view name, LogLevel& level) {
    if (name == "info") {
        level = LogLevel::Information;
    } else if (name == "warning") {
        level = LogLevel::Warning;
    } else if (name == "error") {
        level = LogLevel::Error;
    } else {
        return false;
    }
    return true;
}

// The sink opens the file in its constructor and throws on failure, before the state is touched,
// so a file opened earlier stays in use. A later success replaces it.
bool Log::OpenFile(const std::string& path) {
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path);
        auto logger = std::make_shared<spdlog::logger>("aisle-file", sink);
        logger->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
        logger->set_level(spdlog::level::trace);
        State().file = logger;
        return true;
    } catch (const spdlog::spdlog_ex&) {
        return false;
    }
}

void Log::SetTerminalEnabled(bool enabled) {
    State().terminal = enabled;
}

std::string Log::Printable(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The last byte has no follower; 0 stands in for it and cannot match the C1 range.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (byte < 0x20 || byte == 0x7F) {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xF];
        } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
            shown += "\\u00";
            shown += kHex[next >> 4];
            shown += kHex[next & 0xF];
            ++i;
        } else {
            shown += text[i];
        }
    }
    return shown;
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    State().sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

// `lines` and `numbers` grow together, so one index serves both; they must also be cleared
// together.
void MemoryLogSink::Write(LogLevel level, std::string_view text) {
    lines.push_back({level, std::string(text)});
    numbers.push_back(State().written);
    for (const LogLine& known : expected) {
        if (known.level == level && text.find(known.text) != std::string_view::npos) {
            State().checked.insert(numbers.back());
        }
    }
}

// Applies only to lines that arrive after this call, and stays in force after Clear.
void MemoryLogSink::Expect(std::string fragment, LogLevel level) {
    expected.push_back({level, std::move(fragment)});
}

// Handing out the whole list counts as checking every line in it, even if the caller looks at only
// one.
const std::vector<LogLine>& MemoryLogSink::Lines() const {
    State().checked.insert(numbers.begin(), numbers.end());
    return lines;
}

int MemoryLogSink::Count(LogLevel level) const {
    return Count("", level);
}

int MemoryLogSink::Count(std::string_view fragment, std::optional<LogLevel> level) const {
    int count = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if ((!level || lines[i].level == *level) &&
            lines[i].text.find(fragment) != std::string::npos) {
            State().checked.insert(numbers[i]);
            ++count;
        }
    }
    return count;
}

bool MemoryLogSink::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

// When another capture is attached nothing is printed here, as that one still has its copies of
// the lines it received.
void MemoryLogSink::Clear() {
    ShowUncheckedUnlessHeld();
    lines.clear();
    numbers.clear();
}

std::vector<LogLine> MemoryLogSink::Unchecked(LogLevel level) const {
    std::vector<LogLine> found;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].level == level && !State().checked.contains(numbers[i])) {
            found.push_back(lines[i]);
        }
    }
    return found;
}

void MemoryLogSink::ShowUncheckedUnlessHeld() {
    // An enclosing capture holds the same lines and shows what is still unchecked when it ends.
    if (!AnyHoldsBack(State(), this)) {
        ShowUnchecked();
        // No other capture is left that could ask about these numbers, so the set can start afresh
        // instead of growing for the whole run.
        State().checked.clear();
    }
}

void MemoryLogSink::ShowUnchecked() {
    LogState& state = State();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (state.terminal && lines[i].level != LogLevel::Information &&
            !state.checked.contains(numbers[i])) {
            // Goes straight to the console logger, because Log::Write would number the line again
            // and repeat it in the file and the sinks. Information lines are dropped silently, and
            // with the terminal off all lines are forgotten unseen.
            state.console->log(ToSpdlog(lines[i].level), lines[i].text);
        }
    }
    lines.clear();
    numbers.clear();
}

ScopedLogCapture::ScopedLogCapture() : sink(std::make_shared<MemoryLogSink>()) {
    Log::AddSink(sink);
}

// The log's reference goes first, but the member still keeps the sink alive for the final
// printing.
ScopedLogCapture::~ScopedLogCapture() {
    Log::RemoveSink(sink);
    sink->ShowUncheckedUnlessHeld();
}

}  // namespace aisle
