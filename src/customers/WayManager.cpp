/*
 * Refills one stored list on each call, so a reference kept from an earlier call changes too.
 */
#include "customers/WayManager.h"

#include "customers/Way.h"
#include "platform/core/GameObject.h"

namespace aisle {

const std::vector<Handle<Way>>& WayManager::Ways() {
    ways.clear();
    for (Way* way : Owner().GetComponentsInChildren<Way>()) {
        ways.emplace_back(way);
    }
    return ways;
}

}  // namespace aisle
