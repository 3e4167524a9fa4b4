/*
 * Loads one construction kind from its asset through the reader, with clip_destroy the only field
 * read as optional.
 */
#include "building/ConstructionData.h"

#include "platform/core/AssetReader.h"

namespace aisle {

void ConstructionData::Read(AssetReader& reader) {
    reader.Required("ID", ID);
    reader.Required("constuctionGhost", constuctionGhost);
    reader.Required("constuctionPrefab", constuctionPrefab);
    reader.Optional("clip_destroy", clip_destroy);
    reader.Required("clip_place", clip_place);
}

}  // namespace aisle
