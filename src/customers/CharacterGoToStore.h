#pragma once

#include "customers/CharacterBaseState.h"

namespace aisle {

// The walk in: on reaching the looking point inside the entrance, the customer shops, or looks
// around and leaves when the queue is full or nothing is stocked.
class CharacterGoToStore : public CharacterBaseState {
public:
    static constexpr const char* kKind = "CharacterGoToStore";

    void EnterState(CharacterStateMachine& character) override;
    void UpdateState(CharacterStateMachine& character) override;
    void ExitState(CharacterStateMachine& character) override;
};

}  // namespace aisle
