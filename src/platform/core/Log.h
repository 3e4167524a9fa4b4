#pragma once

#include <spdlog/fmt/fmt.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

enum class LogLevel { Information, Warning, Error };

// One written log line, as a test sink keeps it.
struct LogLine {
    LogLevel level;
    std::string text;
};

// Receives every line the game logs at or above the current level.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
    // A sink that keeps lines for someone to check holds them back from the terminal while it is
    // attached; what nobody checked is shown when the last such sink goes.
    virtual bool HoldsBack() const { return false; }
};

// The game's log: three levels, UTF-8 text, to the terminal, to the log file and to any sink a test
// attaches. Game code logs through here and never writes to the terminal itself.
class Log {
public:
    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Information, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view text);

    // Lines below the level are dropped everywhere, sinks included.
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    // Accepts "info", "warning" and "error"; false for anything else.
    static bool ParseLevel(std::string_view name, LogLevel& level);

    // Also writes every line to a file (appended); false when it cannot be opened.
    static bool OpenFile(const std::string& path);
    static void SetTerminalEnabled(bool enabled);

    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);

    // Outside text (a typed name, a downloaded cell, a link from the data) as one line can show
    // it: control characters, which could break, forge or hide lines, are written by their codes,
    // \xNN for C0 and DEL and \u00NN for the UTF-8 C1 controls.
    static std::string Printable(std::string_view text);
};

// A sink that keeps the lines in memory, for tests that check what was logged. Asking about a line
// (counting it, finding it, reading the lines) checks it; a warning or error nobody checked is
// written to the terminal when the last capture ends, so an unexpected one still shows.
class MemoryLogSink : public LogSink {
public:
    void Write(LogLevel level, std::string_view text) override;
    bool HoldsBack() const override { return true; }

    const std::vector<LogLine>& Lines() const;
    int Count(LogLevel level) const;
    // Lines that hold the fragment, at the level when one is given.
    int Count(std::string_view fragment, std::optional<LogLevel> level = std::nullopt) const;
    bool Contains(std::string_view fragment) const;
    // Forgets the lines; those nobody checked are shown first unless another capture holds them.
    void Clear();
    // Lines at the level that hold the fragment are checked as they come: for what a test's
    // scene is known to lack, said however often it is built.
    void Expect(std::string fragment, LogLevel level);

    // The lines at the level nobody has checked yet; asking checks none.
    std::vector<LogLine> Unchecked(LogLevel level) const;
    // Writes the unchecked warnings and errors to the terminal and forgets every line.
    void ShowUnchecked();
    // The same, unless another capture holds the lines back: it shows them when it ends.
    void ShowUncheckedUnlessHeld();

private:
    std::vector<LogLine> lines;
    std::vector<LogLine> expected;
    // Which line of the whole log each kept line is, to tell other captures it was checked.
    std::vector<std::uint64_t> numbers;
};

// Attaches a memory sink for the life of a scope.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    const MemoryLogSink& Sink() const { return *sink; }
    MemoryLogSink& Sink() { return *sink; }

private:
    std::shared_ptr<MemoryLogSink> sink;
};

}  // namespace aisle
