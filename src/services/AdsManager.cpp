/*
 * Turns the game's ad requests into calls on the mediation manager, and that manager's callbacks
 * into analytics reports and answers to requesters. A request that finds an ad ready is stored in
 * its format's slot before Show is called. The shown callback reads the slot for its placement,
 * and the closing, completing or failing callback empties it. While a slot is filled, further
 * requests of that format count as finding no ad. OnStarted has to build the manager before a real
 * ad can appear.
 */
#include "services/AdsManager.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/AdMediationManager.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/Application.h"
#include "services/AnalyticManager.h"

namespace aisle {

namespace {

// Keeps a finite delay above zero and replaces the rest: 45 stays 45, while 0, -5, NaN and
// infinity all become 120.
float TimerDelayOf(float seconds) {
    if (std::isfinite(seconds) && seconds > 0.0f) {
        return seconds;
    }
    // A countdown of nothing would ask for an ad every frame an interstitial is ready.
    Log::Warning("The ad timer's delay of {} s is not a wait; it is {} s instead", seconds,
                 AdsManager::kDefaultTimerAdDelay);
    return AdsManager::kDefaultTimerAdDelay;
}

}  // namespace

AdsManager::AdsManager() : AdsManager(Settings{}) {}

// Only the timer's delay is corrected here; the other settings are taken as given.
AdsManager::AdsManager(const Settings& settings)
    : _SKIPADS(settings._SKIPADS),
      _moneyReward(settings._moneyReward),
      _rewardScoreRatio(settings._rewardScoreRatio),
      _startAdShowDelaySec(settings._startAdShowDelaySec),
      _showAppStartAd(settings._showAppStartAd),
      _showGameSceneStartAd(settings._showGameSceneStartAd),
      _showMenuLoadedAd(settings._showMenuLoadedAd),
      _showTimerAd(settings._showTimerAd),
      _timerAdShowDelaySec(TimerDelayOf(settings._timerAdShowDelaySec)) {}

// Registered here because OnStarted compares itself with the scene's registered instance.
void AdsManager::OnCreated() {
    GetScene().Instances().Register<AdsManager>(*this);
}

bool AdsManager::InsideEditor() const {
    return GetScene().Service<Application>().IsEditor();
}

// The editor has to count as skipping even when _SKIPADS is false, since OnStarted builds no
// mediation manager there.
bool AdsManager::SkipsAds() const {
    return InsideEditor() || _SKIPADS;
}

// The sent flag is set before the event, so a load reported from inside a listener cannot raise it
// again. isLoaded follows the event, so a listener that asks IsLoaded during it still reads false.
void AdsManager::RaiseLoaded() {
    _isLoadedEventSent = true;
    AdsLoadedEvent.Raise();
    isLoaded = true;
}

void AdsManager::OnStarted() {
    // An instance that is not the scene's registered one attaches no callbacks, so loads and shown
    // ads are not handled twice.
    if (Instance(GetScene()) != this) {
        return;
    }
    if (InsideEditor()) {
        RaiseLoaded();
        return;
    }
    AdNetwork& network = GetScene().Service<AdNetwork>();
    // The handlers attached below change the slots and call requesters without a lock, so they
    // rely on arriving on the main thread.
    network.SetCallbacksOnMainThread(true);
    _manager = network.BuildManager(kManagerIndex, {MediationOption{"FB_dp", "LDU"}});
    if (!_manager) {
        return;  // the network said why; every request finds no ad
    }
    AdMediationManager& manager = *_manager;
    manager.InterstitialLoaded.Attach(*this, &AdsManager::OnAdLoaded);
    manager.InterstitialShown.Attach(*this, &AdsManager::OnInterstitialAdShown);
    manager.InterstitialShowFailed.Attach(*this, &AdsManager::OnInterstitialAdShowFailed);
    manager.InterstitialClosed.Attach(*this, &AdsManager::OnInterstitialAdClosed);
    manager.InterstitialImpression.Attach(*this, &AdsManager::OnInterstitialAdImpression);
    manager.RewardedShown.Attach(*this, &AdsManager::OnRewardedAdShown);
    manager.RewardedShowFailed.Attach(*this, &AdsManager::OnRewardedAdFailed);
    manager.RewardedCompleted.Attach(*this, &AdsManager::OnRewardedAdCompleted);
    manager.RewardedImpression.Attach(*this, &AdsManager::OnRewardedAdImpression);
}

// True in the editor although _manager is null there. ShowInterstitial must therefore test
// SkipsAds before it asks this, or its Show call would go through a null pointer.
bool AdsManager::ReadyToShowInterstitial() const {
    if (InsideEditor()) {
        return true;
    }
    // A filled slot means not ready, so a second request cannot overwrite the requester still
    // waiting on the first.
    return _manager != nullptr && !_shownInterstitial && _manager->IsReady(AdFormat::Interstitial);
}

// A handle that yields no object is passed over, so requests without a requester, such as the
// timer's, need no case of their own.
void AdsManager::CallBack(const Handle<IShowAd>& requester) {
    if (IShowAd* waiting = requester.Get()) {
        waiting->OnAdShown();
    }
}

void AdsManager::ShowInterstitial(AdPlacement adPlacement, Handle<IShowAd> requester) {
    if (SkipsAds()) {
        Log::Info("AD Interstitial. Placement '{}'.", AdPlacementName(adPlacement));
        CallBack(requester);
        return;
    }
    // Fallback for OnInterstitialAdShown, should it run while the slot is empty.
    _requestedInterstitialPlacement = adPlacement;
    // Before the manager has started, or while another interstitial is on the screen, there is
    // no ad to show.
    const bool ready = ReadyToShowInterstitial();
    if (ready) {
        // Filled before Show, so a callback raised from within that call would already find its
        // request.
        _shownInterstitial = ShownRequest{adPlacement, requester};
        _manager->Show(AdFormat::Interstitial);
    } else {
        AdNotReady.Raise();
    }
    ReportAdEvent(AdFormat::Interstitial, adPlacement, AdEventType::Requested);
    // Tests the stored result: asking again after Show would find the slot filled and answer the
    // requester while its ad is still up.
    if (!ready) {
        // Last, as the requester may ask again.
        CallBack(requester);
    }
}

void AdsManager::ShowInterstitial(AdPlacement placement, float delaySec) {
    StartRoutine(InterstitialWaitRoutine(placement, delaySec));
}

// Readiness and skipping are judged when the wait ends, not when it is asked for.
Routine AdsManager::InterstitialWaitRoutine(AdPlacement placement, float waitSec) {
    co_await WaitSeconds{waitSec};
    // nullptr does not convert to float, so this picks the overload with a requester and starts no
    // second wait.
    ShowInterstitial(placement, nullptr);
}

void AdsManager::ShowTimerInterstitial() {
    if (!isTimerAdDisabled && _showTimerAd) {
        ShowInterstitial(AdPlacement::Timer, nullptr);
    }
}

void AdsManager::ShowRewardedVideo(Handle<IShowAd> requester, AdPlacement placement) {
    // Skipping counts as having watched: the requester gets the same call as after a completed ad.
    if (SkipsAds()) {
        CallBack(requester);
        return;
    }
    _requestedRewardedPlacement = placement;
    if (_manager != nullptr && !_shownRewarded && _manager->IsReady(AdFormat::Rewarded)) {
        _shownRewarded = ShownRequest{placement, requester};
        _manager->Show(AdFormat::Rewarded);
    } else {
        // No reward without a watched ad: the requester is not told.
        AdNotReady.Raise();
    }
    ReportAdEvent(AdFormat::Rewarded, placement, AdEventType::Requested);
}

// Without an analytics manager in the scene the event is dropped and the ad goes on.
void AdsManager::ReportAdEvent(AdFormat format, AdPlacement placement, AdEventType eventType) {
    if (AnalyticManager* analytics = AnalyticManager::Instance(GetScene())) {
        analytics->ReportMyCustomAdEvent(format, placement, eventType);
    }
}

void AdsManager::ReportAdImpression(const AdImpression& impression) {
    // An undisclosed price is no revenue to report.
    if (impression.priceAccuracy == AdPriceAccuracy::Undisclosed) {
        return;
    }
    if (AnalyticManager* analytics = AnalyticManager::Instance(GetScene())) {
        // The format travels as its name, which AnalyticManager::GetAdType turns back into an enum
        // value.
        analytics->ReportAdImpressionEvent(
            impression.revenue, "USD", std::string(AdFormatName(impression.adFormat)),
            impression.network, impression.adUnitId, "",
            std::string(AdPriceAccuracyName(impression.priceAccuracy)));
    }
}

// Acts on the first load only; later ones stop at isLoaded. The start ad's flag is set before its
// wait begins, so it is scheduled once.
void AdsManager::OnAdLoaded() {
    if (isLoaded) {
        return;
    }
    if (!_isLoadedEventSent) {
        RaiseLoaded();
    }
    if (_showAppStartAd && !_isStartAdShown) {
        _isStartAdShown = true;
        ShowInterstitial(AdPlacement::AppStart, _startAdShowDelaySec);
    }
}

void AdsManager::OnInterstitialAdShown() {
    const AdPlacement placement =
        _shownInterstitial ? _shownInterstitial->placement : _requestedInterstitialPlacement;
    ReportAdEvent(AdFormat::Interstitial, placement, AdEventType::Shown);
}

void AdsManager::OnInterstitialAdShowFailed(const std::string& error) {
    Log::Info("An interstitial could not be shown: {}", error);
    // The slot is emptied before the requester is called. If the requester asks for another ad at
    // once, that request finds the slot free and is not wiped afterwards. Closing and completing
    // follow the same order.
    if (std::optional<ShownRequest> failed = std::exchange(_shownInterstitial, std::nullopt)) {
        CallBack(failed->requester);
    }
}

void AdsManager::OnInterstitialAdClosed() {
    if (std::optional<ShownRequest> closed = std::exchange(_shownInterstitial, std::nullopt)) {
        CallBack(closed->requester);
    }
}

void AdsManager::OnInterstitialAdImpression(const AdImpression& impression) {
    ReportAdImpression(impression);
}

void AdsManager::OnRewardedAdShown() {
    const AdPlacement placement =
        _shownRewarded ? _shownRewarded->placement : _requestedRewardedPlacement;
    ReportAdEvent(AdFormat::Rewarded, placement, AdEventType::Shown);
}

void AdsManager::OnRewardedAdFailed(const std::string& error) {
    Log::Info("A rewarded ad could not be shown: {}", error);
    // The requester hears nothing, so no reward is given. Without the reset, later rewarded
    // requests would be refused.
    _shownRewarded.reset();
}

void AdsManager::OnRewardedAdCompleted() {
    if (std::optional<ShownRequest> completed = std::exchange(_shownRewarded, std::nullopt)) {
        CallBack(completed->requester);
    }
}

void AdsManager::OnRewardedAdImpression(const AdImpression& impression) {
    ReportAdImpression(impression);
}

}  // namespace aisle
