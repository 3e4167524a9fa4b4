#include "player/CheatCode.h"

#include "customers/CustomerSpawner.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "store/Supermarket.h"

namespace aisle {

void CheatCode::OnUpdate() {
    Scene& scene = GetScene();
    const Input& input = scene.Service<Input>();
    const bool money = input.GetKeyDown(Key::Alpha1);
    const bool customer = input.GetKeyDown(Key::C);
    if (!money && !customer) {
        return;
    }
    Supermarket* store = Supermarket::Instance(scene);
    if (store == nullptr) {
        return;
    }
    if (money) {
        store->AddMoney(kMoney);
    }
    if (customer) {
        if (CustomerSpawner* spawner = store->CustomerSpawner()) {
            spawner->SpawnTestCustomer();
        } else {
            scene.WarnOnce("cheat-code-without-spawner",
                           "The store has no customer spawner: C brings no test customer");
        }
    }
}

}  // namespace aisle
