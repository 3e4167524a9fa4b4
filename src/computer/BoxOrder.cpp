/*
 * Carries out an order in two independent steps: Place checks, charges and spawns the box, and
 * Tell turns the Result into a message and a sound. The class keeps no state, so the Result is all
 * that links them. In Place, each check comes before the transaction opens, and the commit comes
 * last.
 */
#include "computer/BoxOrder.h"

#include "audio/AudioManager.h"
#include "audio/SoundNames.h"
#include "localization/LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/services/SaveStore.h"
#include "store/Supermarket.h"
#include "ui/StatsPanel.h"
#include "ui/UIManager.h"

namespace aisle {

BoxOrder::Result BoxOrder::Place(Scene& scene, std::int64_t price, const std::string& boxTemplate,
                                 const std::string& item) {
    Supermarket* store = Supermarket::Instance(scene);
    if (store == nullptr) {
        return Result::NotDelivered;
    }
    // Tested before the template and the delivery point, so a player who is short of money gets
    // that answer even if the box could not come either.
    if (!store->IsEnoughMoney(price)) {
        return Result::NotEnoughMoney;
    }
    // Charging first and finding out afterwards that no box can come would take the player's
    // money for nothing.
    if (!scene.Service<TemplateRegistry>().Has(boxTemplate)) {
        Log::Error(
            "The order of {} cannot be delivered: there is no box template '{}'; nothing is "
            "charged",
            item, boxTemplate);
        return Result::NotDelivered;
    }
    if (store->BoxSpawnPoint() == nullptr) {
        Log::Error(
            "The order of {} cannot be delivered: the store has no delivery point; nothing "
            "is charged",
            item);
        return Result::NotDelivered;
    }
    // The money paid and the box it bought are one action in the save: never the one without the
    // other.
    SaveStore::Transaction action(scene.Service<SaveStore>());
    // The charge can still be refused here; returning then leaves the transaction uncommitted and
    // spawns no box.
    if (!store->RemoveMoney(price)) {
        return Result::NotDelivered;
    }
    store->SpawnBox(boxTemplate);
    // Must follow both the charge and the spawn, so that the save takes them together.
    action.Commit();
    return Result::Delivered;
}

void BoxOrder::Tell(Scene& scene, Result result) {
    if (result == Result::NotDelivered) {
        return;
    }
    const bool delivered = result == Result::Delivered;
    if (StatsPanel* notification = UIManager::Notification(scene)) {
        const char* key = delivered ? "box_delivered" : "not_enough_money";
        // A key with no text gives an empty message; the sound below still plays.
        notification->ShowNotification(LocalizationManager::Of(scene).GetText(key).value_or(""),
                                       kNotificationSeconds);
    }
    if (AudioManager* audio = AudioManager::Instance(scene)) {
        audio->PlaySound(delivered ? sound_names::kDelivered : sound_names::kNotEnoughMoney);
    }
}

}  // namespace aisle
