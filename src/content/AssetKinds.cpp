#include "content/AssetKinds.h"

#include "building/ConstructionData.h"
#include "building/FurnitureSO.h"
#include "checkout/ChangeMoneySO.h"
#include "customers/CharacterGetProductState.h"
#include "customers/CharacterGoOutStore.h"
#include "customers/CharacterGoToStore.h"
#include "customers/CharacterIdleState.h"
#include "customers/CharacterLaughStandState.h"
#include "customers/CharacterMeditateState.h"
#include "customers/CharacterWaitInLineState.h"
#include "customers/CharacterWaitProductsState.h"
#include "customers/CharacterWalkToCashState.h"
#include "customers/CharacterWalkToGetProductState.h"
#include "customers/CharacterWalkToState.h"
#include "platform/core/AssetRegistry.h"
#include "player/ObjectData.h"
#include "store/ProductSO.h"

namespace aisle {

void AssetKinds::RegisterAll(AssetRegistry& registry) {
    registry.RegisterKind<ObjectData>(ObjectData::kKind);
    registry.RegisterKind<ProductSO>(ProductSO::kKind);
    registry.RegisterKind<FurnitureSO>(FurnitureSO::kKind);
    registry.RegisterKind<ConstructionData>(ConstructionData::kKind);
    registry.RegisterKind<ChangeMoneySO>(ChangeMoneySO::kKind);
    registry.RegisterKind<CharacterGoToStore>(CharacterGoToStore::kKind);
    registry.RegisterKind<CharacterWalkToGetProductState>(CharacterWalkToGetProductState::kKind);
    registry.RegisterKind<CharacterIdleState>(CharacterIdleState::kKind);
    registry.RegisterKind<CharacterWalkToCashState>(CharacterWalkToCashState::kKind);
    registry.RegisterKind<CharacterWaitInLineState>(CharacterWaitInLineState::kKind);
    registry.RegisterKind<CharacterGoOutStore>(CharacterGoOutStore::kKind);
    registry.RegisterKind<CharacterWaitProductsState>(CharacterWaitProductsState::kKind);
    registry.RegisterKind<CharacterGetProductState>(CharacterGetProductState::kKind);
    registry.RegisterKind<CharacterLaughStandState>(CharacterLaughStandState::kKind);
    registry.RegisterKind<CharacterMeditateState>(CharacterMeditateState::kKind);
    registry.RegisterKind<CharacterWalkToState>(CharacterWalkToState::kKind);
}

}  // namespace aisle
