#include "content/AssetKinds.h"

#include "platform/AssetRegistry.h"

namespace aisle {

void AssetKinds::RegisterAll(AssetRegistry& registry) {
    // The store shell needs no catalogue yet; each catalogue's kind joins here as it arrives.
    (void)registry;
}

}  // namespace aisle
