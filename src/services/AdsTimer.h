#pragma once

#include "platform/core/Component.h"

namespace aisle {

// Asks for an interstitial every so often while the store is open: once its countdown (the ads
// manager's TimerAdDelay) has run out and an interstitial is ready, it requests the Timer ad and
// counts down again from the full delay. It does nothing until activated.
class AdsTimer : public Component {
public:
    struct Settings {
        bool _activateOnStart = false;
    };

    AdsTimer() = default;
    explicit AdsTimer(const Settings& settings) : _activateOnStart(settings._activateOnStart) {}

    void Activate();
    void Deactivate();

    bool IsActive() const { return _isActive; }
    // Seconds left; below zero while no interstitial was ready when it ran out.
    float TimeLeft() const { return _timer; }

    void OnStarted() override;
    void OnUpdate() override;

private:
    void ResetTimer();

    bool _activateOnStart = false;
    bool _isActive = false;
    float _timer = 0.0f;
};

}  // namespace aisle
