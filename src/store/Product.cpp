/*
 * Keeps one product's checkout state and its place in the world: Interact leads to Scan only while
 * the product is on the belt and unscanned, and Scan ends by raising onScanned.
 */
#include "store/Product.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "store/ShelfProductHolder.h"

namespace aisle {

Product::Product(const Settings& settings)
    : InteractableObject(settings.usable), productSO(settings.productSO) {}

void Product::OnCreated() {
    Deactivate();
}

void Product::Interact() {
    InteractableObject::Interact();
    if (isOnLine && !isScanned) {
        Scan();
    }
}

void Product::Scan() {
    // Both flags change before the callbacks run, so a listener already sees a scanned product.
    isOnLine = false;
    isScanned = true;
    onScanned.Raise(*this);
}

void Product::SetPoint(GameObject& point) {
    Owner().SetParent(&point);
    Owner().SetPose(point.Position(), point.Rotation());
}

void Product::SetProductHolder(ShelfProductHolder& productHolder) {
    holder = Handle<ShelfProductHolder>(productHolder);
}

void Product::ClearProductHolder() {
    holder = nullptr;
}

void Product::SetOnLine(bool flag) {
    isOnLine = flag;
}

}  // namespace aisle
