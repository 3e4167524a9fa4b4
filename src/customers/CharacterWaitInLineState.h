#pragma once

#include "customers/CharacterBaseState.h"

namespace aisle {

// Waiting in the queue, facing the register; when the queue moves up, the walk to the next place
// and, at place 0, the hand-over.
class CharacterWaitInLineState : public CharacterBaseState {
public:
    static constexpr const char* kKind = "CharacterWaitInLineState";

    void EnterState(CharacterStateMachine& character) override;
    void UpdateState(CharacterStateMachine& character) override;
    void ExitState(CharacterStateMachine& character) override;
};

}  // namespace aisle
