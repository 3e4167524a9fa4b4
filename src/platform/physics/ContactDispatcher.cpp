/*
 * Turns Bullet's contact points into enter events, once for each pair of colliders that starts
 * touching. Dispatch first folds the points into one meeting per pair, then compares the meetings
 * with the pairs kept from the previous call, and last runs the scene's hooks from a list of
 * handles. It has to run after each step, because the stored set is what tells a new contact from
 * a lasting one.
 */
#include "platform/physics/ContactDispatcher.h"

#include <algorithm>
#include <limits>
#include <map>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsState.h"

namespace aisle {
namespace {

// Pairs closer than this begin touching; once touching they stay so while Bullet keeps any contact
// point between them, so a resting box does not report a new contact every time it jitters.
constexpr float kContactSlop = 0.005f;

}  // namespace

void ContactDispatcher::Dispatch(PhysicsState& state, Scene& scene) {
    struct Meeting {
        ColliderEntry* a = nullptr;  // the manifold's first object's side
        ColliderEntry* b = nullptr;
        float distance = std::numeric_limits<float>::infinity();
        Vector3 point{0.0f};
        Vector3 normalOnB{0.0f};  // from b towards a
        float impulse = 0.0f;
    };
    // Being ordered by serial, the map also fixes the order of the events, whatever order Bullet
    // lists its manifolds in.
    std::map<std::pair<std::uint64_t, std::uint64_t>, Meeting> meetings;
    btDispatcher& dispatcher = state.dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            ColliderEntry* a = EntryAt(*manifold.getBody0(), point.m_index0);
            ColliderEntry* b = EntryAt(*manifold.getBody1(), point.m_index1);
            if (a == nullptr || b == nullptr || a == b) {
                continue;
            }
            // The smaller serial comes first, so 7 meeting 3 and 3 meeting 7 both land on the key
            // (3, 7).
            const auto key = std::minmax(a->serial, b->serial);
            Meeting& meeting = meetings[key];
            // Impulses add up over all points of the pair, while position and normal come from the
            // closest one: points with 2 and 3 give 5 along that single normal.
            meeting.impulse += point.getAppliedImpulse();
            if (point.getDistance() < meeting.distance) {
                // The sides are replaced together with the normal, since the normal only makes
                // sense for this order of a and b.
                meeting.a = a;
                meeting.b = b;
                meeting.distance = point.getDistance();
                meeting.point =
                    FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
                meeting.normalOnB = FromBullet(point.m_normalWorldOnB);
            }
        }
    }

    struct Event {
        bool trigger = false;
        Handle<Collider> a;
        Handle<Collider> b;
        Vector3 point{0.0f};
        Vector3 normalOnB{0.0f};
        float impulse = 0.0f;
    };
    std::vector<Event> events;
    std::set<std::pair<std::uint64_t, std::uint64_t>> touchingNow;
    for (const auto& [key, meeting] : meetings) {
        const bool trigger = meeting.a->trigger || meeting.b->trigger;
        const bool wasTouching = touching.contains(key);
        // A new solid pair 0.004 apart counts as touching and one 0.006 apart does not, though a
        // pair already touching stays so at 0.006. With a trigger, the shapes must meet or overlap
        // first.
        if (!wasTouching && meeting.distance > (trigger ? 0.0f : kContactSlop)) {
            continue;
        }
        touchingNow.insert(key);
        if (!wasTouching) {
            events.push_back({trigger, meeting.a->handle, meeting.b->handle, meeting.point,
                              meeting.normalOnB, meeting.impulse});
        }
    }
    // Replaced before any hook runs. A pair without contact points drops out here, so meeting
    // again later reports a new event.
    touching = std::move(touchingNow);

    // The hooks run on this snapshot; each may destroy, move or switch off anything, so every
    // side is looked up again before it is told.
    auto live = [&state](const Handle<Collider>& handle) -> Collider* {
        Collider* collider = handle.Get();
        // A collider that still exists may have left the world through an earlier hook, so it must
        // also have an entry in the state.
        return collider != nullptr && state.Find(*collider) != nullptr ? collider : nullptr;
    };
    for (const Event& event : events) {
        if (event.trigger) {
            if (Collider* a = live(event.a); a != nullptr) {
                if (Collider* b = live(event.b)) {
                    scene.SendTriggerEnter(a->Owner(), *b);
                }
            }
            // Both sides are looked up again, as the first hook may have removed either one.
            if (Collider* b = live(event.b); b != nullptr) {
                if (Collider* a = live(event.a)) {
                    scene.SendTriggerEnter(b->Owner(), *a);
                }
            }
            continue;
        }
        if (Collider* a = live(event.a); a != nullptr) {
            if (Collider* b = live(event.b)) {
                scene.SendCollisionEnter(
                    a->Owner(),
                    Collision{Handle<GameObject>(b->Owner()), event.point, event.normalOnB,
                              Handle<Collider>(b), event.normalOnB * event.impulse});
            }
        }
        if (Collider* b = live(event.b); b != nullptr) {
            if (Collider* a = live(event.a)) {
                // The normal and impulse are negated for b, so that they point from a towards it.
                scene.SendCollisionEnter(
                    b->Owner(),
                    Collision{Handle<GameObject>(a->Owner()), event.point, -event.normalOnB,
                              Handle<Collider>(a), -event.normalOnB * event.impulse});
            }
        }
    }
}

}  // namespace aisle
