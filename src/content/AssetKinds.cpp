/*
 * Keeps two lists over the same set of asset classes: one registers each class under its kind
 * string, the other says where the creation menu offers it and what a new file is called. Both
 * take the string from the class's own kKind, so a renamed kind carries through to both. The lists
 * aren't linked by code, so a new kind has to be added to each by hand.
 */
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
#include "customers/WayData.h"
#include "platform/core/AssetRegistry.h"
#include "player/ObjectData.h"
#include "store/ProductSO.h"

namespace aisle {

// Each line names its class twice, as the type and as the owner of kKind. The two must match: a
// class paired with another's string could still compile, yet the assets of that kind would be
// tied to the wrong type. A class left out here is a kind the registry isn't told about.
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
    registry.RegisterKind<WayData>(WayData::kKind);
}

// The order here is by menu path, customer states first, and needn't follow the order of
// registration.
const std::vector<AssetKinds::MenuEntry>& AssetKinds::Menu() {
    // A kind's new file is "New <kind>" unless the kind names its own.
    auto entry = [](const char* kind, const char* menuPath, const char* defaultName = nullptr) {
        // Wrapping "New " in a std::string makes the plus join text, as two plain character
        // pointers can't be added. Way data passes no name and gets "New " followed by its kind,
        // while construction data passes its own and skips the joining.
        return MenuEntry{kind, menuPath,
                         defaultName != nullptr ? defaultName : std::string("New ") + kind};
    };
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid and later calls cost nothing more.
    static const std::vector<MenuEntry> menu{
        entry(CharacterGoOutStore::kKind, "AI/Customer/States/Go Out Store"),
        entry(CharacterGoToStore::kKind, "AI/Customer/States/Go To Store"),
        entry(CharacterGetProductState::kKind, "AI/Customer/States/Get Product State"),
        entry(CharacterWaitInLineState::kKind, "AI/Customer/States/Wait In Line State"),
        entry(CharacterWaitProductsState::kKind, "AI/Customer/States/Wait Product State"),
        entry(CharacterWalkToCashState::kKind, "AI/Customer/States/Walk To Cash State"),
        entry(CharacterWalkToGetProductState::kKind,
              "AI/Customer/States/Walk To Get Product State"),
        entry(CharacterIdleState::kKind, "AI/Character/States/Idle"),
        entry(CharacterLaughStandState::kKind, "AI/Character/States/Laugh Stand"),
        entry(CharacterMeditateState::kKind, "AI/Character/States/Meditate"),
        entry(CharacterWalkToState::kKind, "AI/Character/States/Walk To"),
        entry(WayData::kKind, "AI/Way"),
        entry(ConstructionData::kKind, "Data/Constuction Data", "New Consctruction Data"),
        entry(ObjectData::kKind, "Object Data"),
        entry(ChangeMoneySO::kKind, "Supermarket/Change Money"),
        entry(FurnitureSO::kKind, "Supermarket/Furniture"),
        entry(ProductSO::kKind, "Supermarket/Product"),
    };
    return menu;
}

}  // namespace aisle
