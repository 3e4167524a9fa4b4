#include "store/Box.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "store/Product.h"
#include "store/SavedBox.h"

namespace aisle {

Box::Box(Settings settings)
    : PickableObject(settings.pickable),
      productSO(settings.productSO),
      products(std::move(settings.products)),
      // Full from the start: a box bought this frame is saved before it starts.
      productsAmount(static_cast<int>(products.size())) {}

void Box::OnStarted() {
    productsAmount = static_cast<int>(products.size()) - productIndex;
}

void Box::KeepOnly(int left) {
    const int count = static_cast<int>(products.size());
    const int handedOut = count - std::clamp(left, 0, count);
    for (int i = productIndex; i < handedOut; ++i) {
        if (Product* product = products[static_cast<std::size_t>(i)].Get()) {
            GetScene().Destroy(product->Owner());
        }
    }
    productIndex = std::max(productIndex, handedOut);
    productsAmount = count - productIndex;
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
    if (SavedBox* kept = Owner().GetComponent<SavedBox>()) {
        kept->Save();
    }
    return product;
}

}  // namespace aisle
