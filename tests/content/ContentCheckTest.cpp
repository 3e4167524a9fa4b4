// The content check on the shipped data and on data broken the ways an edit breaks it: each
// problem is one error line naming the asset at fault, and the scene checked is left untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "building/FurnitureSO.h"
#include "checkout/CashMachine.h"
#include "checkout/CashProductHolder.h"
#include "checkout/ChangeMoneySO.h"
#include "content/AssetKinds.h"
#include "content/CheckoutTemplates.h"
#include "content/ContentCheck.h"
#include "content/CustomerTemplates.h"
#include "content/ProductCatalogue.h"
#include "content/Templates.h"
#include "customers/CharacterAnimatorHandler.h"
#include "customers/CharacterBaseState.h"
#include "customers/CharacterMoveController.h"
#include "customers/CharacterStateMachine.h"
#include "customers/Customer.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/services/SaveStore.h"
#include "store/ProductSO.h"

namespace aisle {
namespace {

// Checks ContentCheck::Run against the game's real data files, loaded afresh for each test. A test
// changes one thing in the registries, runs the check on the scene that shares them, and compares
// the returned problem count with the error lines captured from the log. Edits must come before
// the catalogue is loaded, because the catalogue holds plain pointers to the products registered
// at that moment. The log capture must exist before the check runs, or its lines are missed. Check
// covers products, furniture and denominations; CheckSales adds a checkout and the customer
// templates that use it.
class ContentCheckTest : public ::testing::Test {
protected:
    // The scene receives these same shared pointers as services, so what a test changes through
    // them is what the check reads through the scene.
    std::shared_ptr<AssetRegistry> assets = std::make_shared<AssetRegistry>();
    std::shared_ptr<TemplateRegistry> templates = std::make_shared<TemplateRegistry>();
    Scene scene;

    void SetUp() override {
        AssetKinds::RegisterAll(*assets);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on data
        // that only partly loaded.
        ASSERT_TRUE(assets->LoadAll(std::filesystem::path(AISLE_ASSETS_DIR) / "Data").Ok());
        Templates::RegisterAll(*templates);
        scene.SetService(assets);
        scene.SetService(templates);
        scene.SetService(std::make_shared<SaveStore>());  // in memory
    }

    // Puts a changed copy of a shipped product in the registry in its place.
    void Edit(const char* id, const std::function<void(ProductSO&)>& change) {
        // The id must already be registered, since the result of Find is dereferenced without a
        // test. Copying first keeps every field but the changed one at its shipped value, so the
        // errors come from that change alone.
        auto copy = std::make_shared<ProductSO>(*assets->Find<ProductSO>(ProductSO::kKind, id));
        change(*copy);
        assets->Add(ProductSO::kKind, id, copy);
    }

    // Takes the catalogue as an argument so that a test can pass a list that differs from the one
    // Load returns. Returns the number of problems found.
    int Check(const std::vector<const ProductSO*>& catalogue) {
        return ContentCheck::Run(scene, catalogue, Templates::kShelvingUnit);
    }

    // Returns a fresh value with its own list of customers, so a test can replace the checkout or
    // the customers and keep the other half as shipped.
    static ContentCheck::Sales ShippedSales() {
        return {.checkout = CheckoutTemplates::kCheckout,
                .customers = {CustomerTemplates::kAll.begin(), CustomerTemplates::kAll.end()}};
    }
    // Loads the catalogue on each call, so it reflects whatever the test has put in the registry
    // by then.
    int CheckSales(const ContentCheck::Sales& sales) {
        return ContentCheck::Run(scene, ProductCatalogue::Load(*assets), Templates::kShelvingUnit,
                                 sales);
    }
    // Looks the asset up under its concrete kind but hands it back as the base type that the state
    // machine's settings take. Callers test the result for null before use.
    CharacterBaseState* State(const char* kind, const char* id) const {
        return assets->Find<CharacterBaseState>(kind, id);
    }
};

TEST_F(ContentCheckTest, TheShippedContentPassesAndTheSceneIsLeftAsItWas) {
    ScopedLogCapture log;
    EXPECT_EQ(CheckSales(ShippedSales()), 0);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 0);
    // The fixture creates no objects in the scene, so a single root here would be something the
    // check built and left behind.
    EXPECT_EQ(scene.RootCount(), 0u);
}

struct Broken {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold only
    // letters, digits and underscores.
    const char* name;
    const char* id;  // the asset every error line must name
    std::function<void(ProductSO&)> change;
    const char* says;  // what one of the lines says about it
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// Broken. Without it, a parameter would be printed as raw bytes.
void PrintTo(const Broken& broken, std::ostream* out) {
    *out << broken.name;
}

class ContentCheckBrokenTest : public ContentCheckTest,
                               public ::testing::WithParamInterface<Broken> {};

TEST_P(ContentCheckBrokenTest, EachProblemIsAnErrorNamingTheAsset) {
    const Broken& broken = GetParam();
    Edit(broken.id, broken.change);
    ScopedLogCapture log;
    const int problems = Check(ProductCatalogue::Load(*assets));
    // A lower bound, because one edit can upset several rules: ProductPrice, for example, also
    // feeds the box price and the price for customers.
    EXPECT_GE(problems, 1);
    // Ties the return value to the log: a problem counted but not logged, or logged but not
    // counted, fails here.
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), problems);
    EXPECT_TRUE(log.Sink().Contains(broken.says));
    // The quotes make the id match as a whole, not as part of a longer word.
    const std::string named = "'" + std::string(broken.id) + "'";
    for (const auto& line : log.Sink().Lines()) {
        EXPECT_NE(line.text.find(named), std::string::npos) << line.text;
    }
}

