/*
 * Builds mediation managers, keeps them in a list and steps them once per LateFrame. Each manager
 * works from its own copy of the settings, so SetSettings has to pass a change on to every one
 * already built. Showing and closing ads is the managers' work; the network only asks or tells
 * them in turn.
 */
#include "platform/services/AdNetwork.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/AdMediationManager.h"

namespace aisle {

std::shared_ptr<AdNetwork> AdNetwork::MakeDefault(Scene& scene) {
    return std::make_shared<AdNetwork>(scene, Settings{});
}

AdNetwork::AdNetwork(Scene& scene, Settings settings)
    : scene(scene), settings(std::move(settings)) {}

AdNetwork::~AdNetwork() = default;

void AdNetwork::SetSettings(Settings value) {
    settings = std::move(value);
    for (const auto& manager : managers) {
        manager->SetSettings(settings);
    }
}

std::shared_ptr<AdMediationManager> AdNetwork::BuildManager(std::size_t index,
                                                            std::vector<MediationOption> options) {
    // With the default single id, index 0 is valid and index 1 gives the error.
    if (index >= settings.managerIds.size()) {
        Log::Error("The ad network has no manager {} (it knows {})", index,
                   settings.managerIds.size());
        return nullptr;
    }
    auto manager = std::make_shared<AdMediationManager>(settings.managerIds[index],
                                                        std::move(options), settings);
    // The list shares ownership, so a manager keeps being stepped even after the game drops its
    // pointer.
    managers.push_back(manager);
    return manager;
}

std::optional<AdFormat> AdNetwork::ShowingAd() const {
    // If several managers show an ad at once, the one built first is reported, while CloseShownAd
    // closes them all.
    for (const auto& manager : managers) {
        if (manager->ShowingAd()) {
            return manager->ShowingAd();
        }
    }
    return std::nullopt;
}

void AdNetwork::CloseShownAd() {
    for (const auto& manager : managers) {
        manager->CloseShownAd();
    }
}

void AdNetwork::LateFrame() {
    const float seconds = scene.GetClock().DeltaTime();
    // A copy: a listener may build another manager.
    const std::vector<std::shared_ptr<AdMediationManager>> now = managers;
    // All managers advance before any delivers, so a listener that asks another manager sees it
    // already moved on to this frame. A load finished here is announced in the same frame.
    for (const auto& manager : now) {
        manager->Advance(seconds);
    }
    for (const auto& manager : now) {
        manager->Deliver();
    }
}

}  // namespace aisle
