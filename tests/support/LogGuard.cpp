// Fails a test in which the game logged an error that no test checked: a refusal a test expects
// is captured and asserted there, so an error left over is a fault the run would otherwise only
// print. Unchecked warnings are shown, not failed on.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Log.h"

namespace aisle::testing {
namespace {

class LogGuard : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        capture = std::make_unique<ScopedLogCapture>();
    }

    // Runs before the result is printed and after the fixture is gone, while the test still
    // takes failures.
    void OnTestEnd(const ::testing::TestInfo&) override {
        for (const LogLine& line : capture->Sink().Unchecked(LogLevel::Error)) {
            ADD_FAILURE() << "an error nobody checked was logged: " << line.text;
        }
        capture.reset();
    }

private:
    std::unique_ptr<ScopedLogCapture> capture;
};

const bool kRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new LogGuard);
    return true;
}();

}  // namespace
}  // namespace aisle::testing
