/*
 * Fills an object kind from its asset, requiring its unique name but not its displayed one.
 */
#include "player/ObjectData.h"

#include "platform/core/AssetReader.h"

namespace aisle {

void ObjectData::Read(AssetReader& reader) {
    reader.Required(kUniqueMember, uniqueName);
    reader.Optional("displayedName", displayedName);
}

}  // namespace aisle
