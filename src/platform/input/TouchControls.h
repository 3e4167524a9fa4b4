#pragma once

#include <memory>
#include <string_view>

namespace aisle {

class Scene;

// The on-screen touch controls as input reads them: named virtual buttons and named axes. The kit
// that draws them implements this; until one is there, NullTouchControls answers.
class TouchControls {
public:
    virtual ~TouchControls() = default;

    // The named virtual button went down this frame, is held now, went up this frame.
    virtual bool GetButtonDown(std::string_view name) const = 0;
    virtual bool GetButton(std::string_view name) const = 0;
    virtual bool GetButtonUp(std::string_view name) const = 0;
    // The named axis as the control reports it, and smoothed the way plain axes are.
    virtual float GetAxisRaw(std::string_view name) const = 0;
    virtual float GetAxis(std::string_view name) const = 0;

    // Until a kit is there, every button reads as up and every axis as 0.
    static std::shared_ptr<TouchControls> MakeDefault(Scene& scene);
};

class NullTouchControls final : public TouchControls {
public:
    bool GetButtonDown(std::string_view) const override { return false; }
    bool GetButton(std::string_view) const override { return false; }
    bool GetButtonUp(std::string_view) const override { return false; }
    float GetAxisRaw(std::string_view) const override { return 0.0f; }
    float GetAxis(std::string_view) const override { return 0.0f; }
};

inline std::shared_ptr<TouchControls> TouchControls::MakeDefault(Scene&) {
    return std::make_shared<NullTouchControls>();
}

}  // namespace aisle