// Each row breaks one field. Some values pass the field's own rule and fail only once multiplied:
// a cereal price of 100000 is below 167772.16, but with 8 in a box it comes to 800000. In the same
// way a multiplier of 1e30 is finite and positive, yet the price for customers it gives is out of
// range. The closing lambda names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Edits, ContentCheckBrokenTest,
    ::testing::Values(
        Broken{"BoxCountOffItsBox", "flour", [](ProductSO& p) { p.BoxProductsAmount = 14; },
               "holds 12 products, not its BoxProductsAmount 14"},
        Broken{"BoxOfAnotherProduct", "sugar", [](ProductSO& p) { p.BoxPrefab = "Flour Box"; },
               "is a box of 'flour'"},
        Broken{"MissingBoxTemplate", "juice", [](ProductSO& p) { p.BoxPrefab = "Juice Crate"; },
               "there is no box template 'Juice Crate'"},
        Broken{"ProductTemplateOfAnotherType", "milk",
               [](ProductSO& p) { p.ProductPrefab = "Coffee"; }, "makes a product of 'coffee'"},
        Broken{"NoProductTemplate", "pasta", [](ProductSO& p) { p.ProductPrefab = ""; },
               "there is no product template ''"},
        Broken{"TemplateThatIsNoProduct", "coffee",
               [](ProductSO& p) { p.ProductPrefab = Templates::kWoodenCrate; },
               "makes no Product on its root"},
        // Values out of the game's range: buying a box of a negative price would pay the player.
        Broken{"NegativePrice", "milk", [](ProductSO& p) { p.ProductPrice = -1.0f; },
               "its ProductPrice -1 is not an amount from 0 to 167772.16"},
        Broken{"InfinitePrice", "milk",
               [](ProductSO& p) { p.ProductPrice = std::numeric_limits<float>::infinity(); },
               "its ProductPrice inf is not an amount"},
        Broken{"PriceNoNumber", "milk",
               [](ProductSO& p) { p.ProductPrice = std::numeric_limits<float>::quiet_NaN(); },
               "its ProductPrice nan is not an amount"},
        Broken{"PricePastTheRange", "cereal", [](ProductSO& p) { p.ProductPrice = 3.4e38f; },
               "its ProductPrice 3.4e+38 is not an amount"},
        Broken{"BoxPricePastTheRange", "cereal", [](ProductSO& p) { p.ProductPrice = 100000.0f; },
               "its box price (ProductPrice x BoxProductsAmount) 800000 is not an amount"},
        Broken{"NegativeCount", "flour", [](ProductSO& p) { p.BoxProductsAmount = -12; },
               "its BoxProductsAmount -12 is not a count of 1 or more"},
        Broken{"NegativeMultiplier", "juice", [](ProductSO& p) { p.profitMultiplier = -1.3f; },
               "its profitMultiplier -1.3 is not a finite number of 0 or more"},
        Broken{"SalePricePastTheRange", "juice", [](ProductSO& p) { p.profitMultiplier = 1e30f; },
               "its price for customers (ProductPrice x profitMultiplier)"}),
    [](const ::testing::TestParamInfo<Broken>& edit) { return edit.param.name; });

