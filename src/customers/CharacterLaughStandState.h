#pragma once

#include "customers/CharacterBaseState.h"

namespace aisle {

// Standing and laughing, for content that starts a customer in it.
class CharacterLaughStandState : public CharacterBaseState {
public:
    static constexpr const char* kKind = "CharacterLaughStandState";

    void EnterState(CharacterStateMachine& character) override;
    void UpdateState(CharacterStateMachine& character) override;
    void ExitState(CharacterStateMachine& character) override;
};

}  // namespace aisle
