/*
 * Waits for the customer to reach the looking point, then decides once per update between shopping
 * and looking around. Nothing happens on enter because the move controller's GoToStore has already
 * started the walk and set the destination before switching here.
 */
#include "customers/CharacterGoToStore.h"

#include "customers/CharacterMoveController.h"
#include "customers/CharacterStateMachine.h"
#include "customers/Customer.h"
#include "customers/CustomerStateHelpers.h"
#include "customers/CustomersLine.h"
#include "platform/core/Scene.h"
#include "store/Supermarket.h"

namespace aisle {

void CharacterGoToStore::EnterState(CharacterStateMachine&) {}

void CharacterGoToStore::UpdateState(CharacterStateMachine& character) {
    if (!customer_states::Arrived(character, 0.2f)) {
        return;
    }
    Supermarket* store = Supermarket::Instance(character.GetScene());
    CharacterMoveController* move = character.MoveController();
    Customer* customer = character.Customer();
    if (store == nullptr || move == nullptr || customer == nullptr) {
        return;
    }
    const CustomersLine* line = store->CustomersLine();
    // A store without a line counts as one whose line is too long; the null test must come first,
    // as the next test uses the pointer.
    if (line == nullptr || line->IsLineToLong() || !store->HasProducts()) {
        customer->Looking();
        // Stop also clears the destination, which the move controller would otherwise send to the
        // agent again every frame.
        move->Stop();
        return;
    }
    // With no shelf returned the state stays as it is, and the next update tries again.
    if (Shelf* shelf = store->GetRandomShelfWithProducts()) {
        move->WalkToShelf(*shelf);
    }
}

void CharacterGoToStore::ExitState(CharacterStateMachine&) {}

}  // namespace aisle