// A product added to the data without its place in the catalogue can never be stocked; one added
// to the catalogue without slots in the unit can never be placed.
TEST_F(ContentCheckTest, AProductTheCatalogueOrTheShelvesLackIsNamed) {
    // A copy of coffee keeps coffee's template names, which is what makes the second half of the
    // test report more than the missing slots.
    auto tea = std::make_shared<ProductSO>(*assets->Find<ProductSO>(ProductSO::kKind, "coffee"));
    assets->Add(ProductSO::kKind, "tea", tea);
    {
        // Each block has its own capture, so lines from the first check cannot satisfy the
        // expectations of the second.
        ScopedLogCapture log;
        EXPECT_EQ(Check(ProductCatalogue::Load(*assets)), 1);
        EXPECT_TRUE(log.Sink().Contains("ProductSO 'tea' is not in the catalogue"));
    }
    {
        // Listed in the catalogue, its templates (coffee's) make coffee, and no place has slots.
        std::vector<const ProductSO*> catalogue = ProductCatalogue::Load(*assets);
        // The catalogue does not own its entries; tea, held by the test until it ends, keeps this
        // pointer valid.
        catalogue.push_back(tea.get());
        ScopedLogCapture log;
        EXPECT_GE(Check(catalogue), 2);
        EXPECT_TRUE(log.Sink().Contains("ProductSO 'tea' has no slot group in 12 of the 12"));
        // Also shows that coffee, whose templates are shared, is not blamed.
        for (const auto& line : log.Sink().Lines()) {
            EXPECT_NE(line.text.find("'tea'"), std::string::npos) << line.text;
        }
    }
}

// A belt with fewer places than the customers carry products, and notes smaller than what they
// can owe: each customer template is named for each.
TEST_F(ContentCheckTest, AShortBeltAndSmallNotesAreNamedForEveryCustomer) {
    templates->Register("Short Checkout", [](Scene& built) -> GameObject& {
        GameObject& root = built.CreateObject("Short Checkout");
        std::vector<Handle<CashProductHolder>> places;
        for (int i = 0; i < 3; ++i) {
            places.emplace_back(
                built.CreateObject("Place", &root).AddComponent<CashProductHolder>());
        }
        // Only the belt and the notes are set. The settings left at their defaults give the error
        // about the register, bag, queue target or tray.
        root.AddComponent<CashMachine>(CashMachine::Settings{.productHolders = std::move(places),
                                                             .receivedMoneyVariants = {5.0f}});
        return root;
    });
    ContentCheck::Sales sales = ShippedSales();
    sales.checkout = "Short Checkout";
    ScopedLogCapture log;
    // The lines looked for below are one for the checkout and two for each customer template, so 7
    // covers three templates. Further problems are allowed.
    EXPECT_GE(CheckSales(sales), 7);
    EXPECT_TRUE(log.Sink().Contains("lacks its register, bag, queue target or tray"));
    for (const char* shopper : CustomerTemplates::kAll) {
        const std::string named = "Customer template '" + std::string(shopper) + "'";
        EXPECT_TRUE(log.Sink().Contains(
            named + ": it takes up to 6 products, and the belt of 'Short Checkout' has 3 places"))
            << shopper;
        EXPECT_TRUE(log.Sink().Contains(
            named + ": it can owe more than the largest note the customers of 'Short Checkout'"))
            << shopper;
    }
}

