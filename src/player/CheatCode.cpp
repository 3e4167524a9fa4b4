/*
 * Polls two keys each frame and raises the matching callback list on the press, not while held.
 */
#include "player/CheatCode.h"

#include "platform/core/Scene.h"
#include "platform/input/Input.h"

namespace aisle {

void CheatCode::OnUpdate() {
    const Input& input = GetScene().Service<Input>();
    if (input.GetKeyDown(Key::Alpha1)) {
        OnAddMoney.Raise();
    }
    if (input.GetKeyDown(Key::C)) {
        OnTestCustomer.Raise();
    }
}

}  // namespace aisle
