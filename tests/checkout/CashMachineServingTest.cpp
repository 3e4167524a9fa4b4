#include "checkout/CheckoutFixture.h"
#include "player/TouchController.h"
#include "support/SamePose.h"

namespace aisle::testing {
namespace {

class CashMachineServingTest : public CheckoutFixture {};

TEST_F(CashMachineServingTest, SteppingBehindTheRegisterAndLeavingSwitchTheViewAndThePlayer) {
    Start();
    player->Owner().SetPosition({-2.0f, 0.0f, 5.0f});
    std::vector<bool> seenWorking;
    machine->OnStartCheckOut.Attach([&] { seenWorking.push_back(machine->IsPlayerWorking()); });
    machine->OnStopCheckOut.Attach([&] { seenWorking.push_back(machine->IsPlayerWorking()); });

    cashRegister->Interact();
    EXPECT_TRUE(machine->IsPlayerWorking());
    EXPECT_TRUE(registerCamera->Owner().ActiveSelf());
    EXPECT_EQ(Camera::Current(*scene), registerCamera);
    EXPECT_FALSE(player->Owner().ActiveSelf());
    EXPECT_TRUE(leaveButton->Owner().ActiveSelf());
    EXPECT_FALSE(scanTip->ActiveSelf()) << "nothing to scan";
    EXPECT_FALSE(takeMoneyTip->ActiveSelf());
    EXPECT_FALSE(aim->ActiveSelf());
    Frame();

    leaveButton->Click();  // the HUD's leave button
    EXPECT_FALSE(machine->IsPlayerWorking());
    EXPECT_FALSE(registerCamera->Owner().ActiveSelf());
    EXPECT_TRUE(player->Owner().ActiveSelf());
    EXPECT_TRUE(SamePose(player->Owner(), *exitPoint));
    EXPECT_FALSE(leaveButton->Owner().ActiveSelf());
    EXPECT_FALSE(scanTip->ActiveSelf());
    EXPECT_TRUE(aim->ActiveSelf());
    // The listeners saw the state before each switch.
    EXPECT_EQ(seenWorking, (std::vector<bool>{false, true}));
}

// The register's own use starts serving whether or not it counts as usable now (the tutorial
// switches that off); its marker is the tutorial's to show and hide.
TEST_F(CashMachineServingTest, TheRegisterStartsServingEvenWhenItIsNotUsable) {
    Start();
    CashRegister* locked = nullptr;
    {
        Scene::BuildScope scope(*scene);
        locked = &scene->CreateObject("Locked Register")
                      .AddComponent<CashRegister>(
                          CashRegister::Settings{.usable = {.interactable = false}});
    }
    int told = 0;
    locked->OnInteract.Attach([&] { ++told; });
    locked->Interact();
    EXPECT_TRUE(machine->IsPlayerWorking());
    EXPECT_EQ(told, 0);

    EXPECT_EQ(machine->CashRegisterObject(), cashRegister);
    cashRegister->HideMarker();
    EXPECT_FALSE(registerMarker->ActiveSelf());
    cashRegister->ShowMarker();
    EXPECT_TRUE(registerMarker->ActiveSelf());
}

TEST_F(CashMachineServingTest, TheScanTipShowsWhileTheBagIsOutAndTheMoneyTipOutlastsALeave) {
    Start();
    Customer& shopper = Arrive();
    PutOnBelt(shopper, {milk, tea});
    EXPECT_TRUE(bag->ActiveSelf());
    EXPECT_FALSE(scanTip->ActiveSelf()) << "nobody at the register to read it";

    cashRegister->Interact();
    EXPECT_TRUE(scanTip->ActiveSelf());
    ScanAll();
    EXPECT_FALSE(scanTip->ActiveSelf());
    EXPECT_TRUE(takeMoneyTip->ActiveSelf());

    // Off to the shelves before taking the money: the money tip stays; back again, the scan
    // tip joins it, since the bag is still out.
    leaveButton->Click();
    EXPECT_TRUE(takeMoneyTip->ActiveSelf());
    EXPECT_FALSE(scanTip->ActiveSelf());
    EXPECT_TRUE(bag->ActiveSelf());
    cashRegister->Interact();
    EXPECT_TRUE(scanTip->ActiveSelf());
    EXPECT_TRUE(takeMoneyTip->ActiveSelf());
    EXPECT_EQ(machine->TotalPrice(), 3.98f) << "the sale waits for the player";
}

TEST_F(CashMachineServingTest, ProductsFillTheBeltFromItsFirstPlaceAndEverySaleStartsThereAgain) {
    Start();
    Customer& first = Arrive("First");
    Customer& second = Arrive("Second");
    PutOnBelt(first, {milk, bread, tea});
    std::vector<Product*> lying = BeltProducts();
    ASSERT_EQ(lying.size(), 3u);
    const ProductSO* expected[] = {milk, bread, tea};
    for (std::size_t i = 0; i < lying.size(); ++i) {
        EXPECT_TRUE(SamePose(lying[i]->Owner(), *beltPlaces[i])) << i;
        EXPECT_EQ(lying[i]->Owner().Parent(), nullptr) << i;
        EXPECT_EQ(lying[i]->ProductSO(), expected[i]) << i;
        EXPECT_TRUE(lying[i]->Interactable()) << i;
        EXPECT_FALSE(lying[i]->IsScanned()) << i;
    }
    EXPECT_EQ(machine->ProductsOnLineCount(), 3);
    EXPECT_EQ(machine->Customer(), &first);

    ScanAll();
    TakeMoney(first);
    CountOut(machine->Change());
    Confirm();
    EXPECT_EQ(machine->ClientNum(), 1);

    PutOnBelt(second, {tea, milk});
    lying = BeltProducts();
    ASSERT_EQ(lying.size(), 2u);
    EXPECT_TRUE(SamePose(lying[0]->Owner(), *beltPlaces[0]));
    EXPECT_TRUE(SamePose(lying[1]->Owner(), *beltPlaces[1]));
    EXPECT_EQ(lying[0]->ProductSO(), tea);
    EXPECT_EQ(machine->Customer(), &second);
}

// Content gives the belt a place for every product a customer can carry; should a customer bring
// more, the belt takes what fits and the rest is refused, never put down past its end.
TEST_F(CashMachineServingTest, ProductsBeyondTheBeltsPlacesAreRefused) {
    Start();
    Customer& shopper = Arrive();
    PutOnBelt(shopper, {tea, tea, tea, tea, milk, milk});
    std::vector<Product*> lying = BeltProducts();
    ASSERT_EQ(lying.size(), static_cast<std::size_t>(kBeltPlaces));
    for (int i = 0; i < kBeltPlaces; ++i) {
        EXPECT_TRUE(SamePose(lying[static_cast<std::size_t>(i)]->Owner(),
                             *beltPlaces[static_cast<std::size_t>(i)]));
    }
    EXPECT_EQ(machine->ProductsOnLineCount(), kBeltPlaces);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 1);
    EXPECT_EQ(Logged("brought more"), 1);

