/*
 * Mirrors the ad network's state onto the panel and takes the frame's input while an ad is up. The
 * hooks ask AdShowing afresh and hand the answer to ShowPanel, so no stored copy of the state can
 * go stale. OnUpdate alone also closes the ad.
 */
#include "platform/ads/AdOverlay.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/services/AdNetwork.h"

namespace aisle {

namespace {

bool AnyPressThisFrame(const Input& input) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(Key::Count); ++i) {
        if (input.GetKeyDown(static_cast<Key>(i))) {
            return true;
        }
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(MouseButton::Count); ++i) {
        if (input.GetMouseButtonDown(static_cast<MouseButton>(i))) {
            return true;
        }
    }
    for (int i = 0; i < input.TouchCount(); ++i) {
        if (input.GetTouch(i).beganThisFrame) {
            return true;
        }
    }
    return false;
}

}  // namespace

AdOverlay::AdOverlay(Settings settings) : panel(settings.panel) {}

bool AdOverlay::AdShowing() const {
    // The overlay makes no network: a scene without one shows no ads.
    const AdNetwork* network = GetScene().FindService<AdNetwork>();
    return network != nullptr && network->ShowingAd().has_value();
}

void AdOverlay::ShowPanel(bool show) {
    // Compared first, so the hooks can call this every frame and SetActive runs only on a change.
    if (GameObject* shown = panel.Get(); shown != nullptr && shown->ActiveSelf() != show) {
        shown->SetActive(show);
    }
}

void AdOverlay::OnStarted() {
    ShowPanel(AdShowing());
}

void AdOverlay::OnUpdate() {
    if (!AdShowing()) {
        ShowPanel(false);
        return;
    }
    Input& input = GetScene().Service<Input>();
    if (AnyPressThisFrame(input)) {
        GetScene().FindService<AdNetwork>()->CloseShownAd();
    }
    // Comes after the press check, which needs the input, and also runs in the frame that closes
    // the ad.
    input.Swallow();
    ShowPanel(AdShowing());
}

void AdOverlay::OnLateUpdate() {
    ShowPanel(AdShowing());
}

void AdOverlay::OnOverlay() {
    ShowPanel(AdShowing());
}

}  // namespace aisle
