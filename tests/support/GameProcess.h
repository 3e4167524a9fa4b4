#pragma once

// The game run as a player runs it, in its own process: headless, with scripted input and a save
// folder, so a scenario test plays the very file a developer plays by hand and can kill the run
// at any moment.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace aisle::testing {

class GameProcess {
public:
    // Starts `aisle --headless --save-dir DIR` with the extra arguments; the game's own output
    // goes to DIR/stdout.txt so the test's output stays readable.
    GameProcess(const std::filesystem::path& saveDir, const std::vector<std::string>& extra) {
        std::vector<std::string> args{AISLE_BINARY,     "--headless",  "--save-dir",
                                      saveDir.string(), "--log-level", "warning"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::filesystem::create_directories(saveDir);
        const std::string output = (saveDir / "stdout.txt").string();
        pid = ::fork();
        if (pid == 0) {
            std::vector<char*> argv;
            for (std::string& arg : args) {
                argv.push_back(arg.data());
            }
            argv.push_back(nullptr);
            if (std::FILE* out = std::freopen(output.c_str(), "a", stdout)) {
                (void)out;
                ::dup2(::fileno(stdout), ::fileno(stderr));
            }
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
    }
    ~GameProcess() {
        if (pid > 0 && !reaped) {
            ::kill(pid, SIGKILL);
            Wait();
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return pid > 0; }

    // The exit status, or 128 + the signal that ended it.
    int Wait() {
        if (reaped) {
            return status;
        }
        int raw = 0;
        while (::waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
        }
        reaped = true;
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        return status;
    }

    // Whether the game has ended, without waiting for it.
    bool Exited() {
        if (reaped) {
            return true;
        }
        int raw = 0;
        const pid_t done = ::waitpid(pid, &raw, WNOHANG);
        if (done == pid) {
            reaped = true;
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        }
        return reaped;
    }

    // Kills the game as a phone's system does: no warning, no chance to tidy up.
    void Kill() {
        if (!reaped) {
            ::kill(pid, SIGKILL);
            Wait();
        }
    }

    // Runs the game to its end and returns its exit status.
    static int Run(const std::filesystem::path& saveDir, const std::vector<std::string>& extra) {
        GameProcess game(saveDir, extra);
        return game.Started() ? game.Wait() : -1;
    }

private:
    pid_t pid = -1;
    bool reaped = false;
    int status = -1;
};

inline std::filesystem::path ScenarioFile(const std::string& name) {
    return std::filesystem::path(AISLE_SCENARIOS_DIR) / name;
}

}  // namespace aisle::testing
