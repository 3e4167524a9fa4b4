#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Scene.h"
#include "platform/services/AdFormat.h"
#include "platform/services/Analytics.h"
#include "services/AdPlacement.h"

namespace aisle {

// The one road from the game to analytics: plain named events, the ads' "AdEvent" record and
// ad revenue. A failing event report is logged and the game goes on; the event is lost.
class AnalyticManager : public Component {
public:
    // The scene's own, registered in its created hook; nullptr, with one warning, when the scene
    // has none (SceneInstances.h).
    static AnalyticManager* Instance(Scene& scene) {
        return scene.Instances().Find<AnalyticManager>("AnalyticManager");
    }

    void OnCreated() override;

    void ReportEvent(const std::string& eventName);
    void ReportEvent(const std::string& eventName, const std::string& paramName,
                     const AnalyticsValue& paramValue);
    void ReportMyCustomAdEvent(AdFormat adType, AdPlacement placement, AdEventType eventType);
    void ReportAdImpressionEvent(double adRevenue, const std::string& currency,
                                 const std::string& adType, const std::string& adNetwork,
                                 const std::string& adUnitId, const std::string& adPlacementId,
                                 const std::string& precision);

    // Reports the game offers for later use.
    void ReportGatesOpened(int gateIndex);
    void ReportSpecialEventStepComplete(const std::string& eventId, int stepIndex);
    void ReportTutorialFunnel(const std::string& levelName, bool isStart);
    void ReportInAppPurchase(const std::string& productID, bool isComplete);
    void ReportUiPanelOpenedEvent(const std::string& panelName);
    void ReportQuestEvent(const std::string& questID, const std::string& questState);
    void ReportLocationInteraction(const std::string& locationId, const std::string& locationState);
    void ReportTezuroSpawnedEvent(const std::string& tezuroId);
    void ReportButtonClicked(const std::string& buttonName);
    void ReportPlaytimeEvent(int minute);

private:
    void ReportEvent(const std::string& eventName,
                     const std::vector<AnalyticsParameter>& parameters);
    void ReportSceneLoaded(const std::string& sceneBuildName);
    static AdRevenueType GetAdType(const std::string& adTypeName);
};

}  // namespace aisle
