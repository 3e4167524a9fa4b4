#include "store/Box.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "store/Product.h"

namespace aisle {

Box::Box(Settings settings)
    : PickableObject(settings.pickable),
      productSO(settings.productSO),
      products(std::move(settings.products)) {}

void Box::OnStarted() {
    productsAmount = static_cast<int>(products.size());
}

void Box::Interact() {
    Take();
    InteractableObject::Interact();
}

Product* Box::PlaceProduct(GameObject& point) {
    if (productIndex >= static_cast<int>(products.size())) {
        Log::Warning("Коробка пуста");
        return nullptr;
    }
    Product* product = products[static_cast<std::size_t>(productIndex)].Get();
    if (product == nullptr) {
        // Something destroyed a product inside the box: count it as handed out, so the box
        // cannot offer it again and again.
        Log::Error("A product of box '{}' is gone; it is skipped", Owner().Name());
        --productsAmount;
        ++productIndex;
        return nullptr;
    }
    product->SetPoint(point);
    --productsAmount;
    ++productIndex;
    return product;
}

}  // namespace aisle
