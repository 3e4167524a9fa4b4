// The steps that wait for a game event: what each shows and reports at its start, that the
// event ends it, that it then hides its hint and stops listening, and that a step whose event
// already happened before it began does not wait for ever.
#include <gtest/gtest.h>

#include <functional>

#include "computer/Computer.h"
#include "platform/ui/UIButtonControl.h"
#include "tutorial/ComeToComputerStep.h"
#include "tutorial/GiveChangeStep.h"
#include "tutorial/InteractComputerStep.h"
#include "tutorial/LeaveCashRegisterStep.h"
#include "tutorial/PlaceProductsOnShelvesStep.h"
#include "tutorial/StandBehindCashRegisterStep.h"
#include "tutorial/TapCloseButton.h"
#include "tutorial/TapMarketButtonStep.h"
#include "tutorial/TapOnMoneyStep.h"
#include "tutorial/TapOnProductsStep.h"
#include "tutorial/TapProductButtonStep.h"
#include "tutorial/TapToBackButtonStep.h"
#include "tutorial/Trigger.h"
#include "tutorial/TutorialFixture.h"
#include "tutorial/WaitCustomerStep.h"
#include "ui/UIButton.h"

namespace aisle {
namespace {

// Declared ahead because the case holds a factory taking the fixture by reference, while the
// fixture names the case as its parameter type.
class EventStepTest;

// One row of the table: which hint a step should show, which start event it should report, and how
// to build it. The shared test body reads these fields and knows nothing of the concrete step
// type.
struct EventStepCase {
    // Becomes the last part of the test's name through the generator at the end of the suite, so
    // it must be unique among the rows and hold only letters, digits and underscores.
    const char* name;
    // A pointer to member rather than a handle, because the rows are built before any fixture, and
    // so any panel, exists. The test resolves it later with panel->*c.hint.
    Handle<TutorialStepUI> TutorialPanel::*hint;
    const char* event;  // nullptr: the step reports none
    // Makes the step and says how to raise its event and whether it still listens.
    std::function<TutorialStep&(EventStepTest&)> make;
};

// GoogleTest makes a new fixture for every row, so handlers attached and objects changed by one
// step cannot reach the next. The members below are built after the TutorialFixture base, whose
// scene they use.
class EventStepTest : public testing::TutorialFixture,
                      public ::testing::WithParamInterface<EventStepCase> {
public:
    // The lambda is called on the spot so that a reference member can be bound to a component
    // whose object first needs a UIButtonControl.
    UIButton& button = [this]() -> UIButton& {
        GameObject& object = scene.CreateObject("Button");
        object.AddComponent<UIButtonControl>();
        return object.AddComponent<UIButton>();
    }();
    Trigger& zone = scene.CreateObject("Zone").AddComponent<Trigger>();
    Computer& computer = scene.CreateObject("Computer").AddComponent<Computer>();
    // Both functions stay empty until a row's factory calls ListenTo; calling an empty
    // std::function throws, so a new row must not leave that call out.
    std::function<void()> raise;
    std::function<bool()> listening;

    // Captures the list by reference, so it must outlive the test body. HasHandlers answers for
    // the whole list, not for one step: the later check that nobody listens works because the step
    // is the one listener the rows expect there.
    void ListenTo(CallbackList<>& list) {
        raise = [&list] { list.Raise(); };
        listening = [&list] { return list.HasHandlers(); };
    }
};

TEST_P(EventStepTest, ShowsItsHintReportsItsStartAndEndsOnItsEventOnly) {
    const EventStepCase& c = GetParam();
    // Has to come first: besides creating the step, the factory fills raise and listening for the
    // list this step waits on.
    TutorialStep& step = c.make(*this);
    int ends = 0;
    // Attached before the start, so a step that wrongly ended inside StartStep would be counted
    // too and fail the check for zero ends below.
    step.OnEndStep.Attach([&ends] { ++ends; });
    step.StartStep();
    EXPECT_TRUE(step.IsActive());
    EXPECT_TRUE(Shown(panel->*c.hint));
    if (c.event != nullptr) {
        // Stops the test here on an empty list, since calling back() on it would be undefined.
        ASSERT_FALSE(Events().empty());
        EXPECT_EQ(Events().back(), c.event);
        // The size is checked as well as the last entry, so a start reported twice, or another
        // event slipped in before it, fails.
        EXPECT_EQ(Events().size(), 1u);
    } else {
        EXPECT_TRUE(Events().empty());
    }
    EXPECT_TRUE(listening());
    // A few frames pass with nothing raised, to catch a step that ends by polling or by time.
    Frames(3);
    EXPECT_EQ(ends, 0) << "ended without its event";

    // No frame runs between the raise and the checks, so the step must end, hide its hint and
    // detach within the event call itself.
    raise();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(step.IsActive());
    EXPECT_FALSE(Shown(panel->*c.hint));
    EXPECT_FALSE(listening());
    // Once over, a further event changes nothing.
    raise();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Shown(panel->*c.hint));
}

// Each row runs as a test of its own, for example
// Steps/EventStepTest.ShowsItsHintReportsItsStartAndEndsOnItsEventOnly/tap_market, so one failing
// step does not hide the others.
INSTANTIATE_TEST_SUITE_P(
    Steps, EventStepTest,
    ::testing::Values(
        EventStepCase{"come_to_computer", &TutorialPanel::ComeToComputer,
                      "tutorial_come_to_computer_start",
                      [](EventStepTest& f) -> TutorialStep& {
                          f.ListenTo(f.zone.OnEnter);
                          // The zone is hidden before the step gets it. OnEnter is raised directly
                          // later on, so nobody has to walk into the zone.
                          f.zone.Hide();
                          return f.AddStep<ComeToComputerStep>("step", Handle<Trigger>(f.zone));
                      }},
        EventStepCase{"interact_computer", &TutorialPanel::InteractComputer,
                      "tutorial_interact_computer_start",
                      [](EventStepTest& f) -> TutorialStep& {
                          f.ListenTo(f.computer.OnInteract);
                          return f.AddStep<InteractComputerStep>(
                              "step", InteractComputerStep::Settings{
                                          .computer = Handle<Computer>(f.computer)});
                      }},
        EventStepCase{"tap_market", &TutorialPanel::TapMarketButton,
                      "tutorial_tap_market_button_start",
                      [](EventStepTest& f) -> TutorialStep& {
                          // Four rows wait on this same OnTap member; they do not disturb one
                          // another because each has its own fixture and so its own button.
                          f.ListenTo(f.button.OnTap);
                          return f.AddStep<TapMarketButtonStep>("step", Handle<UIButton>(f.button));
                      }},
        EventStepCase{"tap_product", &TutorialPanel::TapProductButton, nullptr,
                      [](EventStepTest& f) -> TutorialStep& {
                          f.ListenTo(f.button.OnTap);
                          // The row with nullptr for its event: the test takes the else branch and
                          // expects the event list to stay empty after the start.
                          return f.AddStep<TapProductButtonStep>(
                              "step", TapProductButtonStep::Settings{
                                          .productSlotButton = Handle<UIButton>(f.button)});
                      }},
        EventStepCase{"tap_back", &TutorialPanel::TapBackButton, "tutorial_tap_back_button_start",
                      [](EventStepTest& f) -> TutorialStep& {
                          f.ListenTo(f.button.OnTap);
                          return f.AddStep<TapToBackButtonStep>(
                              "step", TapToBackButtonStep::Settings{
                                          .backButton = Handle<UIButton>(f.button)});
                      }},
        EventStepCase{"tap_close", &TutorialPanel::TapCloseButton,
                      "tutorial_tap_close_button_start",
                      [](EventStepTest& f) -> TutorialStep& {
                          f.ListenTo(f.button.OnTap);
                          return f.AddStep<TapCloseButton>("step", Handle<UIButton>(f.button));
                      }},
        EventStepCase{"wait_customer", &TutorialPanel::WaitCustomer, "tutorial_wait_customer_start",
                      [](EventStepTest& f) -> TutorialStep& {
                          // From this row on the steps get no settings, and the events come from
                          // the fixture's checkout instead of a handle passed in.
                          f.ListenTo(f.checkout->OnCustomerWaiting);
                          return f.AddStep<WaitCustomerStep>("step");
                      }},
        EventStepCase{"stand_behind_register", &TutorialPanel::StandBehindCashRegister,
                      "tutorial_stand_behind_cash_register_start",
                      [](EventStepTest& f) -> TutorialStep& {
                          f.ListenTo(f.checkout->OnStartCheckOut);
                          return f.AddStep<StandBehindCashRegisterStep>("step");
                      }},
        EventStepCase{"tap_on_products", &TutorialPanel::TapOnProducts,
                      "tutorial_on_products_start",
                      [](EventStepTest& f) -> TutorialStep& {
                          // Despite the step's name its end is not a tap: it waits until the
                          // register asks for money.
                          f.ListenTo(f.checkout->OnAskForMoney);
                          return f.AddStep<TapOnProductsStep>("step");
                      }},
        EventStepCase{"tap_on_money", &TutorialPanel::TapOnMoney, "tutorial_tap_on_money_start",
                      [](EventStepTest& f) -> TutorialStep& {
                          f.ListenTo(f.checkout->OnMoneyTake);
                          return f.AddStep<TapOnMoneyStep>("step");
                      }},
        EventStepCase{"give_change", &TutorialPanel::GiveChange,
                      "tutorial_count_and_give_change_start",
                      [](EventStepTest& f) -> TutorialStep& {
                          f.ListenTo(f.checkout->OnConfirmChange);
                          return f.AddStep<GiveChangeStep>("step");
                      }},
        EventStepCase{"leave_register", &TutorialPanel::LeaveCashregister,
                      "tutorial_leave_cash_register_start",
                      [](EventStepTest& f) -> TutorialStep& {
                          // Has to happen before the step starts. Otherwise the step would end
                          // inside StartStep, as the test for a player already away shows, and the
                          // check that it is active would fail.
                          f.checkout->StartCheckOut();  // serving, so there is a register to leave
                          f.ListenTo(f.checkout->OnStopCheckOut);
                          return f.AddStep<LeaveCashRegisterStep>("step");
                      }}),
    [](const ::testing::TestParamInfo<EventStepCase>& param) { return param.param.name; });

// The same fixture without a parameter, for steps whose starting state or counting does not fit
// the table above.
class CheckoutStepTest : public testing::TutorialFixture {};

TEST_F(CheckoutStepTest, APlayerAlreadyServingEndsTheRegisterStepAtOnceWithoutHintOrMark) {
    // Serving begins before the step exists, so OnStartCheckOut has already been raised and
    // waiting for it would hang the tutorial.
    checkout->StartCheckOut();
    StandBehindCashRegisterStep& step = AddStep<StandBehindCashRegisterStep>("register");
    TapOnProductsStep& scan = AddStep<TapOnProductsStep>("scan");
    int ends = 0;
    // The next step is started from within the first one's end handler, and that runs inside
    // step.StartStep(). The first step must therefore cope with another one starting before its
    // own StartStep has returned.
    step.OnEndStep.Attach([&] {
        ++ends;
        scan.StartStep();  // as the controller does
    });
    bool hintSeen = false;
    checkout->OnStartCheckOut.Attach([&] { hintSeen = true; });
    step.StartStep();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(step.IsActive());
    EXPECT_FALSE(Shown(panel->StandBehindCashRegister));
    // One handler is allowed, the one this test attached above; a second would belong to the step.
    EXPECT_FALSE(checkout->OnStartCheckOut.Count() > 1) << "still listening";
    EXPECT_TRUE(scan.IsActive());
    // The order matters: the register step reports its start before it ends and hands over, even
    // though it had nothing to wait for.
    EXPECT_EQ(Events(), (std::vector<std::string>{"tutorial_stand_behind_cash_register_start",
                                                  "tutorial_on_products_start"}));
}

TEST_F(CheckoutStepTest, APlayerAlreadyAwayFromTheRegisterEndsTheLeavingStepAtOnce) {
    // Nothing calls StartCheckOut in this test, so the player is not serving and there is no
    // register to leave.
    LeaveCashRegisterStep& step = AddStep<LeaveCashRegisterStep>("leave");
    int ends = 0;
    step.OnEndStep.Attach([&ends] { ++ends; });
    step.StartStep();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(step.IsActive());
    EXPECT_FALSE(checkout->OnStopCheckOut.HasHandlers());
    // The start is reported even when the step is over by the time StartStep returns.
    EXPECT_EQ(Events(), std::vector<std::string>{"tutorial_leave_cash_register_start"});
}

TEST_F(CheckoutStepTest, WrongChangeIsNoConfirmationAndLeavesTheChangeStepWaiting) {
    GiveChangeStep& step = AddStep<GiveChangeStep>("change");
    step.StartStep();
    // A reset of the change stands for the wrong amount here. The step must ignore it and stay
    // active until OnConfirmChange.
    checkout->OnResetChange.Raise();
    EXPECT_TRUE(step.IsActive());
    checkout->OnConfirmChange.Raise();
    EXPECT_FALSE(step.IsActive());
}

TEST_F(CheckoutStepTest, TwelveProductsOnAnyShelvesEndTheStockingStepWithTheCounterAt12) {
    PlaceProductsOnShelvesStep& step = AddStep<PlaceProductsOnShelvesStep>("stock");
    // The event carries a null product here and in the raises below, so the step has to count
    // events without looking into the product.
    store->onProductAdded.Raise(nullptr);  // before the step: not counted
    step.StartStep();
    EXPECT_TRUE(Shown(Handle<TutorialStepUI>(panel->PlaceProductsOnShelves)));
    EXPECT_EQ(counterLabel->text, "0/12");  // content's text until the first product
    EXPECT_EQ(Events(), std::vector<std::string>{"tutorial_place_products_on_shelves_start"});
    // Eleven raises bring the counter to one short of the goal, which pins the end to the twelfth
    // product and not the eleventh.
    for (int i = 0; i < 11; ++i) {
        store->onProductAdded.Raise(nullptr);
    }
    EXPECT_EQ(counterLabel->text, "11/12");
    EXPECT_TRUE(step.IsActive());
    // The twelfth product must both end the step and still be written to the label, so the counter
    // does not stop at 11/12.
    store->onProductAdded.Raise(nullptr);
    EXPECT_FALSE(step.IsActive());
    EXPECT_EQ(counterLabel->text, "12/12");
    EXPECT_FALSE(Shown(Handle<TutorialStepUI>(panel->PlaceProductsOnShelves)));
    // A thirteenth product after the end must change neither the count nor the label.
    store->onProductAdded.Raise(nullptr);
    EXPECT_EQ(step.PlacedProducts(), 12);
    EXPECT_EQ(counterLabel->text, "12/12");
    // No unit stood to mark: said once, and nothing followed a missing link.
    EXPECT_TRUE(log.Sink().Contains("No shelving unit stands"));
}

}  // namespace
}  // namespace aisle
