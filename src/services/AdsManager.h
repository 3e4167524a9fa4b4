#pragma once

#include <memory>
#include <optional>

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/services/AdFormat.h"
#include "platform/services/AdImpression.h"
#include "services/AdPlacement.h"
#include "services/IShowAd.h"

namespace aisle {

class AdMediationManager;

// The store's advertising: it starts the ad network's mediation manager, shows an interstitial
// where the game asks for one (after a sale, on closing the computer, on the ad timer, once after
// the game opens), reports every request and every shown ad to analytics as "AdEvent", and hands
// each impression's revenue on. Inside the editor, or with `_SKIPADS`, a request only writes a log
// line and lets its requester go on at once.
class AdsManager : public Component {
public:
    struct Settings {
        bool _SKIPADS = false;
        int _moneyReward = 0;
        int _rewardScoreRatio = 3;
        float _startAdShowDelaySec = 1.0f;
        bool _showAppStartAd = true;
        bool _showGameSceneStartAd = true;
        bool _showMenuLoadedAd = false;
        bool _showTimerAd = true;
        // Zero or less (or not a number) is taken as the default, with a warning.
        float _timerAdShowDelaySec = kDefaultTimerAdDelay;
    };

    static constexpr float kDefaultTimerAdDelay = 120.0f;
    // The manager the ad network builds, of its list.
    static constexpr int kManagerIndex = 0;

    AdsManager();
    explicit AdsManager(const Settings& settings);

    // The scene's own, registered in its created hook; nullptr, with one warning, when the scene
    // has none (SceneInstances.h).
    static AdsManager* Instance(Scene& scene) {
        return scene.Instances().Find<AdsManager>("AdsManager");
    }

    // Raised once: at start inside the editor, else at the first interstitial load.
    CallbackList<> AdsLoadedEvent;
    // Raised when a request finds no ad to show.
    CallbackList<> AdNotReady;

    bool IsLoaded() const { return isLoaded; }
    bool IsTimerAdDisabled() const { return isTimerAdDisabled; }
    void SetIsTimerAdDisabled(bool value) { isTimerAdDisabled = value; }

    int MoneyReward() const { return _moneyReward; }
    int RewardScoreRatio() const { return _rewardScoreRatio; }
    bool IsTimerAds() const { return _showTimerAd; }
    float TimerAdDelay() const { return _timerAdShowDelaySec; }
    // Always inside the editor; otherwise whether the network has an interstitial ready.
    bool ReadyToShowInterstitial() const;

    // The requester, if any, hears once: when the ad closes, when it cannot be shown, or at once
    // when there is none to show or ads are skipped.
    void ShowInterstitial(AdPlacement adPlacement, Handle<IShowAd> requester);
    // The same request after a wait of game time.
    void ShowInterstitial(AdPlacement placement, float delaySec);
    void ShowTimerInterstitial();
    // The requester hears only when the ad was watched to the end, or at once when ads are skipped.
    void ShowRewardedVideo(Handle<IShowAd> requester, AdPlacement placement);

    void OnCreated() override;
    void OnStarted() override;

private:
    // The request whose ad is on the screen, until it closes, completes or fails to show.
    struct ShownRequest {
        AdPlacement placement = AdPlacement::Undefined;
        Handle<IShowAd> requester;
    };

    bool InsideEditor() const;
    bool SkipsAds() const;
    void RaiseLoaded();
    Routine InterstitialWaitRoutine(AdPlacement placement, float waitSec);
    void ReportAdEvent(AdFormat format, AdPlacement placement, AdEventType eventType);
    void ReportAdImpression(const AdImpression& impression);
    static void CallBack(const Handle<IShowAd>& requester);

    void OnAdLoaded();
    void OnInterstitialAdShown();
    void OnInterstitialAdShowFailed(const std::string& error);
    void OnInterstitialAdClosed();
    void OnInterstitialAdImpression(const AdImpression& impression);
    void OnRewardedAdShown();
    void OnRewardedAdFailed(const std::string& error);
    void OnRewardedAdCompleted();
    void OnRewardedAdImpression(const AdImpression& impression);

    bool isLoaded = false;
    bool isTimerAdDisabled = false;
    bool _SKIPADS;
    int _moneyReward;
    int _rewardScoreRatio;
    float _startAdShowDelaySec;
    bool _showAppStartAd;
    bool _showGameSceneStartAd;
    bool _showMenuLoadedAd;
    bool _showTimerAd;
    float _timerAdShowDelaySec;
    std::shared_ptr<AdMediationManager> _manager;
    // One requester per format, so a rewarded request never takes an interstitial's requester.
    std::optional<ShownRequest> _shownInterstitial;
    std::optional<ShownRequest> _shownRewarded;
    bool _isLoadedEventSent = false;
    bool _isStartAdShown = false;
    AdPlacement _requestedInterstitialPlacement = AdPlacement::Undefined;
    AdPlacement _requestedRewardedPlacement = AdPlacement::Undefined;
};

}  // namespace aisle
