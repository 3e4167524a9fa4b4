/*
 * Makes sure the process has a display: a non-empty DISPLAY is kept, otherwise an Xvfb child is
 * started, its number read through a pipe and DISPLAY set from it. An empty problem text stands
 * for success.
 */
#include "VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

namespace {

// Xvfb answers within a second or two; a server that has said nothing by then will not.
constexpr int kStartTimeoutMs = 10000;

}  // namespace

bool VirtualDisplay::Ensure(std::string& problem) {
    // Constructed on the first call only, so later calls repeat that outcome, failure included.
    static VirtualDisplay display;
    problem = display.problem;
    return display.problem.empty();
}

VirtualDisplay::VirtualDisplay() {
    if (const char* existing = std::getenv("DISPLAY"); existing != nullptr && *existing) {
        return;
    }
    std::array<int, 2> ready{};
    if (pipe(ready.data()) != 0) {
        problem = "no DISPLAY, and no pipe to start Xvfb with";
        return;
    }
    const std::string readyFd = std::to_string(ready[1]);
    server = fork();
    if (server == 0) {
        // Xvfb picks a free display number itself and writes it to this pipe once it accepts
        // connections.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(ready[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", readyFd.c_str(), "-screen", "0", "1280x720x24",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    // With this copy closed, a child that exits early ends the read at once instead of using up
    // the timeout.
    close(ready[1]);
    if (server < 0) {
        close(ready[0]);
        problem = "no DISPLAY, and Xvfb cannot be started (fork failed)";
        return;
    }
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    char c = 0;
    // The timeout covers the wait for each byte. Reading "99" and a newline makes DISPLAY ":99".
    while (poll(&wait, 1, kStartTimeoutMs) > 0 && read(ready[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(ready[0]);
    if (number.empty()) {
        StopServer();
        problem = "no DISPLAY, and Xvfb did not start (is it installed?)";
        return;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    StopServer();
}

void VirtualDisplay::StopServer() {
    // To kill, 0 or -1 would mean a whole group of processes. Resetting to -1 makes the
    // destructor's call harmless after a failed start.
    if (server > 0) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
        server = -1;
    }
}
