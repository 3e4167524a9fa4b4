/*
 * Passes the game's reports to the scene's Analytics service and logs standard exceptions instead
 * of letting them reach the caller. The named reports build their parameters and end in the
 * ReportEvent overload that takes a list, while ad revenue goes out separately as an
 * AdRevenueRecord. Nothing is stored between calls, so a report that fails is not tried again.
 */
#include "services/AnalyticManager.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "services/AnalyticEvents.h"

namespace aisle {

// AdsManager finds this object through Instance, which depends on this registration.
void AnalyticManager::OnCreated() {
    GetScene().Instances().Register<AnalyticManager>(*this);
}

void AnalyticManager::ReportEvent(const std::string& eventName) {
    // The service lookup sits inside the try as well, so an exception from it is logged like one
    // from the report. Something thrown that does not derive from std::exception still gets
    // through.
    try {
        GetScene().Service<Analytics>().ReportEvent(eventName);
    } catch (const std::exception& e) {
        Log::Error("{}", e.what());
    }
}

void AnalyticManager::ReportEvent(const std::string& eventName,
                                  const std::vector<AnalyticsParameter>& parameters) {
    try {
        GetScene().Service<Analytics>().ReportEvent(eventName, parameters);
    } catch (const std::exception& e) {
        Log::Error("{}", e.what());
    }
}

// Wraps the single parameter in a list and so shares the try block of the overload above.
void AnalyticManager::ReportEvent(const std::string& eventName, const std::string& paramName,
                                  const AnalyticsValue& paramValue) {
    ReportEvent(eventName, std::vector<AnalyticsParameter>{{paramName, paramValue}});
}

void AnalyticManager::ReportMyCustomAdEvent(AdFormat adType, AdPlacement placement,
                                            AdEventType eventType) {
    // A timer interstitial that reaches the screen goes out with Placement "Timer" and EventType
    // "Shown", following its earlier "Requested" event.
    ReportEvent(analytic_events::kAdEvent,
                std::vector<AnalyticsParameter>{
                    {"AdType", std::string(AdFormatName(adType))},
                    {"Placement", std::string(AdPlacementName(placement))},
                    {"EventType", std::string(AdEventTypeName(eventType))},
                });
}

// The match is exact and case-sensitive: "Rewarded" is recognised, "rewarded" becomes Other.
// AdsManager passes the text of AdFormatName, so renaming a format there without changing this
// would file its revenue under Other with no error.
AdRevenueType AnalyticManager::GetAdType(const std::string& adTypeName) {
    if (adTypeName == "Banner")
        return AdRevenueType::Banner;
    if (adTypeName == "Interstitial")
        return AdRevenueType::Interstitial;
    if (adTypeName == "Rewarded")
        return AdRevenueType::Rewarded;
    return AdRevenueType::Other;
}

void AnalyticManager::ReportAdImpressionEvent(double adRevenue, const std::string& currency,
                                              const std::string& adType,
                                              const std::string& adNetwork,
                                              const std::string& adUnitId,
                                              const std::string& adPlacementId,
                                              const std::string& precision) {
    AdRevenueRecord record;
    record.revenue = adRevenue;
    record.currency = currency;
    record.adType = GetAdType(adType);
    record.network = adNetwork;
    record.adUnitId = adUnitId;
    record.placementId = adPlacementId;
    record.precision = precision;
    // A failure here would end the game from inside an ad callback: it is logged like the event
    // reports instead.
    try {
        GetScene().Service<Analytics>().ReportAdRevenue(record);
    } catch (const std::exception& e) {
        Log::Error("{}", e.what());
    }
}

void AnalyticManager::ReportSceneLoaded(const std::string& sceneBuildName) {
    ReportEvent("SceneLoaded", "sceneName", sceneBuildName);
}

void AnalyticManager::ReportGatesOpened(int gateIndex) {
    // Whole numbers are sent as long long, here and for stepIndex and minute below.
    ReportEvent("GatesOpened", "GateIndex", static_cast<long long>(gateIndex));
}

void AnalyticManager::ReportSpecialEventStepComplete(const std::string& eventId, int stepIndex) {
    ReportEvent("SpecialEventStepComplete",
                std::vector<AnalyticsParameter>{{"eventId", eventId},
                                                {"stepIndex", static_cast<long long>(stepIndex)}});
}

// The phase is part of the event name: true sends TutorialLevel_Start, false
// TutorialLevel_Complete, both with the level's name.
void AnalyticManager::ReportTutorialFunnel(const std::string& levelName, bool isStart) {
    ReportEvent(isStart ? "TutorialLevel_Start" : "TutorialLevel_Complete", "LevelName", levelName);
}

// Unlike the tutorial funnel, both phases share one event, and purchaseState tells "Try" from
// "Complete".
void AnalyticManager::ReportInAppPurchase(const std::string& productID, bool isComplete) {
    ReportEvent("InApp", std::vector<AnalyticsParameter>{
                             {"purchaseState", std::string(isComplete ? "Complete" : "Try")},
                             {"productID", productID}});
}

void AnalyticManager::ReportUiPanelOpenedEvent(const std::string& panelName) {
    ReportEvent("UiPanelShown", std::vector<AnalyticsParameter>{{"panelName", panelName}});
}

// The state is passed on as the caller wrote it, with no check against a list of known states.
void AnalyticManager::ReportQuestEvent(const std::string& questID, const std::string& questState) {
    ReportEvent("QuestEvent",
                std::vector<AnalyticsParameter>{{"questID", questID}, {"questState", questState}});
}

void AnalyticManager::ReportLocationInteraction(const std::string& locationId,
                                                const std::string& locationState) {
    ReportEvent("LocationEvent", std::vector<AnalyticsParameter>{{"locationID", locationId},
                                                                 {"locationSTate", locationState}});
}

void AnalyticManager::ReportTezuroSpawnedEvent(const std::string& tezuroId) {
    ReportEvent("TezuroSpawned", "tezuroId", tezuroId);
}

// The button's name is a parameter, so all buttons share one event name.
void AnalyticManager::ReportButtonClicked(const std::string& buttonName) {
    ReportEvent("ButtonClicked", "buttonName", buttonName);
}

void AnalyticManager::ReportPlaytimeEvent(int minute) {
    ReportEvent("PlaytimeEvent", "minute", static_cast<long long>(minute));
}

}  // namespace aisle
