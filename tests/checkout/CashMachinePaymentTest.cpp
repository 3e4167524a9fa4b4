#include "checkout/CheckoutFixture.h"
#include "store/Cents.h"

namespace aisle::testing {
namespace {

class CashMachinePaymentTest : public CheckoutFixture {
protected:
    // The front customer's products on the belt, every one scanned: it holds out its money.
    Customer& ReadyToPay(const std::vector<const ProductSO*>& products) {
        Customer& shopper = Arrive();
        cashRegister->Interact();
        PutOnBelt(shopper, products);
        ScanAll();
        return shopper;
    }
};

// Each sale price is taken to the cent as it is scanned, so the total shown, the change due and
// the money booked are whole cents that add up to the cash handed over, and the store gains
// exactly what the display showed.
TEST_F(CashMachinePaymentTest, TheTillBalancesToTheCent) {
    struct Case {
        std::vector<const ProductSO*> products;
        std::vector<float> variants;
        float total;
        float received;
        float change;
        const char* totalShown;
        const char* changeShown;
        bool noteMissing;  // no variant above the total
    };
    const std::vector<Case> cases = {
        // 1.485 is 148.5 cents: to the even 148.
        {{milk}, {5}, 1.48f, 5, 3.52f, "$1.48", "$3.52", false},
        // 7.125 is 712.5 cents: to 712.
        {{bread}, {20}, 7.12f, 20, 12.88f, "$7.12", "$12.88", false},
        // Unrounded, three of 1.485 would make 4.455 and a change with half a cent.
        {{milk, milk, milk}, {5}, 4.44f, 5, 0.56f, "$4.44", "$0.56", false},
        {{bread, milk, tea}, {20}, 11.10f, 20, 8.90f, "$11.10", "$8.90", false},
        // A note of exactly the total is not enough.
        {{tea, tea, tea, tea}, {5, 10, 20}, 10.0f, 20, 10.0f, "$10.00", "$10.00", false},
        // No note above the total: enough of the largest, strictly above.
        {{tea, tea, tea, tea}, {10}, 10.0f, 20, 10.0f, "$10.00", "$10.00", true},
        {{cheese, bread}, {5, 10, 20}, 37.12f, 40, 2.88f, "$37.12", "$2.88", true},
        {{cheese, cheese}, {5, 20, 10}, 60.0f, 80, 20.0f, "$60.00", "$20.00", true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("case " + std::to_string(i));
        variants = c.variants;
        Start();
        log.Sink().Clear();
        Customer& shopper = ReadyToPay(c.products);
        EXPECT_EQ(machine->TotalPrice(), c.total);
        EXPECT_EQ(totalText->text, c.totalShown);

        TakeMoney(shopper);
        EXPECT_EQ(machine->ReceivedMoney(), c.received);
        EXPECT_EQ(machine->Change(), c.change);
        EXPECT_EQ(changeText->text, c.changeShown);
        EXPECT_EQ(machine->TotalPrice() + machine->Change(), machine->ReceivedMoney());
        EXPECT_EQ(Logged("Нет таких денег"), c.noteMissing ? 1 : 0);

        const std::int64_t before = store->Money();
        CountOut(machine->Change());
        Confirm();
        EXPECT_EQ(store->Money(), before + ToCents(c.total));
        EXPECT_EQ(save->LoadDouble(store_save_keys::kMoney), CentsToDollars(store->Money()));
        EXPECT_EQ(popUpText->text, c.totalShown);
        EXPECT_TRUE(leaveButton->Owner().ActiveSelf()) << "the player can leave again";
    }
}

TEST_F(CashMachinePaymentTest, TakingTheMoneyOpensTheCountOfTheChange) {
    Start();
    Customer& shopper = ReadyToPay({bread, bread});  // 14.24: only the 20 covers it
    GameObject* held = shopper.MoneyObject();
    ASSERT_NE(held, nullptr);
    Handle<GameObject> heldMoney(*held);
    bool firstStep = false;
    machine->OnMoneyTake.Attach([&] {
        firstStep = !otherUI->ActiveSelf() && MoneyTrigger(shopper).Owner().ActiveSelf() &&
                    machine->ReceivedMoney() == 0.0f;
    });

    TakeMoney(shopper);
    EXPECT_TRUE(firstStep) << "raised before anything else";
    EXPECT_TRUE(otherUI->ActiveSelf());
    EXPECT_FALSE(MoneyTrigger(shopper).Owner().ActiveSelf());
    EXPECT_EQ(machine->ReceivedMoney(), 20.0f);
    EXPECT_EQ(machine->Change(), 5.76f);
    EXPECT_EQ(receivedText->text, "$20.00");
    EXPECT_EQ(changeText->text, "$5.76");
    EXPECT_EQ(givingText->text, "$0.00");
    EXPECT_EQ(givingText->color, givingWrong);
    EXPECT_TRUE(changePanel->Owner().ActiveSelf());
    EXPECT_FALSE(leaveButton->Owner().ActiveSelf());
    EXPECT_FALSE(takeMoneyTip->ActiveSelf());
    EXPECT_EQ(Reported("take_money"), 1);
    EXPECT_EQ(PlayCount(sound_names::kCashRegisterOpen), 1);
    Frame();
    EXPECT_TRUE(heldMoney.IsGone());
    EXPECT_EQ(shopper.MoneyObject(), nullptr);
}

TEST_F(CashMachinePaymentTest, EachPressAddsItsDenominationAndTheCountShowsWhenItMatches) {
    Start();
    Customer& shopper = ReadyToPay({bread, bread});
    TakeMoney(shopper);  // change 5.76

    struct Step {
        float press;
        const char* shown;
        bool matches;
    };
    const Step steps[] = {
        {5.0f, "$5.00", false},  {0.5f, "$5.50", false}, {0.2f, "$5.70", false},
        {0.05f, "$5.75", false}, {0.01f, "$5.76", true}, {0.01f, "$5.77", false},
    };
    int presses = 0;
    for (const Step& step : steps) {
        Press(step.press);
        ++presses;
        EXPECT_EQ(givingText->text, step.shown);
        EXPECT_EQ(givingText->color, step.matches ? givingRight : givingWrong) << step.shown;
        EXPECT_EQ(PlayCount(sound_names::kWhoosh), presses);
    }

    float countedWhenReset = -1.0f;
    machine->OnResetChange.Attach([&] { countedWhenReset = machine->GivingChange(); });
    Reset();
    EXPECT_EQ(countedWhenReset, 5.77f) << "raised before the count is cleared";
    EXPECT_EQ(machine->GivingChange(), 0.0f);
    EXPECT_EQ(givingText->text, "$0.00");
    EXPECT_EQ(givingText->color, givingWrong);
    EXPECT_EQ(PlayCount(sound_names::kCashRegisterReset), 1);

    // Counted again in other coins, ten cents and twenty: the same float as the change due.
    for (int i = 0; i < 5; ++i) {
        Press(1.0f);
    }
    for (float coin : {0.5f, 0.2f, 0.05f, 0.01f}) {
        Press(coin);
    }
    EXPECT_EQ(machine->GivingChange(), machine->Change());
    EXPECT_EQ(givingText->color, givingRight);
}

TEST_F(CashMachinePaymentTest, TenCentsAndTwentyCentsMatchAChangeOfThirtyCents) {
    const ProductSO* soap = AddProductType("soap", 9.7f, 1.0f);
    variants = {10.0f};
    Start();
    Customer& shopper = ReadyToPay({soap});
    TakeMoney(shopper);
    ASSERT_EQ(machine->Change(), 0.30f);
    Press(0.1f);
    Press(0.2f);
    EXPECT_EQ(machine->GivingChange(), machine->Change());
    EXPECT_EQ(givingText->color, givingRight);
    const std::int64_t before = store->Money();
    Confirm();
    EXPECT_EQ(store->Money(), before + ToCents(9.7f));
    EXPECT_EQ(Reported("Purchase"), 1);
}

// A wrong count is refused with the panel's message for two seconds and the "wrong" sound, and
// nothing is lost: the count, the tray and the sale stay, so the player can fix it.
TEST_F(CashMachinePaymentTest, AWrongCountIsRefusedAndCanBeFixed) {
    struct Case {
        const char* key;
        std::vector<float> presses;  // against a change of 5.76
    };
    const Case cases[] = {
        {"too_much_money_change", {5.0f, 1.0f}},
        {"too_little_money_change", {5.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Start();
        Customer& shopper = ReadyToPay({bread, bread});
        TakeMoney(shopper);
        for (float note : c.presses) {
            Press(note);
        }
        Seconds(0.5f);
        const float counted = machine->GivingChange();
        const std::int64_t before = store->Money();
        const std::string message = LocalizationManager::Of(*scene).GetText(c.key).value_or("");
        ASSERT_FALSE(message.empty());

        Confirm();
        EXPECT_EQ(notificationText->text, message);
        EXPECT_EQ(notificationAnim->TriggerCount("Show"), 1);
        EXPECT_EQ(PlayCount(sound_names::kWrong), 1);
        EXPECT_EQ(machine->GivingChange(), counted);
        EXPECT_EQ(PiecesOnTray(), static_cast<int>(c.presses.size()));
        EXPECT_TRUE(changePanel->Owner().ActiveSelf());
        EXPECT_TRUE(bag->ActiveSelf());
        EXPECT_EQ(machine->Customer(), &shopper);
        EXPECT_EQ(store->Money(), before);
        EXPECT_EQ(Reported("Purchase"), 0);
        EXPECT_EQ(PlayCount(sound_names::kPurchase), 0);

        Seconds(1.9f);
        EXPECT_EQ(notificationAnim->TriggerCount("Hide"), 0);
        Seconds(0.2f);
        EXPECT_EQ(notificationAnim->TriggerCount("Hide"), 1) << "hidden after two seconds";

        Reset();
        CountOut(machine->Change());
        Confirm();
        EXPECT_EQ(store->Money(), before + ToCents(14.24f));
        EXPECT_EQ(Reported("Purchase"), 1);
    }
}

TEST_F(CashMachinePaymentTest, TheExactCountBooksTheSaleAndTheQueueMovesUp) {
    Start();
    Customer& first = ReadyToPay({bread, bread});
    Customer& second = Arrive("Second");
    ASSERT_EQ(second.LinePoint(), linePoints[1]);
    TakeMoney(first);
    CountOut(5.76f);
    Frames(30);  // the change lands on the tray
    ASSERT_EQ(PiecesOnTray(), 5);

    const std::int64_t before = store->Money();
    bool inOrder = false;
    machine->OnConfirmChange.Attach([&] {
        // Raised once place 0 is given up and before the sale is booked.
        const bool firstGone = !linePoints[0]->IsOccupied() || linePoints[0]->Customer() != &first;
        inOrder = firstGone && bag->ActiveSelf() && store->Money() == before;
    });
    Confirm();
    EXPECT_TRUE(inOrder);
    EXPECT_FALSE(bag->ActiveSelf());
    EXPECT_EQ(store->Money(), before + ToCents(14.24f));
    EXPECT_EQ(save->LoadDouble(store_save_keys::kMoney), CentsToDollars(before + 1424));
    ASSERT_EQ(before, 5000);
    EXPECT_EQ(moneyText->text, "$64.24");
    EXPECT_EQ(PlayCount(sound_names::kPurchase), 1);
    EXPECT_EQ(Reported("Purchase"), 1);
    EXPECT_EQ(totalText->text, "$0.00");
    EXPECT_FALSE(otherUI->ActiveSelf());
    EXPECT_EQ(receivedText->text, "$0.00");
    EXPECT_EQ(changeText->text, "$0.00");
    EXPECT_EQ(givingText->text, "$0.00");
    EXPECT_FALSE(changePanel->Owner().ActiveSelf());
    EXPECT_TRUE(leaveButton->Owner().ActiveSelf());
    EXPECT_EQ(machine->ClientNum(), 1);
    EXPECT_EQ(machine->Customer(), nullptr);
    EXPECT_EQ(machine->TotalPrice(), 0.0f);
    EXPECT_EQ(machine->GivingChange(), 0.0f);
    EXPECT_EQ(machine->ReceivedMoney(), 0.0f);
    EXPECT_EQ(machine->ProductsOnLineCount(), 0);
    // The one behind moved up to the register.
    EXPECT_EQ(second.LinePoint(), linePoints[0]);
    EXPECT_TRUE(linePoints[0]->IsOccupied());
    EXPECT_EQ(linePoints[0]->Customer(), &second);
    EXPECT_FALSE(linePoints[1]->IsOccupied());
    Frame();
    EXPECT_EQ(PiecesOnTray(), 0);
}

// The interstitial after a sale is asked for once the sale is booked and reported, and never for
// a refused count.
TEST_F(CashMachinePaymentTest, ABookedSaleAsksForThePurchaseInterstitialAfterReportingIt) {
    const ProductSO* soap = AddProductType("soap", 9.7f, 1.0f);
    variants = {10.0f};
    Start();
    Customer& shopper = ReadyToPay({soap});
    TakeMoney(shopper);
    Press(0.2f);
    Confirm();
    EXPECT_EQ(Reported("AdEvent"), 0);
    Press(0.1f);
    Confirm();
    const auto& reports = scene->Service<Analytics>().Recorded();
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports[reports.size() - 2].name, "Purchase");
    const AnalyticsReport& ad = reports.back();
    EXPECT_EQ(ad.name, "AdEvent");
    ASSERT_EQ(ad.parameters.size(), 3u);
    EXPECT_EQ(std::get<std::string>(ad.parameters[1].value), "Purchase");
    EXPECT_EQ(std::get<std::string>(ad.parameters[2].value), "Requested");
    EXPECT_EQ(Reported("AdEvent"), 1);
}

}  // namespace
}  // namespace aisle::testing
