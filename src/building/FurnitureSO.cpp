#include "building/FurnitureSO.h"

#include "platform/core/AssetReader.h"

namespace aisle {

void FurnitureSO::Read(AssetReader& reader) {
    reader.Optional("Icon", Icon);
    reader.Required("Name", Name);
    reader.Required("Price", Price);
    reader.Required("Box", Box);
}

}  // namespace aisle
