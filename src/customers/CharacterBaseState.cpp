/*
 * Reads a state's type and switch delay from its data asset; a delay of 0 lets
 * CharacterMeditateState put its stop clip's length there.
 */
#include "customers/CharacterBaseState.h"

#include "platform/core/AssetReader.h"

namespace aisle {

void CharacterBaseState::Read(AssetReader& reader) {
    reader.Required("stateType", stateType);
    reader.Required("switchStateDelay", switchStateDelay);
}

}  // namespace aisle
