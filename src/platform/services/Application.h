#pragma once

namespace aisle {

// Services of the running application that game code may ask for: whether it runs inside the
// editor (the --editor option) and the frame rate it aims for.
class Application {
public:
    virtual ~Application() = default;

    bool IsEditor() const { return editor; }
    void SetEditor(bool value) { editor = value; }

    // Frames per second the loop aims for; 0 or less leaves it unlimited. Headless runs ignore it.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int value) { targetFrameRate = value; }

private:
    bool editor = false;
    int targetFrameRate = -1;
};

}  // namespace aisle