    ScanAll();
    EXPECT_EQ(machine->TotalPrice(), 10.0f);
    EXPECT_TRUE(takeMoneyTip->ActiveSelf()) << "the sale goes on for what was put down";
}

TEST_F(CashMachineServingTest, TheBellRingsOncePerCustomerOnlyWhileNobodyServes) {
    Start();
    Customer& first = Arrive("First");
    Customer& second = Arrive("Second");
    int waiting = 0;
    machine->OnCustomerWaiting.Attach([&] {
        ++waiting;
        EXPECT_EQ(machine->ProductsOnLineCount(), static_cast<int>(BeltProducts().size()))
            << "raised once every product is down";
    });
    PutOnBelt(first, {milk, tea, bread});
    EXPECT_EQ(PlayCount(sound_names::kBell), 1);
    ScanAll();
    TakeMoney(first);
    CountOut(machine->Change());
    Confirm();

    cashRegister->Interact();
    PutOnBelt(second, {milk});
    EXPECT_EQ(PlayCount(sound_names::kBell), 1) << "the player is at the register";
    EXPECT_EQ(waiting, 2);
}

TEST_F(CashMachineServingTest, EachProductScansOnceAndFliesIntoTheBag) {
    Start();
    Customer& shopper = Arrive();
    PutOnBelt(shopper, {milk, bread});
    int asked = 0;
    machine->OnAskForMoney.Attach([&] { ++asked; });
    std::vector<Product*> lying = BeltProducts();
    Product& first = *lying[0];
    Handle<GameObject> flying(first.Owner());
    const Vector3 from = first.Owner().Position();

    first.Interact();
    EXPECT_EQ(machine->TotalPrice(), 1.48f);
    EXPECT_EQ(totalText->text, "$1.48");
    EXPECT_TRUE(first.IsScanned());
    EXPECT_FALSE(first.IsOnline());
    EXPECT_EQ(machine->ProductsOnLineCount(), 1);
    EXPECT_EQ(PlayCount(sound_names::kScanProduct), 1);
    EXPECT_EQ(asked, 0);

    Seconds(0.5f);
    ASSERT_FALSE(flying.IsGone()) << "still on its way to the bag";
    first.Interact();  // used again on its way to the bag
    EXPECT_EQ(machine->TotalPrice(), 1.48f);
    EXPECT_EQ(PlayCount(sound_names::kScanProduct), 1);
    const Vector3 halfway = first.Owner().Position();
    EXPECT_LT(glm::length(halfway - packPoint->Position()),
              glm::length(from - packPoint->Position()));
    EXPECT_GT(glm::length(halfway - packPoint->Position()), 0.01f);

    Seconds(0.45f);
    EXPECT_FALSE(flying.IsGone()) << "still in the air just before the second is up";
    Seconds(0.1f);
    EXPECT_TRUE(flying.IsGone()) << "destroyed in the bag once the flight is over";
}

// The last scan plays its sound and asks for the money in the same call: the customer holds out
// its money and the tips change over.
TEST_F(CashMachineServingTest, TheLastScanAsksForTheMoneyAtOnce) {
    Start();
    Customer& shopper = Arrive();
    PutOnBelt(shopper, {milk, bread});
    cashRegister->Interact();
    std::vector<Product*> lying = BeltProducts();
    lying[0]->Interact();
    int scansHeardWhenAsked = -1;
    machine->OnAskForMoney.Attach([&] {
        scansHeardWhenAsked = PlayCount(sound_names::kScanProduct);
        EXPECT_EQ(shopper.MoneyObject(), nullptr) << "asked before the money is held out";
    });
    lying[1]->Interact();
    EXPECT_EQ(scansHeardWhenAsked, 2);
    EXPECT_EQ(machine->ProductsOnLineCount(), 0);
    EXPECT_EQ(machine->TotalPrice(), 8.60f);
    ASSERT_NE(shopper.MoneyObject(), nullptr);
    EXPECT_EQ(shopper.MoneyObject()->Parent(), &shopper.Owner().Child(0));
    EXPECT_TRUE(MoneyTrigger(shopper).Owner().ActiveSelf());
    EXPECT_FALSE(scanTip->ActiveSelf());
    EXPECT_TRUE(takeMoneyTip->ActiveSelf());
}

// Serving by touch: a tap that goes down and up within one frame on a belt product scans it, a
// tap on one already scanned does nothing, and a tap on the held-out money takes it, once.
TEST_F(CashMachineServingTest, TapsOnBeltProductsScanThemAndATapOnTheMoneyTakesIt) {
    variants = {5.0f};
    Start();
    {
        Scene::BuildScope scope(*scene);
        scene->CreateObject("Touch").AddComponent<TouchController>(Handle<Camera>(registerCamera));
    }
    Customer& shopper = Arrive();
    cashRegister->Interact();
    PutOnBelt(shopper, {milk, tea});
    Frame();
    std::vector<Product*> lying = BeltProducts();
    auto tap = [&](const GameObject& target) {
        const Vector2 at = ScreenPointOf(*registerCamera, target.Position());
        Frame([&](Input& input) {
            input.BeginTouch(0, at);
            input.EndTouch(0);
        });
    };

    tap(lying[0]->Owner());
    EXPECT_TRUE(lying[0]->IsScanned());
    EXPECT_FALSE(lying[1]->IsScanned());
    EXPECT_EQ(machine->TotalPrice(), 1.48f);
    Frames(5);
    tap(lying[0]->Owner());  // on its way to the bag
    EXPECT_EQ(machine->TotalPrice(), 1.48f);
    EXPECT_EQ(PlayCount(sound_names::kScanProduct), 1);

    tap(lying[1]->Owner());
    EXPECT_EQ(machine->TotalPrice(), 3.98f);
    EXPECT_TRUE(takeMoneyTip->ActiveSelf());
    Frame();

    const GameObject& money = MoneyTrigger(shopper).Owner();
    tap(money);
    EXPECT_EQ(Reported("take_money"), 1);
    EXPECT_FALSE(money.ActiveSelf());
    EXPECT_EQ(machine->ReceivedMoney(), 5.0f);
    tap(money);  // where it was: nothing is held out any more
    EXPECT_EQ(Reported("take_money"), 1);
    EXPECT_EQ(PlayCount(sound_names::kCashRegisterOpen), 1);
}

}  // namespace
}  // namespace aisle::testing
