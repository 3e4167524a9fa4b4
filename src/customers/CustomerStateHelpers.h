#pragma once

#include "customers/CharacterAnimatorHandler.h"
#include "customers/CharacterMoveController.h"
#include "customers/CharacterStateMachine.h"
#include "customers/Customer.h"
#include "customers/CustomerLinePoint.h"
#include "platform/core/GameObject.h"

namespace aisle::customer_states {

// Whether the customer stands within `limit` of where it walks to, in three dimensions. After a
// stop the destination is the origin, which no customer stands at, so an arrival does not repeat.
inline bool Arrived(const CharacterStateMachine& character, float limit) {
    const CharacterMoveController* move = character.MoveController();
    if (move == nullptr) {
        return false;
    }
    return glm::distance(character.Owner().Position(), move->Destination()) <= limit;
}

inline void Fade(CharacterStateMachine& character, const char* state, float length) {
    if (CharacterAnimatorHandler* animator = character.AnimatorHandler()) {
        animator->CrossFadeAnimation(state, length);
    }
}

// At a queue place: place 0 is the register, where the products go onto the belt; then the
// customer waits there.
inline void ReachLinePoint(CharacterStateMachine& character) {
    Customer* customer = character.Customer();
    const CustomerLinePoint* point = customer != nullptr ? customer->LinePoint() : nullptr;
    if (point != nullptr && point->ID() == 0) {
        customer->PutProducts();
    }
    if (CharacterMoveController* move = character.MoveController()) {
        move->WaitInLine();
    }
}

}  // namespace aisle::customer_states
