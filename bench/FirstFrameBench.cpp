// How long a player waits for the window's first picture, and how much memory a windowed run
// holds: the real game binary started under a virtual display (one of its own when DISPLAY is
// unset), read from the line it logs once the first frame is presented, from the kernel's peak
// resident figure for the process when that line arrives, and from its account of the finished
// process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The game beside the bench program's folder: build/<preset>/aisle.
fs::path GameBinary() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self.parent_path().parent_path() / "aisle";
}

pid_t Spawn(const std::vector<std::string>& args, int outFd, const std::vector<std::string>& env) {
    const pid_t pid = fork();
    if (pid == 0) {
        for (const std::string& entry : env) {
            putenv(const_cast<char*>(entry.c_str()));
        }
        if (outFd >= 0) {
            dup2(outFd, STDOUT_FILENO);
            dup2(outFd, STDERR_FILENO);
        }
        std::vector<char*> argv;
        for (const std::string& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

struct Run {
    double firstFrameSeconds = 0.0;        // from starting the process to the logged line
    double selfReportedSeconds = 0.0;      // what the game counts from its own start
    double firstFramePeakMegabytes = 0.0;  // the most it held up to its first picture
    double peakResidentMegabytes = 0.0;    // the most it held over the whole run
};

// The process's peak resident memory so far (VmHWM), in MB; 0 when it cannot be read.
double PeakResidentMegabytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::atof(line.c_str() + 6) / 1024.0;  // kB
        }
    }
    return 0.0;
}

// One run of the game, with folders of its own for settings, saves and the driver's shader cache;
// it inherits DISPLAY. An empty shader cache makes every run a first start on a fresh machine:
// with the compiled shaders of an earlier run at hand the software driver holds about 8 MB less
// and starts in half the time, so figures would otherwise hang on what ran before.
std::optional<Run> StartGame(const fs::path& game, std::string& error) {
    const fs::path folder =
        fs::temp_directory_path() / ("aisle-first-frame-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "config");
    int fds[2];
    if (pipe(fds) != 0) {
        error = "no pipe";
        return std::nullopt;
    }
    const auto started = Clock::now();
    const pid_t pid = Spawn(
        {game.string(), "--frames", "20", "--seed", "3", "--save-dir", (folder / "save").string()},
        fds[1],
        {"XDG_CONFIG_HOME=" + (folder / "config").string(),
         "MESA_SHADER_CACHE_DIR=" + (folder / "shader-cache").string()});
    close(fds[1]);
    Run run;
    bool seen = false;
    std::string pending;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(fds[0], buffer, sizeof buffer)) > 0) {
        pending.append(buffer, static_cast<std::size_t>(got));
        std::size_t end = 0;
        while ((end = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            const std::size_t at = line.find("First frame presented ");
            if (!seen && at != std::string::npos) {
                seen = true;
                run.firstFrameSeconds =
                    std::chrono::duration<double>(Clock::now() - started).count();
                run.selfReportedSeconds = std::atof(line.c_str() + at + 22);
                // Read while the game goes on: the frames after the first add next to nothing.
                run.firstFramePeakMegabytes = PeakResidentMegabytes(pid);
            }
        }
    }
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    fs::remove_all(folder);
    run.peakResidentMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kB on Linux
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !seen) {
        error = "the game did not present a frame (exit status " +
                std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")";
        return std::nullopt;
    }
    return run;
}

void FirstFrame(benchmark::State& state) {
    const fs::path game = GameBinary();
    if (game.empty() || !fs::exists(game)) {
        state.SkipWithError(("the game is not built beside the bench: " + game.string()).c_str());
        return;
    }
    std::string problem;
    if (!VirtualDisplay::Ensure(problem)) {
        state.SkipWithError(problem.c_str());
        return;
    }
    double firstFrame = 0.0, selfReported = 0.0, firstFramePeak = 0.0, peak = 0.0;
    for (auto _ : state) {
        std::string error;
        const std::optional<Run> run = StartGame(game, error);
        if (!run) {
            state.SkipWithError(error.c_str());
            return;
        }
        firstFrame += run->firstFrameSeconds;
        selfReported += run->selfReportedSeconds;
        firstFramePeak = std::max(firstFramePeak, run->firstFramePeakMegabytes);
        peak = std::max(peak, run->peakResidentMegabytes);
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["first_frame_s"] = firstFrame / runs;
    state.counters["first_frame_in_game_s"] = selfReported / runs;
    // The highest of the runs, in MB: what the window holds by its first picture, and in all.
    state.counters["first_frame_peak_rss_MB"] = firstFramePeak;
    state.counters["peak_rss_MB"] = peak;
}
BENCHMARK(FirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
