#include "content/AssetKinds.h"

#include "platform/core/AssetRegistry.h"
#include "player/ObjectData.h"

namespace aisle {

void AssetKinds::RegisterAll(AssetRegistry& registry) {
    registry.RegisterKind<ObjectData>(ObjectData::kKind);
}

}  // namespace aisle
