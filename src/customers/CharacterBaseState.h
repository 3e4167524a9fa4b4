#pragma once

#include "customers/CharacterStateType.h"
#include "platform/core/DataAsset.h"

namespace aisle {

class CharacterStateMachine;

// One step of a customer's road, as a data asset shared by every customer whose template lists
// it. Each call gets the customer's machine, so a state acts on whoever calls it and keeps
// nothing of any one customer.
class CharacterBaseState : public DataAsset {
public:
    CharacterStateType StateType() const { return stateType; }
    float ExitStateDelay() const { return switchStateDelay; }

    virtual void EnterState(CharacterStateMachine& character) = 0;
    virtual void UpdateState(CharacterStateMachine& character) = 0;
    virtual void ExitState(CharacterStateMachine& character) = 0;

    void Read(AssetReader& reader) override;

protected:
    float switchStateDelay = 0.0f;  // seconds a switch waits after this state's exit

private:
    CharacterStateType stateType = CharacterStateType::Idle;
};

}  // namespace aisle
