#pragma once

namespace aisle {

// Whoever asks for an ad and waits for it to be over: told once the interstitial it asked for has
// closed (or could not be shown at all), or once the rewarded ad it asked for was watched to the
// end. Passed to the ads manager as a Handle<IShowAd> to a component that implements it.
class IShowAd {
public:
    virtual ~IShowAd() = default;
    virtual void OnAdShown() = 0;
};

}  // namespace aisle
