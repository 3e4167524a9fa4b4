#pragma once

// A scene with the ads manager and the ad timer on one object, analytics in memory, and the
// local ad network set as the test asks (by default: every load fills after 3 s and earns $0.02
// at the winning bid). Frames are a quarter of a second, which adds up exactly in floats.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/Analytics.h"
#include "platform/services/Application.h"
#include "services/AdsManager.h"
#include "services/AdsTimer.h"
#include "services/AnalyticManager.h"
#include "services/IShowAd.h"

namespace aisle::testing {

// A requester that counts how often it was told its ad is over.
class CountingRequester : public Component, public IShowAd {
public:
    void OnAdShown() override { ++calls; }
    int calls = 0;
};

class AdsFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.25f;

    static AdNetwork::Settings Filling() {
        return AdNetwork::Settings{.loadDelaySeconds = 3.0f,
                                   .fillRate = 1.0f,
                                   .revenue = 0.02,
                                   .priceAccuracy = AdPriceAccuracy::Bid};
    }

    ScopedLogCapture log;
    Scene scene;
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    std::shared_ptr<AdNetwork> network = std::make_shared<AdNetwork>(scene, Filling());
    AdsManager* ads = nullptr;
    AdsTimer* timer = nullptr;

    AdsFixture() {
        scene.SetService(analytics);
        scene.SetService(network);
        scene.CreateObject("AnalyticManager").AddComponent<AnalyticManager>();
    }

    void InsideEditor() { scene.Service<Application>().SetEditor(true); }

    // The manager and its timer, made now; they start at the next frame.
    void Build(AdsManager::Settings settings = {}, AdsTimer::Settings timerSettings = {}) {
        GameObject& object = scene.CreateObject("AdsManager");
        ads = &object.AddComponent<AdsManager>(settings);
        timer = &object.AddComponent<AdsTimer>(timerSettings);
    }
    AdsManager::Settings WithoutAppStartAd() {
        return AdsManager::Settings{._showAppStartAd = false};
    }

    Handle<IShowAd> Requester(CountingRequester*& made) {
        made = &scene.CreateObject("Requester").AddComponent<CountingRequester>();
        return Handle<CountingRequester>(made);
    }

    void Frame() { scene.RunFrame(kFrame); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame)); }
    // Until the first interstitial has loaded (and the manager heard it).
    void UntilLoaded() {
        for (int i = 0; i < 100 && !(ads->IsLoaded() && ads->ReadyToShowInterstitial()); ++i) {
            Frame();
        }
        ASSERT_TRUE(ads->ReadyToShowInterstitial());
    }

    // "AdEvent" reports as "AdType/Placement/EventType", in order.
    std::vector<std::string> AdEvents() const {
        std::vector<std::string> events;
        for (const AnalyticsReport& report : analytics->Recorded()) {
            if (report.name != "AdEvent") {
                continue;
            }
            std::string text;
            for (const AnalyticsParameter& p : report.parameters) {
                text += (text.empty() ? "" : "/") + std::get<std::string>(p.value);
            }
            events.push_back(text);
        }
        return events;
    }
    std::vector<AdRevenueRecord> Revenue() const {
        std::vector<AdRevenueRecord> records;
        for (const AnalyticsReport& report : analytics->Recorded()) {
            if (report.adRevenue) {
                records.push_back(*report.adRevenue);
            }
        }
        return records;
    }
    int SkipLines(const std::string& placement) const {
        const std::string line = "AD Interstitial. Placement '" + placement + "'.";
        int count = 0;
        for (const LogLine& l : log.Sink().Lines()) {
            count += l.text == line ? 1 : 0;
        }
        return count;
    }
};

}  // namespace aisle::testing
