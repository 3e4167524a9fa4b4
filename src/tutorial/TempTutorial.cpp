#include "tutorial/TempTutorial.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/SaveStore.h"

namespace aisle {

TempTutorial::TempTutorial(Handle<GameObject> box) : box(std::move(box)) {}

void TempTutorial::OnStarted() {
    (void)isFisrtStart;
    SaveStore& save = GetScene().Service<SaveStore>();
    const bool started = save.HasKey(kFirstStartKey);
    if (GameObject* shown = box.Get()) {
        shown->SetActive(!started);
    } else if (!started) {
        Log::Warning("The first start's box is gone before the store opened");
    }
    save.SaveBool(kFirstStartKey, true);
}

}  // namespace aisle
