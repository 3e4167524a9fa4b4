#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/SceneSystem.h"
#include "platform/services/AdFormat.h"
#include "platform/services/AdImpression.h"

namespace aisle {

class AdMediationManager;
class Scene;

// The local ad network that stands in for an ad-mediation service: the game builds a mediation
// manager from it, asks that manager whether an interstitial or a rewarded ad is ready, and shows
// one. An ad loads for `loadDelaySeconds` of game time and then fills or not; a shown ad stays on
// the screen until the player closes it (the ad overlay calls CloseShownAd), and the next one
// starts loading then. Everything the network tells its managers' listeners is queued and
// delivered here, at the network's place in the frame, on the main thread.
//
// The settings are the scripted mode tests drive it with: whether loads fill, whether shows fail,
// and what each impression earns at which price accuracy. The default network never fills: every
// request finds no ad, which is what a run without a screen to show one on gets.
class AdNetwork : public SceneSystem {
public:
    static constexpr int kFrameOrder = system_order::kAds;

    struct Settings {
        // The managers the game may build, by index.
        std::vector<std::string> managerIds{"aisle-local"};
        std::string networkName = "Local";
        std::string interstitialUnitId = "local-interstitial";
        std::string rewardedUnitId = "local-rewarded";
        // Game time from the start of a load to its answer.
        float loadDelaySeconds = 3.0f;
        // The share of loads that get an ad: 0 never, 1 always. A load without one tries again
        // after the same delay.
        float fillRate = 0.0f;
        // Every show fails, as when the ad's content cannot be played.
        bool failToShow = false;
        // What each impression earns, in US dollars, and how sure the network is of it.
        double revenue = 0.0;
        AdPriceAccuracy priceAccuracy = AdPriceAccuracy::Undisclosed;
    };

    // The network that never fills.
    static std::shared_ptr<AdNetwork> MakeDefault(Scene& scene);
    AdNetwork(Scene& scene, Settings settings);
    ~AdNetwork() override;
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    const Settings& GetSettings() const { return settings; }
    // Takes effect from the next load and the next show; a load under way keeps its time.
    void SetSettings(Settings value);

    // The stand-in has no threads of its own, so its listeners always hear it on the main thread;
    // the switch is kept because the game turns it on before it builds its manager, as a real
    // mediation service needs.
    void SetCallbacksOnMainThread(bool value) { callbacksOnMainThread = value; }
    bool CallbacksOnMainThread() const { return callbacksOnMainThread; }

    // Builds and starts the manager named at that index of the settings' list; its first loads
    // begin at once. nullptr, with an error, for an index outside the list.
    std::shared_ptr<AdMediationManager> BuildManager(std::size_t index,
                                                     std::vector<MediationOption> options);

    // The format of the ad on the screen, of whichever manager shows it; nullopt when none is.
    std::optional<AdFormat> ShowingAd() const;
    // The player closed the ad on the screen; nothing happens when none is shown.
    void CloseShownAd();

    // Loads move on by the frame's game time, then the queued callbacks are delivered. Callbacks
    // queued by the listeners themselves wait for the next frame.
    void LateFrame() override;

private:
    Scene& scene;
    Settings settings;
    bool callbacksOnMainThread = false;
    std::vector<std::shared_ptr<AdMediationManager>> managers;
};

}  // namespace aisle
