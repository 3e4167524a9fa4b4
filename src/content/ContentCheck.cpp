/*
 * Checks that the game's assets and templates fit together, logging each problem it finds and
 * counting it instead of stopping at the first. Plain numbers are tested straight from the asset
 * registry; templates are instantiated in a scratch scene that shares the real scene's registries,
 * so the copies never enter the real scene. Products, boxes, shelving, furniture and money are
 * checked one after the other, and the sales templates last. There the checkout goes before the
 * customers, because its belt size and largest note are the limits each customer is measured
 * against. A separate entry point builds the shelving units to find their largest shelf count.
 */
#include "content/ContentCheck.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "building/BoxShelf.h"
#include "building/Construction.h"
#include "building/ConstructionData.h"
#include "building/FurnitureSO.h"
#include "checkout/CashMachine.h"
#include "checkout/CashProductHolder.h"
#include "checkout/ChangeMoneyObject.h"
#include "checkout/ChangeMoneySO.h"
#include "customers/CharacterAnimatorHandler.h"
#include "customers/CharacterCanvas.h"
#include "customers/CharacterGoOutStore.h"
#include "customers/CharacterGoToStore.h"
#include "customers/CharacterIdleState.h"
#include "customers/CharacterMoveController.h"
#include "customers/CharacterStateMachine.h"
#include "customers/CharacterWaitInLineState.h"
#include "customers/CharacterWalkToCashState.h"
#include "customers/CharacterWalkToGetProductState.h"
#include "customers/Customer.h"
#include "customers/CustomerPickMoneyTrigger.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "store/Box.h"
#include "store/Cents.h"
#include "store/ConstructionInfo.h"
#include "store/Product.h"
#include "store/ProductSO.h"
#include "store/Shelf.h"
#include "store/ShelfPlace.h"
#include "store/ShelfProductGroup.h"

