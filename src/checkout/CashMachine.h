/*
 * Holds the state of a single sale along with the scene objects it is played out on. Calls follow
 * the order of a sale: SetProductsOnLine, PunchProduct for each product, TakeMoney, and then the
 * private change handlers, which the HUD's buttons reach through callbacks. Other code follows
 * progress through the public callback lists and the read-only getters.
 */
#pragma once

#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class Camera;
class CashProductHolder;
class CashRegister;
class CashmashineCanvas;
class ChangeController;
class ChangeMoneySO;
class GameObject;
class Product;
class ProductSO;
class Shopper;

// The store's checkout: the player stepping behind the register and leaving it, the front
// customer's products on the belt, scanning them into the total, taking the payment, counting
// out the change and booking the sale when it matches to the cent.
class CashMachine : public Component {
public:
    struct Settings {
        std::vector<Handle<CashProductHolder>> productHolders;  // belt places in fill order
        Handle<GameObject> packPoint;
        Handle<CashmashineCanvas> canvas;
        Handle<CashRegister> cashRegisterObject;
        float productMoveToPackDuration = 1.0f;
        Handle<GameObject> lookAtTarget;
        Handle<GameObject> bag;
        Handle<Camera> cam;
        Handle<GameObject> playerExitPoint;
        Handle<aisle::ChangeController> changeController;
        // Notes a customer may pay with, in any order; GetReceviedMoney searches the whole list.
        std::vector<float> receivedMoneyVariants;
    };

    CashMachine() = default;
    explicit CashMachine(Settings settings);

    CallbackList<> OnCustomerWaiting;
    CallbackList<> OnMoneyTake;
    CallbackList<> OnStartCheckOut;
    CallbackList<> OnStopCheckOut;
    CallbackList<> OnResetChange;
    CallbackList<> OnConfirmChange;
    CallbackList<> OnAskForMoney;

    GameObject* PackPoint() const { return packPoint.Get(); }
    CashRegister* CashRegisterObject() const { return cashRegisterObject.Get(); }
    GameObject* LookAtTarget() const { return lookAtTarget.Get(); }
    bool IsPlayerWorking() const { return isPlayerWorking; }
    // The method has the same name as the class, so inside CashMachine the type must be written
    // with its namespace.
    aisle::ChangeController* ChangeController() const { return changeController.Get(); }
    float TotalPrice() const { return totalPrice; }
    float GivingChange() const { return givingChange; }
    // Worked out in TakeMoney; before that it doesn't describe the current sale.
    float Change() const { return change; }
    float ReceivedMoney() const { return receivedMoney; }
    int ProductsOnLineCount() const { return productsOnLineCount; }
    int ClientNum() const { return clientNum; }
    Shopper* Customer() const { return customer.Get(); }
    int BeltSize() const { return static_cast<int>(productHolders.size()); }
    const std::vector<float>& ReceivedMoneyVariants() const { return receivedMoneyVariants; }

    void OnStarted() override;
    void OnDestroyed() override;

    void StartCheckOut();
    void StopCheckOut();
    // The front customer's products go onto the belt, as far as it has places.
    void SetProductsOnLine(Shopper& shopper, const std::vector<const ProductSO*>& productSOs);
    // Reached through the product's onScanned. Each call lowers the belt count by one, so it must
    // run once per product.
    void PunchProduct(Product& product);
    // Call it once the last product is scanned and OnAskForMoney has been raised.
    void TakeMoney();

private:
    void ShowBag();
    void HideBag();
    void MoveToPack(Product& product);
    void AskForMoney();
    float GetReceviedMoney(float totalMoney);
    void HandleGivingChnage(const ChangeMoneySO* changeMoneySO);
    void ConfirmChange();
    void ResetChange();
    void Attach(bool attach);

    std::vector<Handle<CashProductHolder>> productHolders;
    // Next free belt place. It doesn't go down as products are scanned, so places are reused only
    // after ConfirmChange.
    int lastAvailableHolderIndex = 0;
    Handle<GameObject> packPoint;
    Handle<CashmashineCanvas> canvas;
    Handle<CashRegister> cashRegisterObject;
    float productMoveToPackDuration;
    float totalPrice = 0.0f;
    // Kept in whole cents, like totalPrice and change, so that ConfirmChange can test for
    // equality.
    float givingChange = 0.0f;
    float change = 0.0f;
    float receivedMoney = 0.0f;
    // Products still to be scanned; reaching zero in PunchProduct triggers the request for money.
    int productsOnLineCount = 0;
    // Empty between sales. The shopper may also vanish during one, so each use checks the handle.
    Handle<Shopper> customer;
    Handle<GameObject> lookAtTarget;
    // Sales completed at this register; raised only by a correct ConfirmChange.
    int clientNum = 0;
    bool isPlayerWorking = false;
    Handle<GameObject> bag;
    Handle<Camera> cam;
    Handle<GameObject> playerExitPoint;
    Handle<aisle::ChangeController> changeController;
    std::vector<float> receivedMoneyVariants;
    bool attached = false;
};

}  // namespace aisle
