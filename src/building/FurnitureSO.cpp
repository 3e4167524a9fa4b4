/*
 * Reads a furniture item from its asset, with only the icon optional, and converts its price on
 * each request.
 */
#include "building/FurnitureSO.h"

#include "platform/core/AssetReader.h"
#include "store/Cents.h"

namespace aisle {

std::int64_t FurnitureSO::PriceCents() const {
    return ToCents(Price);
}

void FurnitureSO::Read(AssetReader& reader) {
    reader.Optional("Icon", Icon);
    reader.Required("Name", Name);
    reader.Required("Price", Price);
    reader.Required("Box", Box);
}

}  // namespace aisle
