#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace aisle {

class GameObject;
class SavedBox;
class Scene;

// The boxes the player has, kept in the save so that none is lost at a restart: each one's
// template, the products left in it and where it was last put down, under one key as a list
// of records. The store holds it; every action that makes, changes or uses up a box writes the
// list inside that action's transaction, and the store's start brings the boxes back.
class SavedBoxes {
public:
    struct Record {
        int id = 0;       // this run's: the file keeps no ids, so no saved number can run out
        std::string box;  // the template it is made from
        int productsAmount = 0;
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Handle<SavedBox> made;
    };

    // How far from the store's middle a saved box may stand; one farther is a bad record.
    static constexpr float kFarthest = 10000.0f;

    // A new box to keep: a SavedBox goes on it and its record is written.
    void Keep(Scene& scene, GameObject& box, const std::string& boxTemplate);
    // Writes the box's record again: what it holds now, and its pose unless it is carried.
    void Save(Scene& scene, SavedBox& box);
    // The box is used up (binned, built): its record goes.
    void Forget(Scene& scene, SavedBox& box);
    // Brings back every saved box not yet in the scene. A record the store cannot use is left
    // out with a log line; the list as it was is then set aside under "saved_boxes.damaged" and
    // the good records are written again.
    void Restore(Scene& scene);
    // One saved record as the store reads it; nothing, with the problem, for one it cannot use.
    static std::optional<Record> ReadRecord(const nlohmann::ordered_json& json,
                                            std::string& problem);

private:
    void Load(Scene& scene);
    void Write(Scene& scene) const;
    Record* Find(const SavedBox& box);

    std::vector<Record> records;
    int nextId = 0;
    bool loaded = false;
};

}  // namespace aisle
