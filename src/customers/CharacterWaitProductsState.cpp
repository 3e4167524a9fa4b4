#include "customers/CharacterWaitProductsState.h"

#include "customers/CharacterMoveController.h"
#include "customers/CharacterStateMachine.h"
#include "platform/core/Scene.h"
#include "store/Shelf.h"
#include "store/Supermarket.h"

namespace aisle {

void CharacterWaitProductsState::EnterState(CharacterStateMachine& character) {
    Supermarket* store = Supermarket::Instance(character.GetScene());
    if (store == nullptr) {
        return;
    }
    // The subscription is the customer's, kept on its machine: this state is shared by every
    // customer in it. It goes when the state is left, or with the customer.
    const CharacterBaseState* self = this;
    character.KeepStockSubscription(store->onProductAdded.Subscribe(
        [machine = Handle<CharacterStateMachine>(character), self](Shelf* shelf) {
            CharacterStateMachine* live = machine.Get();
            if (live == nullptr || shelf == nullptr || live->CurrentState() != self) {
                return;
            }
            if (CharacterMoveController* move = live->MoveController()) {
                move->WalkToShelf(*shelf);
            }
        }));
}

void CharacterWaitProductsState::UpdateState(CharacterStateMachine&) {}

void CharacterWaitProductsState::ExitState(CharacterStateMachine& character) {
    character.DropStockSubscription();
}

}  // namespace aisle
