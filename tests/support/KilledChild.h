#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

namespace aisle::testing {

// Runs `work` in a forked copy of the test, which then waits to be killed outright, as a player's
// game is when the machine loses power: what `work` committed must survive, what it held must be
// let go. What must live until the kill is kept in the test's own variables, which the child
// has copies of. `whileAlive` runs in the test once the child has answered, before the kill.
// Returns the one character `work` answered with; nothing when the child could not answer.
inline std::optional<char> RunThenKill(const std::function<char()>& work,
                                       const std::function<void()>& whileAlive = {}) {
    int ready[2];
    if (::pipe(ready) != 0) {
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(ready[0]);
        const char answer = work();
        if (::write(ready[1], &answer, 1) != 1) {
            ::_exit(4);
        }
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char answer = 0;
    const bool answered = ::read(ready[0], &answer, 1) == 1;
    ::close(ready[0]);
    if (answered && whileAlive) {
        whileAlive();
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return answered ? std::optional<char>(answer) : std::nullopt;
}

}  // namespace aisle::testing
