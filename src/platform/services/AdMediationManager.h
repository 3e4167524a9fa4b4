#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/core/Random.h"
#include "platform/services/AdFormat.h"
#include "platform/services/AdImpression.h"
#include "platform/services/AdNetwork.h"

namespace aisle {

// One mediation manager of the local ad network, as the game holds it once built: one
// interstitial and one rewarded ad loading or ready, shown on request, and the callbacks the game
// listens to. The callbacks never run inside the call that caused them: the network delivers them
// at its place in the frame.
class AdMediationManager {
public:
    AdMediationManager(std::string id, std::vector<MediationOption> options,
                       const AdNetwork::Settings& settings);
    AdMediationManager(const AdMediationManager&) = delete;
    AdMediationManager& operator=(const AdMediationManager&) = delete;

    const std::string& Id() const { return id; }
    const std::vector<MediationOption>& Options() const { return options; }

    // An ad of that format has loaded and is not yet shown. Never for banners.
    bool IsReady(AdFormat format) const;
    // Shows the ready ad of that format: shown and its impression follow, or failed to show when
    // none is ready, another ad is on the screen, or the network is set to fail.
    void Show(AdFormat format);
    // The format of this manager's ad on the screen, if any.
    std::optional<AdFormat> ShowingAd() const { return showing; }
    // The player closed the ad on the screen: an interstitial is closed, a rewarded ad completed.
    void CloseShownAd();

    CallbackList<> InterstitialLoaded;
    CallbackList<> InterstitialShown;
    CallbackList<const std::string&> InterstitialShowFailed;
    CallbackList<> InterstitialClosed;
    CallbackList<const AdImpression&> InterstitialImpression;
    CallbackList<> RewardedShown;
    CallbackList<const std::string&> RewardedShowFailed;
    CallbackList<> RewardedCompleted;
    CallbackList<const AdImpression&> RewardedImpression;

private:
    friend class AdNetwork;

    struct Slot {
        bool ready = false;
        bool loading = false;
        float loadLeft = 0.0f;
    };

    Slot* SlotOf(AdFormat format);
    const Slot* SlotOf(AdFormat format) const;
    void StartLoad(Slot& slot);
    bool Fills();
    void Fail(AdFormat format, std::string reason);
    AdImpression ImpressionOf(AdFormat format) const;

    // From the network.
    void SetSettings(const AdNetwork::Settings& value) { settings = value; }
    void Advance(float seconds);
    void Deliver();

    std::string id;
    std::vector<MediationOption> options;
    AdNetwork::Settings settings;
    Random random;
    Slot interstitial;
    Slot rewarded;
    std::optional<AdFormat> showing;
    std::vector<std::function<void()>> queued;
};

}  // namespace aisle