namespace aisle {
namespace {

constexpr Quaternion kNoTurn{1.0f, 0.0f, 0.0f, 0.0f};

// Brings its own quotes, so a message can insert the result as it is, whether there is a type or
// not.
std::string NameOf(const ProductSO* type) {
    return type != nullptr ? "'" + type->Id() + "'" : "no type";
}

// The dearest amount of the game: a float holds every whole cent exactly up to 2^24 cents, and
// past that a price, a box's cost or a sale no longer adds up to what the player was shown.
constexpr float kLargestAmount = 167772.16f;

// Within 0 .. kLargestAmount; false for a value that is not finite, too.
bool IsAmount(float value) {
    // A NaN fails both comparisons and an infinity fails one of them, so no separate test for
    // finite values is needed.
    return value >= 0.0f && value <= kLargestAmount;
}

// The values a price is made of: a negative, infinite or vast one would pay the player for
// buying a box, or save a balance that is no number. How many problems there were.
int CheckValues(const ProductSO& type) {
    int problems = 0;
    // The field text goes into the message as it stands, which lets the same test serve the stored
    // price and the amounts worked out from it.
    auto amount = [&](const char* field, float value) {
        if (!IsAmount(value)) {
            Log::Error("ProductSO '{}': its {} {} is not an amount from 0 to {}", type.Id(), field,
                       value, kLargestAmount);
            ++problems;
        }
    };
    amount("ProductPrice", type.ProductPrice);
    // Written as a negated >= so that a NaN is caught too; plain infinity passes that half and is
    // caught by isfinite.
    if (!(type.profitMultiplier >= 0.0f) || !std::isfinite(type.profitMultiplier)) {
        Log::Error("ProductSO '{}': its profitMultiplier {} is not a finite number of 0 or more",
                   type.Id(), type.profitMultiplier);
        ++problems;
    } else {
        // Reached with a usable multiplier only. Two values that are fine alone can still fail
        // together: 100000 x 2 gives 200000, above the limit of 167772.16.
        amount("price for customers (ProductPrice x profitMultiplier)", type.GetPriceForCustomer());
    }
    if (type.BoxProductsAmount < 1) {
        Log::Error("ProductSO '{}': its BoxProductsAmount {} is not a count of 1 or more",
                   type.Id(), type.BoxProductsAmount);
        ++problems;
    } else if (IsAmount(type.ProductPrice)) {
        // The box price is worked out only when both factors are good, so a bad price or count is
        // not reported a second time through it. A price of 1000 with 200 products in the box
        // passes both single tests and fails here.
        amount("box price (ProductPrice x BoxProductsAmount)",
               static_cast<float>(CentsToDollars(type.GetBoxPrice())));
    }
    return problems;
}

// The steps of a customer's road, each the type a switch asks for and the class that carries it.
struct RoadStep {
    // The type is what a state is looked up by; carries then tells whether the state found is
    // really of the class named in className, since a state can report a type without being that
    // class.
    CharacterStateType type;
    const char* className;
    bool (*carries)(const CharacterBaseState&);
};

// The cast also accepts a class derived from T. As a plain function per T it can be stored in the
// constexpr table below.
template <typename T>
bool Is(const CharacterBaseState& state) {
    return dynamic_cast<const T*>(&state) != nullptr;
}

// The checker walks this table for each customer template. A new step of the road needs its row
// here, or a template lacking that state passes unnoticed.
constexpr RoadStep kRoad[] = {
    {CharacterStateType::Go_To_Store, CharacterGoToStore::kKind, Is<CharacterGoToStore>},
    {CharacterStateType::Walk_To_Get_Product, CharacterWalkToGetProductState::kKind,
     Is<CharacterWalkToGetProductState>},
    {CharacterStateType::Idle, CharacterIdleState::kKind, Is<CharacterIdleState>},
    {CharacterStateType::Walk_To_Cash, CharacterWalkToCashState::kKind,
     Is<CharacterWalkToCashState>},
    {CharacterStateType::Wait_In_Line, CharacterWaitInLineState::kKind,
     Is<CharacterWaitInLineState>},
    {CharacterStateType::Go_Out_Store, CharacterGoOutStore::kKind, Is<CharacterGoOutStore>},
};

// The animation states the game fades a customer to on its road.
constexpr const char* kRoadAnimations[] = {"Idle", "Walk", "Take Item", "Give Money", "Looking"};

// The position of the first component of the type on the object; -1 when there is none.
template <typename T>
int IndexOf(const GameObject& object) {
    // Components are visited in the order the object holds them, and a derived class counts as T.
    // Comparing two results therefore tells which of two components comes first.
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (dynamic_cast<const T*>(&object.ComponentAt(i)) != nullptr) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The scratch scene the templates are built in, and the count of problems found.
class Checker {
public:
    // The unit's name is kept as a view, so the text behind it has to outlive the checker.
    Checker(Scene& scene, std::string_view shelvingUnit)
        : templates(scene.Service<TemplateRegistry>()), shelvingUnit(shelvingUnit) {
        // The registries are shared, not copied: a template built here refers to the same asset
        // objects as the real scene, and the checks below compare assets by address.
        scratch.SetService(scene.SharedService<AssetRegistry>());
        scratch.SetService(scene.SharedService<TemplateRegistry>());
    }

    int Problems() const { return problems; }

    // Counts the problems just logged.
    void Found(int count = 1) { problems += count; }

    // The template's copy in the scratch scene; nothing, with a problem naming the asset, when
    // there is no such template.
    GameObject* Build(std::string_view kind, const std::string& id, const char* role,
                      const std::string& name) {
        // An empty name is treated like an unknown one. The problem is counted here, so a caller
        // that gets nullptr just leaves off and must not count it again.
        if (name.empty() || !templates.Has(name)) {
            Log::Error("{} '{}': there is no {} template '{}'", kind, id, role, name);
            Found();
            return nullptr;
        }
        return scratch.Instantiate(name, Vector3{0.0f}, kNoTurn);
    }

    // Builds the product's template and looks at two separate things, what its root is and whether
    // it has colliders. A missing Product does not end the check, because the collider test does
    // not depend on it.
    void CheckProduct(const ProductSO& type) {
        GameObject* made = Build(ProductSO::kKind, type.Id(), "product", type.ProductPrefab);
        if (made == nullptr) {
            return;
        }
        const Product* product = made->GetComponent<Product>();
        if (product == nullptr) {
            Log::Error("ProductSO '{}': its template '{}' makes no Product on its root", type.Id(),
                       type.ProductPrefab);
            Found();
        } else if (product->ProductSO() != &type) {
            // Compared by address, so a template made for another product is caught even if the
            // two have equal values. NameOf covers a product that has no type at all.
            Log::Error("ProductSO '{}': its template '{}' makes a product of {}, not of '{}'",
                       type.Id(), type.ProductPrefab, NameOf(product->ProductSO()), type.Id());
            Found();
        }
        // The whole copy is searched, not just its root, since a collider on a child part would be
        // in the pointer's way just the same.
        if (!made->GetComponentsInChildren<Collider>(true).empty()) {
            Log::Error(
                "ProductSO '{}': its template '{}' has a collider, which would keep the pointer "
                "from the shelf places behind stocked products",
                type.Id(), type.ProductPrefab);
            Found();
        }
    }

    // Compares three views of a box's contents: the amount its asset promises, the list the box
    // hands out, and the products that are really inside the copy.
    void CheckBox(const ProductSO& type) {
        GameObject* made = Build(ProductSO::kKind, type.Id(), "box", type.BoxPrefab);
        if (made == nullptr) {
            return;
        }
        const Box* box = made->GetComponent<Box>();
        if (box == nullptr) {
            Log::Error("ProductSO '{}': its box template '{}' makes no Box on its root", type.Id(),
                       type.BoxPrefab);
            Found();
            // Everything further down reads the Box, so there is nothing left to check without
            // one.
            return;
        }
        if (box->GetProductSO() != &type) {
            Log::Error("ProductSO '{}': its box template '{}' is a box of {}", type.Id(),
                       type.BoxPrefab, NameOf(box->GetProductSO()));
            Found();
        }
        const auto& products = box->Products();
        const int held = static_cast<int>(products.size());
        // The player pays for BoxProductsAmount products, so the list has to have exactly that
        // many: a box sold as 12 that lists 10 is a problem, and so is one that lists 14.
        if (held != type.BoxProductsAmount) {
            Log::Error(
                "ProductSO '{}': its box template '{}' holds {} products, not its "
                "BoxProductsAmount {}",
                type.Id(), type.BoxPrefab, held, type.BoxProductsAmount);
            Found();
        }
        // An empty handle counts as a wrong product as well. With 12 entries, one of them empty
        // and two of another type, the message says 3.
        const auto others =
            std::count_if(products.begin(), products.end(), [&](const Handle<Product>& product) {
                return !product || product->ProductSO() != &type;
            });
        if (others > 0) {
            Log::Error("ProductSO '{}': {} of the products in its box template '{}' are not '{}'",
                       type.Id(), others, type.BoxPrefab, type.Id());
            Found();
        }
        // Catches a list that is out of step with the objects. With 12 products under the box and
        // 10 in the list, the two unlisted ones would be seen but not handed out.
        const auto inside = made->GetComponentsInChildren<Product>(true).size();
        if (inside != products.size()) {
            Log::Error(
                "ProductSO '{}': its box template '{}' has {} products inside but hands out {}",
                type.Id(), type.BoxPrefab, inside, products.size());
            Found();
        }
    }

    void CheckShelving(const std::vector<const ProductSO*>& catalogue) {
        const std::string name(shelvingUnit);
        if (!templates.Has(name)) {
            Log::Error("There is no shelving unit template '{}'", name);
            Found();
            return;
        }
        // One copy of the unit serves the shelf list and the slot groups of the whole catalogue.
        GameObject* unit = scratch.Instantiate(name, Vector3{0.0f}, kNoTurn);
        if (unit == nullptr) {
            return;
        }
        const Construction* construction = unit->GetComponent<Construction>();
        const auto shelves = unit->GetComponentsInChildren<Shelf>(true);
        // Without a Construction there is no list to compare, but the places below are still
        // checked, as they are found through the copy's children.
        if (construction == nullptr) {
            Log::Error("The shelving unit template '{}' makes no Construction on its root", name);
            Found();
        } else if (construction->Shelves().size() != shelves.size()) {
            // A shelf missing from the unit's list would take another shelf's id and save keys.
            Log::Error("The shelving unit template '{}' lists {} of its {} shelves", name,
                       construction->Shelves().size(), shelves.size());
            Found();
        }
        const auto places = unit->GetComponentsInChildren<ShelfPlace>(true);
        if (places.empty()) {
            Log::Error("The shelving unit template '{}' has no shelf places", name);
            Found();
            return;
        }
        // Any product may be put on any place, so each place needs a group for each product of the
        // catalogue. The lacking places are added up per product: if 3 of 24 have no group for it,
        // that is one problem, not three.
        for (const ProductSO* type : catalogue) {
            const auto lacking =
                std::count_if(places.begin(), places.end(), [&](const ShelfPlace* place) {
                    const auto& groups = place->ProductGroups();
                    return std::none_of(groups.begin(), groups.end(),
                                        [&](const Handle<ShelfProductGroup>& group) {
                                            // A group counts only if its handle is set, it is for
                                            // this very product and it has at least one holder. A
                                            // group without holders has no room for anything and
                                            // is taken as absent.
                                            return group && group->ProductSO() == type &&
                                                   !group->ProductHolders().empty();
                                        });
                });
            if (lacking > 0) {
                Log::Error("ProductSO '{}' has no slot group in {} of the {} shelf places of '{}'",
                           type->Id(), lacking, places.size(), name);
                Found();
            }
        }
    }

    void CheckFurniture(const AssetRegistry& assets) {
        for (const FurnitureSO* furniture : assets.All<FurnitureSO>(FurnitureSO::kKind)) {
            GameObject* made = Build(FurnitureSO::kKind, furniture->Id(), "box", furniture->Box);
            // A null copy was already counted by Build, so it is passed over here and the lack of
            // a BoxShelf is reported only for a box that exists.
            if (made != nullptr && made->GetComponent<BoxShelf>() == nullptr) {
                Log::Error("FurnitureSO '{}': its box template '{}' makes no BoxShelf on its root",
                           furniture->Id(), furniture->Box);
                Found();
            }
        }
        for (const ConstructionData* data : assets.All<ConstructionData>(ConstructionData::kKind)) {
            // Only the name is looked up here; the unit is not built.
            if (!templates.Has(data->constuctionPrefab)) {
                Log::Error("ConstructionData '{}': there is no unit template '{}'", data->Id(),
                           data->constuctionPrefab);
                Found();
            }
        }
    }

    void CheckDenominations(const AssetRegistry& assets) {
        // Each denomination is checked for its amount and its template independently, so one asset
        // can add several problems.
        const auto denominations = assets.All<ChangeMoneySO>(ChangeMoneySO::kKind);
        if (denominations.empty()) {
            Log::Error("There is no ChangeMoneySO: the change panel has nothing to count out with");
            Found();
        }
        for (const ChangeMoneySO* money : denominations) {
            // The first test is negated to catch a NaN, the second bounds the amount, and the
            // third wants it unchanged by rounding to cents: 0.25 stays 0.25, while 0.005 cannot
            // stay what it is and is reported.
            if (!(money->moneyAmount > 0.0f) || !IsAmount(money->moneyAmount) ||
                ToWholeCents(money->moneyAmount) != money->moneyAmount) {
                Log::Error("ChangeMoneySO '{}': its amount {} is not a positive number of cents",
                           money->Id(), money->moneyAmount);
                Found();
            }
            GameObject* made =
                Build(ChangeMoneySO::kKind, money->Id(), "note or coin", money->Prefab);
            if (made == nullptr) {
                // Build has counted the missing template; go on with the next denomination.
                continue;
            }
            if (made->GetComponent<ChangeMoneyObject>() == nullptr) {
                Log::Error(
                    "ChangeMoneySO '{}': its template '{}' has no ChangeMoneyObject on its root",
                    money->Id(), money->Prefab);
                Found();
            }
            if (!made->GetComponentsInChildren<Collider>(true).empty()) {
                Log::Error(
                    "ChangeMoneySO '{}': its template '{}' has a collider, which would stop "
                    "taps on the register",
                    money->Id(), money->Prefab);
                Found();
            }
        }
    }

    // A copy that stays asleep: what the sales templates are made of is read from their
    // settings, and none of their hooks (texts, walkers, cameras) need run.
    GameObject* BuildAsleep(const std::string& name) {
        // The parent is made on first use and shared by the later copies. It has to be inactive
        // before anything is put under it, because a copy made under an active parent would wake
        // at once.
        if (!asleep) {
            asleep = Handle<GameObject>(scratch.CreateObject("Asleep"));
            asleep->SetActive(false);
        }
        return scratch.Instantiate(name, Vector3{0.0f}, kNoTurn, asleep.Get());
    }

    // The belt's places; 0 when there is no checkout.
    int CheckCheckout(const std::string& name, float& largestNote) {
        // Set before the early returns, so the caller has a defined value even if there is no
        // usable checkout. With 0 places and a largest note of 0, the customer checks that follow
        // then report those limits as too small as well.
        largestNote = 0.0f;
        if (!templates.Has(name)) {
            Log::Error("There is no checkout template '{}'", name);
            Found();
            return 0;
        }
        GameObject* made = BuildAsleep(name);
        const CashMachine* machine = made != nullptr ? made->GetComponent<CashMachine>() : nullptr;
        if (machine == nullptr) {
            Log::Error("The checkout template '{}' makes no CashMachine on its root", name);
            Found();
            return 0;
        }
        // Counts the belt places actually present in the copy, to be held against the number the
        // machine lists. A place missing from the machine's list shows up as a difference.
        const auto places = made->GetComponentsInChildren<CashProductHolder>(true).size();
        if (static_cast<std::size_t>(machine->BeltSize()) != places) {
            Log::Error("The checkout template '{}' lists {} of its {} belt places", name,
                       machine->BeltSize(), places);
            Found();
        }
        // The four are tested together and give one problem, however many of them are lacking.
        if (machine->CashRegisterObject() == nullptr || machine->PackPoint() == nullptr ||
            machine->LookAtTarget() == nullptr || machine->ChangeController() == nullptr) {
            Log::Error("The checkout template '{}' lacks its register, bag, queue target or tray",
                       name);
            Found();
        }
        // Starts from 0, so a checkout whose customers have no notes to pay with reports 0 as its
        // largest.
        for (const float note : machine->ReceivedMoneyVariants()) {
            largestNote = std::max(largestNote, note);
        }
        // This is the number the machine lists, not the number of places found, even when the two
        // differ.
        return machine->BeltSize();
    }

    // The most a customer who may take `products` of the dearest product can owe.
    static float LargestTotal(const std::vector<const ProductSO*>& catalogue, int products) {
        // Each price is rounded to cents before it is multiplied. A product of 2.50 with a
        // multiplier of 1.4 costs 3.50, so six of them make 21.00. An empty catalogue gives 0.
        float dearest = 0.0f;
        for (const ProductSO* type : catalogue) {
            dearest = std::max(dearest, ToWholeCents(type->ProductPrice * type->profitMultiplier));
        }
        return dearest * static_cast<float>(products);
    }

    // Holds one customer template against the checkout's limits and the catalogue's prices. A
    // missing template or a missing main component ends the check; past that point the tests do
    // not depend on each other, so one run lists as many problems as the template has.
    void CheckCustomer(const std::string& name, int beltPlaces, const std::string& checkout,
                       float largestNote, const std::vector<const ProductSO*>& catalogue) {
        auto problem = [&](const std::string& what) {
            Log::Error("Customer template '{}': {}", name, what);
            Found();
        };
        if (!templates.Has(name)) {
            problem("there is no such template");
            return;
        }
        GameObject* made = BuildAsleep(name);
        if (made == nullptr) {
            return;
        }
        const GameObject& root = *made;
        const auto* machine = root.GetComponent<CharacterStateMachine>();
        const auto* customer = root.GetComponent<Customer>();
        // The machine and the customer are read further down and must not be null there; the other
        // three are only asked to be present.
        if (machine == nullptr || customer == nullptr ||
            root.GetComponent<CharacterMoveController>() == nullptr ||
            root.GetComponent<CharacterAnimatorHandler>() == nullptr ||
            root.GetComponent<NavMeshAgent>() == nullptr) {
            problem(
                "its root lacks one of CharacterStateMachine, CharacterMoveController, "
                "CharacterAnimatorHandler, NavMeshAgent and Customer");
            return;
        }
        // Both start as the customer does; the machine must enter its first state before the
        // customer's start sends it on its way.
        if (IndexOf<CharacterStateMachine>(root) > IndexOf<Customer>(root)) {
            problem("its CharacterStateMachine comes after its Customer and would start later");
        }
        // Both halves of a step matter: there must be a state of the type, and the first one with
        // that type must be of the expected class.
        for (const RoadStep& step : kRoad) {
            const CharacterBaseState* first = nullptr;
            // Stops at the first state of the type, whatever its class. A right one later in the
            // list does not make up for a wrong one before it. Empty entries are skipped.
            for (const CharacterBaseState* state : machine->States()) {
                if (state != nullptr && state->StateType() == step.type) {
                    first = state;
                    break;
                }
            }
            if (first == nullptr) {
                problem("it has no state of type " + CharacterStateTypeName(step.type));
            } else if (!step.carries(*first)) {
                problem("its first state of type " + CharacterStateTypeName(step.type) + ", '" +
                        first->Id() + "', is not a " + step.className);
            }
        }
        // Each product a customer may take needs an icon of its own: 4 icons for up to 6 products
        // is a problem, spare icons are not.
        const CharacterCanvas* canvas = machine->Canvas();
        if (canvas == nullptr) {
            problem("its state machine has no canvas");
        } else if (static_cast<int>(canvas->ProductIcons().size()) <
                   customer->MaxProductsCanTake()) {
            problem("its canvas has " + std::to_string(canvas->ProductIcons().size()) +
                    " icons for up to " + std::to_string(customer->MaxProductsCanTake()) +
                    " products");
        }
        // A customer's whole purchase has to fit on the belt at once. With 8 places a customer
        // taking up to 6 passes.
        if (customer->MaxProductsCanTake() > beltPlaces) {
            problem("it takes up to " + std::to_string(customer->MaxProductsCanTake()) +
                    " products, and the belt of '" + checkout + "' has " +
                    std::to_string(beltPlaces) + " places");
        }
        // The note must be greater than the largest total, and an equal one is not enough: with
        // 21.00 as the most that can be owed, a largest note of 20 or 21 is reported and one of 50
        // passes.
        if (largestNote <= LargestTotal(catalogue, customer->MaxProductsCanTake())) {
            problem("it can owe more than the largest note the customers of '" + checkout +
                    "' pay with");
        }
        // Active in the template: the customer finds it among its active children.
        const auto* trigger = root.GetComponentInChildren<CustomerPickMoneyTrigger>(true);
        // ActiveSelf is the object's own flag. The copy hangs under the sleeping parent, so
        // nothing in it is active in the scene, and asking for that would fail each template. The
        // collider has to be on the same object as the trigger.
        if (trigger == nullptr || !trigger->Owner().ActiveSelf() ||
            trigger->Owner().GetComponent<Collider>() == nullptr || !trigger->IsTouchable()) {
            problem("it has no active, touchable money area with a collider");
        }
        // The money template belongs to the customer, not to the checkout, so it is looked up here
        // by the name each customer gives.
        if (customer->MoneySpawnPoint() == nullptr || !templates.Has(customer->MoneyPrefab())) {
            problem("it has no hand to hold out money in, or no money template '" +
                    customer->MoneyPrefab() + "'");
        }
        // Without an AnimatorController on the root, each animation of the road is reported as
        // missing, one problem apiece.
        const auto* animator = root.GetComponent<AnimatorController>();
        for (const char* animation : kRoadAnimations) {
            if (animator == nullptr || !animator->HasState(animation)) {
                problem(std::string("its animation has no state \"") + animation + "\"");
            }
        }
    }

    void CheckSales(const ContentCheck::Sales& sales,
                    const std::vector<const ProductSO*>& catalogue) {
        // An empty checkout name turns the sales checks off, the customers' included.
        if (sales.checkout.empty()) {
            return;
        }
        float largestNote = 0.0f;
        // Has to run before the loop: it returns the belt's places and fills in largestNote, and
        // both are passed on to each customer.
        const int places = CheckCheckout(sales.checkout, largestNote);
        if (sales.customers.empty()) {
            Log::Error("The checkout '{}' has no customer templates to serve", sales.checkout);
            Found();
        }
        for (const std::string& customer : sales.customers) {
            CheckCustomer(customer, places, sales.checkout, largestNote, catalogue);
        }
    }

private:
    TemplateRegistry& templates;
    std::string_view shelvingUnit;
    // Owns the copies the checks make. They are not removed after a check, so they gather here
    // until the checker is gone.
    Scene scratch;
    // Unset until the first sales template is built.
    Handle<GameObject> asleep;
    int problems = 0;
};

}  // namespace

// Builds each kind of shelving unit in a scratch scene of its own and returns the largest number
// of shelves one of them lists, capped at kMaxShelvesPerUnit. The result is 0 if no unit could be
// built with a Construction on its root.
int ContentCheck::LargestShelfCount(Scene& scene, std::string_view shelvingUnit) {
    const TemplateRegistry& templates = scene.Service<TemplateRegistry>();
    Scene scratch;
    scratch.SetService(scene.SharedService<AssetRegistry>());
    scratch.SetService(scene.SharedService<TemplateRegistry>());
    // The named unit comes first, then the unit of each ConstructionData. A name that occurs twice
    // is just built twice, which does not change the maximum.
    std::vector<std::string> units{std::string(shelvingUnit)};
    for (const ConstructionData* data :
         scene.Service<AssetRegistry>().All<ConstructionData>(ConstructionData::kKind)) {
        units.push_back(data->constuctionPrefab);
    }
    int largest = 0;
    for (const std::string& name : units) {
        // An unknown name is passed over without a message here; the checks of Run report it.
        GameObject* unit =
            templates.Has(name) ? scratch.Instantiate(name, Vector3{0.0f}, kNoTurn) : nullptr;
        const Construction* construction =
            unit != nullptr ? unit->GetComponent<Construction>() : nullptr;
        if (construction != nullptr) {
            largest = std::max(largest, static_cast<int>(construction->Shelves().size()));
        }
    }
    if (largest > ConstructionInfo::kMaxShelvesPerUnit) {
        Log::Error("A shelving unit template has {} shelves; a unit may have at most {}", largest,
                   ConstructionInfo::kMaxShelvesPerUnit);
        // The error is logged once, with the real count, and the caller still gets a number within
        // the limit.
        largest = ConstructionInfo::kMaxShelvesPerUnit;
    }
    return largest;
}

// Needs the assets alone and builds nothing, so it can be called without a scene. It takes in all
// registered products, whether or not they are in the catalogue.
int ContentCheck::Values(const AssetRegistry& assets) {
    int problems = 0;
    for (const ProductSO* type : assets.All<ProductSO>(ProductSO::kKind)) {
        problems += CheckValues(*type);
    }
    for (const FurnitureSO* furniture : assets.All<FurnitureSO>(FurnitureSO::kKind)) {
        if (!IsAmount(furniture->Price)) {
            Log::Error("FurnitureSO '{}': its Price {} is not an amount from 0 to {}",
                       furniture->Id(), furniture->Price, kLargestAmount);
            ++problems;
        }
    }
    return problems;
}

// Returns the number of problems, 0 when none was counted. The catalogue's pointers are
// dereferenced, so it must not contain a null, and they have to come from this scene's registry
// for the comparisons by address to hold.
int ContentCheck::Run(Scene& scene, const std::vector<const ProductSO*>& catalogue,
                      std::string_view shelvingUnit, const Sales& sales) {
    const AssetRegistry& assets = scene.Service<AssetRegistry>();
    Checker checker(scene, shelvingUnit);
    for (const ProductSO* type : assets.All<ProductSO>(ProductSO::kKind)) {
        // Goes from the registry to the catalogue, to find products that were registered but left
        // out of the list.
        if (std::find(catalogue.begin(), catalogue.end(), type) == catalogue.end()) {
            Log::Error(
                "ProductSO '{}' is not in the catalogue: no shelf has room for it and no box of "
                "it can be ordered",
                type->Id());
            checker.Found();
        }
    }
    // Values has already logged its problems, so just their number is added.
    checker.Found(Values(assets));
    // Products outside the catalogue were reported above, and their templates are not built.
    for (const ProductSO* type : catalogue) {
        checker.CheckProduct(*type);
        checker.CheckBox(*type);
    }
    checker.CheckShelving(catalogue);
    checker.CheckFurniture(assets);
    checker.CheckDenominations(assets);
    checker.CheckSales(sales, catalogue);
    return checker.Problems();
}

}  // namespace aisle
