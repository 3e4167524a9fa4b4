#pragma once

#include <string>
#include <vector>

#include "checkout/Shopper.h"
#include "platform/core/Handle.h"

namespace aisle {

class CharacterAnimatorHandler;
class CharacterMoveController;
class CharacterStateMachine;
class CustomerLinePoint;
class CustomerPickMoneyTrigger;
class GameObject;
class ProductSO;
class Shelf;

// One shopper: what it has taken, the shelf it was sent to and its place in the queue, and the
// actions of its road that the states, the queue and the register ask for.
class Customer : public Shopper {
public:
    struct Settings {
        int maxProductsCanTake = 6;
        Handle<GameObject> moneySpawnPoint;
        std::string moneyPrefab;  // template of the money it holds out
    };

    Customer() = default;
    explicit Customer(Settings settings);

    const std::vector<const ProductSO*>& ProductsSO() const { return productsSO; }
    aisle::Shelf* Shelf() const { return shelf.Get(); }
    bool IsTakingProducts() const { return isTakingProducts; }
    int MaxProductsCanTake() const { return maxProductsCanTake; }
    CustomerLinePoint* LinePoint() const { return linePoint.Get(); }
    GameObject* MoneyObject() const { return moneyObject.Get(); }
    GameObject* MoneySpawnPoint() const { return moneySpawnPoint.Get(); }
    const std::string& MoneyPrefab() const { return moneyPrefab; }

    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;

    void TakeProducts();
    void SetShelf(aisle::Shelf& target);
    void PutProducts();
    void ReadyToPayHandle() override;
    void Pay() override;
    void TakeChange() override;
    void Disappear();
    void Looking();
    void ChangeOrderInLine();
    CustomerLinePoint* GetLastFreeLinePoint();
    void SetLinePoint(CustomerLinePoint& point);
    void ClearLinePoint();
    // Something kept the customer far longer than its step can take: it gives up its place in
    // the queue, if any, and goes.
    void GiveUp();

private:
    Routine TakeProductsRotuine(int productsCount);
    Routine GoOutStoreRoutine();
    // Taking is over: to the queue with what it has, or out with nothing.
    Routine GoToQueue();
    CharacterStateMachine* Character() const { return character.Get(); }
    CharacterMoveController* Mover() const;

    std::vector<const ProductSO*> productsSO;
    Handle<CharacterStateMachine> character;
    Handle<aisle::Shelf> shelf;
    bool isTakingProducts = false;
    int maxProductsCanTake;
    Handle<CustomerPickMoneyTrigger> pickMoneyTrigger;
    Handle<CustomerLinePoint> linePoint;
    Handle<CharacterAnimatorHandler> characterAnimator;
    Handle<GameObject> moneySpawnPoint;
    std::string moneyPrefab;
    Handle<GameObject> moneyObject;
    bool gaveUp = false;
};

}  // namespace aisle
