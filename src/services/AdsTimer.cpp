/*
 * Runs a countdown that OnUpdate lowers each frame while active and ResetTimer refills from the
 * scene's ads manager.
 */
#include "services/AdsTimer.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "services/AdsManager.h"

namespace aisle {

void AdsTimer::Activate() {
    Log::Info("Ads Timer Activated");
    _isActive = true;
    StopAllRoutines();
    ResetTimer();
}

void AdsTimer::Deactivate() {
    _isActive = false;
    StopAllRoutines();
}

void AdsTimer::ResetTimer() {
    if (AdsManager* ads = AdsManager::Instance(GetScene())) {
        _timer = ads->TimerAdDelay();
    }
}

void AdsTimer::OnStarted() {
    if (_activateOnStart) {
        Activate();
    }
}

void AdsTimer::OnUpdate() {
    if (!_isActive) {
        return;
    }
    AdsManager* ads = AdsManager::Instance(GetScene());
    if (ads == nullptr || !ads->IsTimerAds()) {
        return;
    }
    _timer -= GetScene().GetClock().DeltaTime();
    // The countdown keeps falling while the ad is not ready or is disabled. If it reaches -8
    // before both allow it, the request goes out in that frame.
    if (!ads->ReadyToShowInterstitial() || ads->IsTimerAdDisabled() || _timer > 0.0f) {
        return;
    }
    ads->ShowTimerInterstitial();
    ResetTimer();
}

}  // namespace aisle
