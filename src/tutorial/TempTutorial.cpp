/*
 * Decides at each start whether the starting box is shown, going by whether the save holds the
 * first-start key, and hands a newly shown box to the supermarket's box keeping.
 */
#include "tutorial/TempTutorial.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/SaveStore.h"
#include "store/Box.h"
#include "store/ProductSO.h"
#include "store/Supermarket.h"

namespace aisle {

TempTutorial::TempTutorial(Handle<GameObject> box) : box(std::move(box)) {}

void TempTutorial::OnStarted() {
    (void)isFisrtStart;
    SaveStore& save = GetScene().Service<SaveStore>();
    // Read before the key is written at the bottom; the other way round the box would never be
    // shown. Only the key's presence counts, not its value.
    const bool started = save.HasKey(kFirstStartKey);
    if (GameObject* shown = box.Get()) {
        shown->SetActive(!started);
        // From its first start on, the box is the player's like any bought one.
        const aisle::Box* products = shown->GetComponent<aisle::Box>();
        Supermarket* store = started ? nullptr : Supermarket::Instance(GetScene());
        if (store != nullptr && products != nullptr && products->GetProductSO() != nullptr) {
            store->Boxes().Keep(GetScene(), *shown, products->GetProductSO()->BoxPrefab);
        }
    } else if (!started) {
        Log::Warning("The first start's box is gone before the store opened");
    }
    save.SaveBool(kFirstStartKey, true);
}

}  // namespace aisle
