/*
 * Holds analytics event names as string constants, so that callers share one spelling. They are
 * plain C strings and become std::string when passed to AnalyticManager::ReportEvent. The manager
 * itself takes only the ad event from here; its other reports spell their names in place.
 */
#pragma once

namespace aisle::analytic_events {

// Every event the game reports, in one place. Callers name their event from here.
inline constexpr const char* kPlaceProduct = "place_product";
inline constexpr const char* kComputerInteraction = "computer_interaction";
inline constexpr const char* kTakeMoney = "take_money";
inline constexpr const char* kPurchase = "Purchase";
// Spellings differ in style: this one has spaces, the one above a capital letter. The text is sent
// exactly as it stands, so evening it out would report under a different event name.
inline constexpr const char* kConstructionsPlaceShelf = "constructions place shelf";
// Shared by requested and shown ads of each format; the EventType and AdType parameters sent with
// it tell them apart.
inline constexpr const char* kAdEvent = "AdEvent";

// One per tutorial step, reported when the step begins.
inline constexpr const char* kTutorialLookAroundStart = "tutorial_look_around_start";
inline constexpr const char* kTutorialMoveAroundStart = "tutorial_move_around_start";
inline constexpr const char* kTutorialComeToComputerStart = "tutorial_come_to_computer_start";
inline constexpr const char* kTutorialAimToComputerStart = "tutorial_aim_to_computer_start";
inline constexpr const char* kTutorialInteractComputerStart = "tutorial_interact_computer_start";
inline constexpr const char* kTutorialTapMarketButtonStart = "tutorial_tap_market_button_start";
inline constexpr const char* kTutorialTapBackButtonStart = "tutorial_tap_back_button_start";
inline constexpr const char* kTutorialTapCloseButtonStart = "tutorial_tap_close_button_start";
inline constexpr const char* kTutorialGoOutsideAndTakeBoxStart =
    "tutorial_go_outside_and_take_box_start";
inline constexpr const char* kTutorialPlaceProductsOnShelvesStart =
    "tutorial_place_products_on_shelves_start";
inline constexpr const char* kTutorialWaitCustomerStart = "tutorial_wait_customer_start";
inline constexpr const char* kTutorialStandBehindCashRegisterStart =
    "tutorial_stand_behind_cash_register_start";
inline constexpr const char* kTutorialOnProductsStart = "tutorial_on_products_start";
inline constexpr const char* kTutorialTapOnMoneyStart = "tutorial_tap_on_money_start";
inline constexpr const char* kTutorialCountAndGiveChangeStart =
    "tutorial_count_and_give_change_start";
inline constexpr const char* kTutorialLeaveCashRegisterStart = "tutorial_leave_cash_register_start";
inline constexpr const char* kTutorialCompleteStart = "tutorial_complete_start";

}  // namespace aisle::analytic_events
