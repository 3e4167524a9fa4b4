#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "store/ConstructionInfo.h"
#include "store/ShelvingUnit.h"

namespace aisle {

class AudioSource;
class ConstructionData;
class GameObject;
class Shelf;
class ShelfPlace;

// A placed shelving unit: it holds shelves, records itself in the saved layout when placed, and
// when removed empties its places, leaves the layout and gives back its furniture box.
class Construction : public ShelvingUnit {
public:
    struct Settings {
        const ConstructionData* constructionData = nullptr;
        Handle<AudioSource> audioSource;
        std::string boxShelfPrefab;  // template of the box the unit turns back into
        Handle<GameObject> boxSpawnPoint;
        std::vector<Handle<Shelf>> shelves;
        Handle<GameObject> marker;
    };

    Construction() = default;
    explicit Construction(Settings settings);

    // The active places among the unit's descendants, collected at the first ask.
    const std::vector<Handle<ShelfPlace>>& ShelfPlaces();
    const std::optional<ConstructionInfo>& ConstuctionInfo() const { return info; }
    int ID() const override { return id; }
    const std::vector<Handle<Shelf>>& Shelves() const override { return shelves; }

    void OnStarted() override;

    // A built unit: placing sound, layout record, analytics event.
    void Place();
    // The developer's filled build: shelves set up at once and filled, nothing saved.
    void SetRandomProducts();
    // Empties the unit in the save, removes its record, places its box and destroys it.
    void Destroy();
    void ShowMarker();
    void HideMarker();
    void SetConstuctionInfo(const ConstructionInfo& record);
    void SetID(int layoutId) override;

private:
    void CollectShelfPlaces();
    // Places the unit's box at its box point when that is inside the store and free, else where
    // the unit stood.
    GameObject* HandBackBox();

    const ConstructionData* constructionData = nullptr;
    Handle<AudioSource> audioSource;
    std::string boxShelfPrefab;
    Handle<GameObject> boxSpawnPoint;
    std::vector<Handle<Shelf>> shelves;
    Handle<GameObject> marker;
    std::vector<Handle<ShelfPlace>> shelfPlaces;
    bool shelfPlacesCollected = false;
    std::optional<ConstructionInfo> info;
    int id = 0;
};

}  // namespace aisle
