#pragma once

#include <sys/types.h>

#include <string>

// The display the windowed benchmarks open their windows on: the terminal's, or else an Xvfb of
// the program's own (whose OpenGL is Mesa's software renderer, as the screenshot tests see it),
// started on first need and stopped when the program ends, or by the kernel should it die first.
class VirtualDisplay {
public:
    // True when there is a display to open a window on, named by DISPLAY for this program and
    // every process it starts; otherwise `problem` says why there is none.
    static bool Ensure(std::string& problem);

    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    VirtualDisplay();
    void StopServer();

    pid_t server = -1;
    std::string problem;
};
