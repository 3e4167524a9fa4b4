#include "content/AssetKinds.h"

#include "building/ConstructionData.h"
#include "building/FurnitureSO.h"
#include "platform/core/AssetRegistry.h"
#include "player/ObjectData.h"
#include "store/ProductSO.h"

namespace aisle {

void AssetKinds::RegisterAll(AssetRegistry& registry) {
    registry.RegisterKind<ObjectData>(ObjectData::kKind);
    registry.RegisterKind<ProductSO>(ProductSO::kKind);
    registry.RegisterKind<FurnitureSO>(FurnitureSO::kKind);
    registry.RegisterKind<ConstructionData>(ConstructionData::kKind);
}

}  // namespace aisle