// A customer put together wrong: the customer before its machine, the road's last states
// missing, a laughing state first where the idle one belongs, no canvas, no money area and no
// animations. Every line names it.
TEST_F(ContentCheckTest, AnIncompleteCustomerIsNamedForEachThingItLacks) {
    CharacterBaseState* goIn = State("CharacterGoToStore", "go_to_store");
    CharacterBaseState* shop = State("CharacterWalkToGetProductState", "walk_to_get_product");
    CharacterBaseState* laugh = State("CharacterLaughStandState", "laugh_stand");
    CharacterBaseState* idle = State("CharacterIdleState", "idle");
    ASSERT_TRUE(goIn && shop && laugh && idle);
    // The test depends on this: the laughing state reports type Idle without being a
    // CharacterIdleState, so placed ahead of idle in the list it is the first one found for that
    // type.
    ASSERT_EQ(laugh->StateType(), CharacterStateType::Idle);
    // Captures by value because the registry keeps the function and calls it later, during the
    // check.
    templates->Register("Half Shopper", [=](Scene& built) -> GameObject& {
        GameObject& root = built.CreateObject("Half Shopper");
        // Added before the state machine on purpose; swapping the two would remove the first error
        // expected below.
        root.AddComponent<Customer>(Customer::Settings{.moneyPrefab = "Nothing"});
        root.AddComponent<CharacterStateMachine>(
            CharacterStateMachine::Settings{.states = {goIn, shop, laugh, idle}});
        root.AddComponent<CharacterMoveController>();
        root.AddComponent<CharacterAnimatorHandler>();
        // Present but given no states, so the check can get as far as reporting the missing "Give
        // Money" state.
        root.AddComponent<AnimatorController>();
        root.AddComponent<NavMeshAgent>();
        return root;
    });
    ContentCheck::Sales sales = ShippedSales();
    sales.customers = {"Half Shopper"};
    ScopedLogCapture log;
    const int problems = CheckSales(sales);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), problems);
    for (const char* says :
         {"its CharacterStateMachine comes after its Customer",
          "it has no state of type Walk_To_Cash", "it has no state of type Wait_In_Line",
          "it has no state of type Go_Out_Store",
          "its first state of type Idle, 'laugh_stand', is not a CharacterIdleState",
          "its state machine has no canvas", "no active, touchable money area",
          "no money template 'Nothing'", "its animation has no state \"Give Money\""}) {
        EXPECT_TRUE(log.Sink().Contains(says)) << says;
    }
    // The checkout and products are as shipped, so a line about anything but this template would
    // be a false report.
    for (const auto& line : log.Sink().Lines()) {
        EXPECT_NE(line.text.find("Customer template 'Half Shopper'"), std::string::npos)
            << line.text;
    }
}

// A denomination whose template is no note or coin, or is missing, is named.
// A furniture price of -3.4e38 would save an infinite balance after one purchase.
TEST_F(ContentCheckTest, AFurniturePriceOutOfRangeIsNamedWithItsField) {
    // Covers both sides of the range and the values that are not finite. NaN needs its own entry
    // because every ordered comparison with it is false, so a test such as "below 0 or above the
    // limit" would let it through. The last, 200000, is an ordinary number just past 167772.16.
    const float prices[] = {-3.4e38f, -1.0f, std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(), 2e5f};
    for (const float price : prices) {
        SCOPED_TRACE(price);
        // From the second pass on, this copies the shelf the previous pass registered. That does
        // no harm, since Price is the only field changed and it is overwritten each time.
        auto shelf =
            std::make_shared<FurnitureSO>(*assets->Find<FurnitureSO>(FurnitureSO::kKind, "shelf"));
        shelf->Price = price;
        assets->Add(FurnitureSO::kKind, "shelf", shelf);
        ScopedLogCapture log;
        EXPECT_EQ(Check(ProductCatalogue::Load(*assets)), 1);
        // The message is matched in two pieces around the printed price, so the same expectations
        // serve all five values.
        EXPECT_TRUE(log.Sink().Contains("FurnitureSO 'shelf': its Price "));
        EXPECT_TRUE(log.Sink().Contains(" is not an amount from 0 to 167772.16"));
    }
}

TEST_F(ContentCheckTest, ADenominationWithoutItsNoteOrCoinIsNamed) {
    auto flour = std::make_shared<ChangeMoneySO>();
    flour->moneyAmount = 2.0f;
    flour->Prefab = "Flour";
    assets->Add(ChangeMoneySO::kKind, "note_2", flour);
    auto lost = std::make_shared<ChangeMoneySO>();
    lost->moneyAmount = 0.125f;
    lost->Prefab = "Coin 12.5c";
    assets->Add(ChangeMoneySO::kKind, "coin_12c", lost);
    ScopedLogCapture log;
    // One problem for note_2, whose amount of 2 is accepted but whose template is of the wrong
    // sort, and two for coin_12c, which has both a bad amount and a missing template. The exact
    // count shows that one fault does not hide the other.
    EXPECT_EQ(Check(ProductCatalogue::Load(*assets)), 3);
    EXPECT_TRUE(log.Sink().Contains(
        "ChangeMoneySO 'note_2': its template 'Flour' has no ChangeMoneyObject on its root"));
    EXPECT_TRUE(log.Sink().Contains("ChangeMoneySO 'coin_12c': its amount 0.125 is not"));
    EXPECT_TRUE(log.Sink().Contains(
        "ChangeMoneySO 'coin_12c': there is no note or coin template 'Coin 12.5c'"));
}

}  // namespace
}  // namespace aisle
