/*
 * Runs two ad slots, one interstitial and one rewarded, through a repeating cycle: loading, ready,
 * on the screen, loading again. Advance moves a load towards ready, Show puts a ready ad on the
 * screen, and CloseShownAd takes it off and starts the slot's next load. One `showing` value
 * serves both slots, so a manager has at most one ad up at a time. Events are pushed onto `queued`
 * as small functions, which run when Deliver is called.
 */
#include "platform/services/AdMediationManager.h"

#include <utility>

#include "platform/core/Log.h"

namespace aisle {

namespace {

// Float frame times add up short of a whole delay (60 frames of 1/60 s fall below one second).
constexpr float kTimeTolerance = 1e-5f;

}  // namespace

// StartLoad reads the member `settings`, so the loads start in the body, after the members are
// set. Nothing is queued here, so a listener added right after construction misses no event.
AdMediationManager::AdMediationManager(std::string id, std::vector<MediationOption> options,
                                       const AdNetwork::Settings& settings)
    : id(std::move(id)), options(std::move(options)), settings(settings) {
    StartLoad(interstitial);
    StartLoad(rewarded);
}

AdMediationManager::Slot* AdMediationManager::SlotOf(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return &interstitial;
        case AdFormat::Rewarded:
            return &rewarded;
        case AdFormat::Banner:
            break;
    }
    return nullptr;
}

const AdMediationManager::Slot* AdMediationManager::SlotOf(AdFormat format) const {
    // The cast lets both overloads share one switch; the other overload changes nothing, and the
    // result is const again on return.
    return const_cast<AdMediationManager*>(this)->SlotOf(format);
}

bool AdMediationManager::IsReady(AdFormat format) const {
    const Slot* slot = SlotOf(format);
    return slot != nullptr && slot->ready;
}

// `ready` and `loading` are never both true. Both are false while the slot's ad is on the screen.
void AdMediationManager::StartLoad(Slot& slot) {
    slot.ready = false;
    slot.loading = true;
    slot.loadLeft = settings.loadDelaySeconds;
}

bool AdMediationManager::Fills() {
    if (settings.fillRate >= 1.0f) {
        return true;
    }
    // A rate of 0.25 fills on a draw of 0.2 and not on 0.3. Rates of 0 or less and of 1 or more
    // are settled without a draw.
    return settings.fillRate > 0.0f && random.Value() < settings.fillRate;
}

AdImpression AdMediationManager::ImpressionOf(AdFormat format) const {
    return AdImpression{
        .revenue = settings.revenue,
        .priceAccuracy = settings.priceAccuracy,
        .adFormat = format,
        .network = settings.networkName,
        .adUnitId =
            format == AdFormat::Rewarded ? settings.rewardedUnitId : settings.interstitialUnitId,
    };
}

// The reason is captured by value because the listeners run later, when the caller's string is
// gone.
void AdMediationManager::Fail(AdFormat format, std::string reason) {
    if (format == AdFormat::Rewarded) {
        queued.push_back([this, reason] { RewardedShowFailed.Raise(reason); });
    } else {
        queued.push_back([this, reason] { InterstitialShowFailed.Raise(reason); });
    }
}

void AdMediationManager::Show(AdFormat format) {
    Slot* slot = SlotOf(format);
    if (slot == nullptr) {
        Log::Warning("The local ad network shows no {} ads", AdFormatName(format));
        return;
    }
    // This check comes before the readiness check, so a request made during an ad gets this reason
    // whatever its slot holds. A ready ad stays ready for a later Show.
    if (showing) {
        Fail(format, "Another ad is on the screen");
        return;
    }
    if (!slot->ready) {
        Fail(format, "No ad is ready");
        return;
    }
    if (settings.failToShow) {
        // The ad is spent either way: a new one loads in its place.
        StartLoad(*slot);
        Fail(format, "The ad could not be played");
        return;
    }
    slot->ready = false;
    showing = format;
    // Taken now, so a settings change before delivery does not alter what this ad earned.
    const AdImpression impression = ImpressionOf(format);
    if (format == AdFormat::Rewarded) {
        queued.push_back([this] { RewardedShown.Raise(); });
        queued.push_back([this, impression] { RewardedImpression.Raise(impression); });
    } else {
        queued.push_back([this] { InterstitialShown.Raise(); });
        queued.push_back([this, impression] { InterstitialImpression.Raise(impression); });
    }
}

void AdMediationManager::CloseShownAd() {
    if (!showing) {
        return;
    }
    const AdFormat format = *showing;
    showing.reset();
    // SlotOf cannot give null here: Show sets `showing` only for a format that has a slot.
    StartLoad(*SlotOf(format));
    if (format == AdFormat::Rewarded) {
        queued.push_back([this] { RewardedCompleted.Raise(); });
    } else {
        queued.push_back([this] { InterstitialClosed.Raise(); });
    }
}

void AdMediationManager::Advance(float seconds) {
    for (Slot* slot : {&interstitial, &rewarded}) {
        if (!slot->loading) {
            continue;
        }
        slot->loadLeft -= seconds;
        if (slot->loadLeft > kTimeTolerance) {
            continue;
        }
        if (!Fills()) {
            // Overshoot is not carried over: with a delay of 1 s, a frame of 2.5 s makes one
            // attempt, then waits a full second again.
            slot->loadLeft = settings.loadDelaySeconds;  // no ad this time: try again
            continue;
        }
        slot->loading = false;
        slot->ready = true;
        // Only interstitials announce a finished load; for a rewarded ad the game asks IsReady.
        if (slot == &interstitial) {
            queued.push_back([this] { InterstitialLoaded.Raise(); });
        }
    }
}

// Runs the calls in the order they were queued. The batch is moved to a local first, so a listener
// may call Show or CloseShownAd, which append to `queued`, without disturbing the loop.
void AdMediationManager::Deliver() {
    // What the listeners cause now is told at the next frame's delivery.
    std::vector<std::function<void()>> now = std::move(queued);
    queued.clear();
    for (const auto& call : now) {
        call();
    }
}

}  // namespace aisle
