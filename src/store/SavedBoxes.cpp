/*
 * Keeps a list of records in memory and mirrors it to the save store as one JSON list. Keep, Save,
 * Forget and Restore each call Load first, which reads the stored list once; without that, Write,
 * which replaces the whole list, would drop the boxes saved earlier. A record and its SavedBox
 * component are tied by an id handed out from nextId, and the `made` handle tells Restore which
 * records already have an object in the scene.
 */
#include "store/SavedBoxes.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/services/SaveStore.h"
#include "store/Box.h"
#include "store/SavedBox.h"
#include "store/StoreSaveKeys.h"

namespace aisle {
namespace {

using Json = nlohmann::ordered_json;

bool ReadNumber(const Json& object, const char* name, float& value) {
    if (!object.is_object() || !object.contains(name) || !object.at(name).is_number()) {
        return false;
    }
    const double number = object.at(name).get<double>();
    // The limit holds for each component in both directions, and bounds the value before it is
    // narrowed to float.
    if (!std::isfinite(number) || std::fabs(number) > SavedBoxes::kFarthest) {
        return false;
    }
    value = static_cast<float>(number);
    return true;
}

// A missing field comes back as a shared null value, so callers need just one type test for both a
// missing and a wrong one.
const Json& Member(const Json& record, const char* name) {
    static const Json none;
    return record.contains(name) ? record.at(name) : none;
}

int ProductsIn(const GameObject& box) {
    const Box* products = box.GetComponent<Box>();
    return products != nullptr ? products->ProductsAmount() : 0;
}

}  // namespace

std::optional<SavedBoxes::Record> SavedBoxes::ReadRecord(const Json& json, std::string& problem) {
    Record record;
    if (!json.is_object()) {
        problem = "a record is not an object";
        return std::nullopt;
    }
    const Json& box = Member(json, "Box");
    if (!box.is_string() || box.get<std::string>().empty()) {
        problem = "a record names no box";
        return std::nullopt;
    }
    record.box = box.get<std::string>();
    const Json& amount = Member(json, "ProductsAmount");
    // The range is tested as long long, before the value is read as an int, which could otherwise
    // wrap.
    if (!amount.is_number_integer() || amount.get<long long>() < 0 ||
        amount.get<long long>() > 100000) {
        problem = "box '" + record.box + "' has no valid ProductsAmount";
        return std::nullopt;
    }
    record.productsAmount = amount.get<int>();
    const Json& position = Member(json, "Position");
    if (!ReadNumber(position, "x", record.position.x) ||
        !ReadNumber(position, "y", record.position.y) ||
        !ReadNumber(position, "z", record.position.z)) {
        problem = "box '" + record.box + "' has no valid Position";
        return std::nullopt;
    }
    const Json& rotation = Member(json, "Rotation");
    if (!ReadNumber(rotation, "x", record.rotation.x) ||
        !ReadNumber(rotation, "y", record.rotation.y) ||
        !ReadNumber(rotation, "z", record.rotation.z) ||
        !ReadNumber(rotation, "w", record.rotation.w) || glm::length(record.rotation) < 0.5f) {
        problem = "box '" + record.box + "' has no valid Rotation";
        return std::nullopt;
    }
    // The 0.5 test above keeps a near-zero quaternion, which cannot be normalised, from getting
    // here.
    record.rotation = glm::normalize(record.rotation);
    return record;
}

void SavedBoxes::Load(Scene& scene) {
    if (loaded) {
        return;
    }
    // Set before reading, so the early return below also counts as loaded.
    loaded = true;
    SaveStore& save = scene.Service<SaveStore>();
    if (!save.HasKey(store_save_keys::kBoxes)) {
        return;  // a save from before boxes were kept, or none bought yet
    }
    const std::optional<Json> stored = save.LoadRecords(store_save_keys::kBoxes);
    std::string problem = stored ? "" : "it is not a list of records";
    int left = 0;
    if (stored) {
        for (const Json& json : *stored) {
            std::string bad;
            std::optional<Record> record = ReadRecord(json, bad);
            // Checked here so that a record whose template is not registered is reported with the
            // damaged ones rather than failing in Restore.
            if (record && !scene.Service<TemplateRegistry>().Has(record->box)) {
                bad = "there is no box template '" + record->box + "'";
                record.reset();
            }
            if (!record) {
                Log::Error("A saved box is left out: {}", bad);
                // One bad record does not stop the loop: of five with two bad, three are kept and
                // `left` is 2. The summary below quotes the last problem found.
                problem = bad;
                ++left;
                continue;
            }
            record->id = nextId++;
            records.push_back(std::move(*record));
        }
    }
    if (!problem.empty()) {
        Log::Error("The saved boxes are set aside under '{}.damaged' ({} left out: {})",
                   store_save_keys::kBoxes, left, problem);
        // The order matters: Write replaces the list under this key, so the damaged one has to be
        // set aside first.
        save.SetAside(store_save_keys::kBoxes);
        Write(scene);
    }
}

void SavedBoxes::Write(Scene& scene) const {
    Json list = Json::array();
    for (const Record& record : records) {
        list.push_back(Json{
            {"Box", record.box},
            {"ProductsAmount", record.productsAmount},
            {"Position",
             {{"x", record.position.x}, {"y", record.position.y}, {"z", record.position.z}}},
            {"Rotation",
             {{"x", record.rotation.x},
              {"y", record.rotation.y},
              {"z", record.rotation.z},
              {"w", record.rotation.w}}},
        });
    }
    scene.Service<SaveStore>().SaveRecords(store_save_keys::kBoxes, list);
}

// The pointer goes into the vector and is good only until a record is added or removed.
SavedBoxes::Record* SavedBoxes::Find(const SavedBox& box) {
    auto it = std::find_if(records.begin(), records.end(),
                           [&](const Record& record) { return record.id == box.ID(); });
    return it != records.end() ? &*it : nullptr;
}

void SavedBoxes::Keep(Scene& scene, GameObject& box, const std::string& boxTemplate) {
    Load(scene);
    if (box.GetComponent<SavedBox>() != nullptr) {
        return;  // kept already
    }
    Record record;
    record.id = nextId++;
    record.box = boxTemplate;
    record.productsAmount = ProductsIn(box);
    record.position = box.Position();
    record.rotation = box.Rotation();
    SavedBox& kept = box.AddComponent<SavedBox>(record.id);
    kept.SavedAt(record.position, record.rotation);
    record.made = Handle<SavedBox>(kept);
    records.push_back(std::move(record));
    Write(scene);
}

void SavedBoxes::Save(Scene& scene, SavedBox& box) {
    Load(scene);
    Record* record = Find(box);
    if (record == nullptr) {
        return;
    }
    // The amount is always refreshed but the pose only when the box stands free: one put down at x
    // = 3 and then carried while 4 of its 12 products are placed is saved as 8 at x = 3.
    record->productsAmount = ProductsIn(box.Owner());
    if (!box.IsCarried()) {
        record->position = box.Owner().Position();
        record->rotation = box.Owner().Rotation();
        box.SavedAt(record->position, record->rotation);
    }
    Write(scene);
}

void SavedBoxes::Forget(Scene& scene, SavedBox& box) {
    Load(scene);
    const Record* record = Find(box);
    if (record == nullptr) {
        return;
    }
    records.erase(records.begin() + (record - records.data()));
    Write(scene);
}

void SavedBoxes::Restore(Scene& scene) {
    Load(scene);
    for (Record& record : records) {
        // An object already standing for this record is left alone, so a second call makes no
        // duplicates.
        if (record.made) {
            continue;
        }
        GameObject* made = scene.Instantiate(record.box, record.position, record.rotation);
        if (made == nullptr) {
            // The record stays in the list, so later writes still keep the box.
            Log::Error("The saved box '{}' cannot be made", record.box);
            continue;
        }
        if (Box* products = made->GetComponent<Box>()) {
            // KeepOnly clamps the amount, so it is read back: a record of 20 for a box of 12
            // becomes 12.
            products->KeepOnly(record.productsAmount);
            record.productsAmount = products->ProductsAmount();
        }
        SavedBox& kept = made->AddComponent<SavedBox>(record.id);
        kept.SavedAt(record.position, record.rotation);
        record.made = Handle<SavedBox>(kept);
    }
}

}  // namespace aisle
