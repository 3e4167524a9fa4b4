#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Handle.h"
#include "player/InteractableObject.h"

namespace aisle {

class GameObject;
class ProductSO;
class ShelfProductHolder;

// One product object: in a box, standing in a shelf slot, or on the checkout belt, where using
// it scans it. Products in boxes and on shelves are not usable, so the pointer passes them by.
class Product : public InteractableObject {
public:
    struct Settings {
        InteractableObject::Settings usable;
        const aisle::ProductSO* productSO = nullptr;
    };

    Product() = default;
    explicit Product(const Settings& settings);

    // Raised when the product is scanned on the belt; the register that put it there listens.
    CallbackList<Product&> onScanned;

    const aisle::ProductSO* ProductSO() const { return productSO; }
    ShelfProductHolder* Holder() const { return holder.Get(); }
    bool IsOnline() const { return isOnLine; }
    bool IsScanned() const { return isScanned; }

    void OnCreated() override;

    // Scans the product when it lies on the belt and has not been scanned yet.
    void Interact() override;
    void Scan();
    // Moves the product under the point, at the point's world pose.
    void SetPoint(GameObject& point);
    void SetProductHolder(ShelfProductHolder& productHolder);
    void ClearProductHolder();
    void SetOnLine(bool flag);

private:
    const aisle::ProductSO* productSO = nullptr;
    Handle<ShelfProductHolder> holder;
    bool isOnLine = false;
    bool isScanned = false;
};

}  // namespace aisle
