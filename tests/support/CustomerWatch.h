#pragma once

// Watches the customers of a running store from outside, once a frame: how long each walk of a
// customer's road lasted, how long two customers stood inside each other, and how many products
// customers took from the shelves and carried out without paying for them.
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "checkout/CashMachine.h"
#include "customers/CharacterBaseState.h"
#include "customers/CharacterStateMachine.h"
#include "customers/CharacterStateType.h"
#include "customers/Customer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "store/Supermarket.h"

namespace aisle::testing {

class CustomerWatch {
public:
    // Closer than this on the floor, two customers stand inside each other: each one's middle is
    // within the other's body.
    static constexpr float kInsideDistance = 0.3f;

    explicit CustomerWatch(Scene& scene) : scene(scene) {}

    // After each frame.
    void Look() {
        const double now = scene.GetClock().Time();
        const CashMachine* till = Supermarket::Instance(scene)->CashMachine();
        std::vector<Customer*> present = scene.FindAllActive<Customer>();
        std::map<const Customer*, Seen> still;
        for (Customer* customer : present) {
            auto found = seen.find(customer);
            if (found != seen.end() && !found->second.handle) {
                Left(found->second);  // gone, and a newcomer took its memory
                seen.erase(found);
                found = seen.end();
            }
            Seen entry =
                found != seen.end() ? found->second : Seen{.handle = Handle<Customer>(*customer)};
            const CharacterBaseState* state =
                customer->Owner().GetComponent<CharacterStateMachine>()->CurrentState();
            const int type = state != nullptr ? static_cast<int>(state->StateType()) : -1;
            if (type != entry.state) {
                EndWalk(entry, now);
                entry.state = type;
                entry.since = now;
            }
            if (IsWalk(entry.state)) {
                Record(entry.state, now - entry.since);
            }
            entry.carried = std::max(entry.carried, customer->ProductsSO().size());
            if (till->Customer() == customer) {
                entry.belted = true;
            }
            still.emplace(customer, entry);
        }
        for (const auto& [customer, entry] : seen) {
            if (!still.contains(customer)) {
                Left(entry);
            }
        }
        seen = std::move(still);
        LookForOverlaps(present, now);
    }

    // The longest a customer has been on one walk of its road, of any kind or of one kind.
    double LongestWalk() const {
        double longest = 0.0;
        for (const auto& [state, seconds] : longestWalk) {
            longest = std::max(longest, seconds);
        }
        return longest;
    }
    double LongestWalk(CharacterStateType type) const {
        const auto found = longestWalk.find(static_cast<int>(type));
        return found != longestWalk.end() ? found->second : 0.0;
    }
    // The longest two customers stood inside each other without a break.
    double LongestOverlap() const { return longestOverlap; }
    // Products taken from a shelf by customers that left without putting them on the belt.
    std::size_t ThrownAway() const { return thrownAway; }
    std::size_t Present() const { return seen.size(); }

private:
    struct Seen {
        Handle<Customer> handle;
        int state = -1;
        double since = 0.0;
        std::size_t carried = 0;  // the most products it held at once
        bool belted = false;      // its products went onto the belt
    };

    void Left(const Seen& entry) {
        if (!entry.belted) {
            thrownAway += entry.carried;
        }
    }

    static bool IsWalk(int state) {
        using enum CharacterStateType;
        return state == static_cast<int>(Go_To_Store) ||
               state == static_cast<int>(Walk_To_Get_Product) ||
               state == static_cast<int>(Walk_To_Cash) || state == static_cast<int>(Go_Out_Store);
    }
    void EndWalk(const Seen& entry, double now) {
        if (IsWalk(entry.state)) {
            Record(entry.state, now - entry.since);
        }
    }
    void Record(int state, double seconds) {
        double& longest = longestWalk[state];
        longest = std::max(longest, seconds);
    }

    void LookForOverlaps(const std::vector<Customer*>& present, double now) {
        std::map<std::pair<const Customer*, const Customer*>, double> still;
        for (std::size_t i = 0; i < present.size(); ++i) {
            const Vector3 a = present[i]->Owner().Position();
            for (std::size_t j = i + 1; j < present.size(); ++j) {
                const Vector3 b = present[j]->Owner().Position();
                const Vector2 apart{a.x - b.x, a.z - b.z};
                if (glm::dot(apart, apart) >= kInsideDistance * kInsideDistance) {
                    continue;
                }
                const auto key = std::minmax<const Customer*>(present[i], present[j]);
                const auto found = overlapSince.find(key);
                const double since = found != overlapSince.end() ? found->second : now;
                still.emplace(key, since);
                longestOverlap = std::max(longestOverlap, now - since);
            }
        }
        overlapSince = std::move(still);
    }

    Scene& scene;
    std::map<const Customer*, Seen> seen;
    std::map<int, double> longestWalk;
    std::map<std::pair<const Customer*, const Customer*>, double> overlapSince;
    double longestOverlap = 0.0;
    std::size_t thrownAway = 0;
};

}  // namespace aisle::testing
