#include "platform/physics/PhysicsState.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace aisle {
namespace {

// What a collision object stands for, for pair filtering.
struct Traits {
    bool trigger = false;
    bool moving = false;  // a body, a body's trigger, or a character
    bool dynamic = false;
    const void* body = nullptr;
};

Traits TraitsOf(const btCollisionObject& object) {
    Traits traits;
    if (object.getUserIndex() == kColliderTag) {
        const auto& entry = *static_cast<const ColliderEntry*>(object.getUserPointer());
        traits.trigger = entry.trigger;
        traits.moving = entry.kind != ColliderEntry::Kind::Static;
        traits.body = entry.follows;
    } else if (object.getUserIndex() == kBodyTag) {
        const auto& entry = *static_cast<const BodyEntry*>(object.getUserPointer());
        traits.moving = true;
        traits.dynamic = !entry.kinematic;
        traits.body = entry.rigidbody;
    }
    return traits;
}

bool IsDescendantOrSelf(const GameObject& object, const GameObject* root) {
    return root != nullptr && (&object == root || object.IsDescendantOf(*root));
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                         btBroadphaseProxy* proxy1) const {
    if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0 ||
        (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0) {
        return false;
    }
    const Traits a = TraitsOf(*static_cast<btCollisionObject*>(proxy0->m_clientObject));
    const Traits b = TraitsOf(*static_cast<btCollisionObject*>(proxy1->m_clientObject));
    if (a.body != nullptr && a.body == b.body) {
        return false;
    }
    return a.dynamic || b.dynamic || ((a.trigger || b.trigger) && (a.moving || b.moving));
}

// Bullet's pools of contact manifolds and pair algorithms are filled in at once, 4096 of each
// by default: 4.4 MB of a windowed run's memory. The store touches a few dozen pairs at a time
// (standing objects never meet in the narrow phase), and past a pool's end Bullet takes each
// further one from the heap, so a busier store works the same.
btDefaultCollisionConstructionInfo PhysicsState::PoolSizes() {
    constexpr int kPooled = 256;
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooled;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooled;
    return info;
}

PhysicsState::PhysicsState() {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // Bullet would otherwise work out the bounding box of every object each step, standing
    // shelves and products too; the world updates the box of each object it moves instead.
    world.setForceUpdateAllAabbs(false);
    layerMasks.fill(0xffffffffu);
}

ColliderEntry* PhysicsState::Find(const Collider& collider) const {
    auto it = colliders.find(&collider);
    return it == colliders.end() ? nullptr : it->second.get();
}

BodyEntry* PhysicsState::Find(const Rigidbody& rigidbody) const {
    auto it = bodies.find(&rigidbody);
    return it == bodies.end() ? nullptr : it->second.get();
}

ColliderEntry* EntryAt(const btCollisionObject& object, int index) {
    if (object.getUserIndex() == kColliderTag) {
        return static_cast<ColliderEntry*>(object.getUserPointer());
    }
    if (object.getUserIndex() == kBodyTag) {
        const auto& body = *static_cast<const BodyEntry*>(object.getUserPointer());
        if (index >= 0 && static_cast<std::size_t>(index) < body.parts.size()) {
            return body.parts[static_cast<std::size_t>(index)];
        }
        if (body.parts.size() == 1) {
            return body.parts.front();
        }
    }
    return nullptr;
}

void EntriesOf(const btCollisionObject& object, std::vector<ColliderEntry*>& out) {
    out.clear();
    if (object.getUserIndex() == kColliderTag) {
        out.push_back(static_cast<ColliderEntry*>(object.getUserPointer()));
    } else if (object.getUserIndex() == kBodyTag) {
        const auto& body = *static_cast<const BodyEntry*>(object.getUserPointer());
        out = body.parts;
    }
}

Rigidbody* RigidbodyOf(const ColliderEntry& entry) {
    if (entry.kind == ColliderEntry::Kind::Part) {
        return entry.body->rigidbody;
    }
    return const_cast<Rigidbody*>(entry.follows);
}

bool HitsTriggers(const QueryFilter& filter, bool global) {
    switch (filter.triggers) {
        case TriggerQuery::Ignore:
            return false;
        case TriggerQuery::Collide:
            return true;
        case TriggerQuery::UseGlobal:
            break;
    }
    return global;
}

bool Passes(const ColliderEntry& entry, const QueryFilter& filter, bool hitTriggers) {
    const GameObject& owner = entry.collider->Owner();
    if ((filter.layerMask & (1u << owner.Layer())) == 0) {
        return false;
    }
    if (entry.trigger && !hitTriggers) {
        return false;
    }
    return !IsDescendantOrSelf(owner, filter.ignore);
}

}  // namespace aisle
