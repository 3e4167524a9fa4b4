/*
 * Loads a denomination's value and template name, both as required entries.
 */
#include "checkout/ChangeMoneySO.h"

#include "platform/core/AssetReader.h"

namespace aisle {

void ChangeMoneySO::Read(AssetReader& reader) {
    reader.Required("moneyAmount", moneyAmount);
    reader.Required("Prefab", Prefab);
}

}  // namespace aisle
