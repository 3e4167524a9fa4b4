#include "platform/physics/DynamicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

namespace aisle {

// Objects that are not rigid bodies (static colliders, triggers riding a body, character
// capsules) only move when the physics world syncs them, and it updates their boxes then.
void DynamicsWorld::updateAabbs() {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (m_forceUpdateAllAabbs || body->isActive()) {
            updateSingleAabb(body);
        }
    }
}

void DynamicsWorld::saveKinematicState(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject()) {
            body->saveKinematicState(timeStep);
        }
    }
}

// As Bullet's own (with its static-island optimisation), over the rigid bodies alone. Objects
// that never join an island keep the island tag and companion id they were made with (-1, -1),
// which is what Bullet's pass would give them every step; the solver treats both alike.
void DynamicsWorld::calculateSimulationIslands() {
    btSimulationIslandManager& islands = *getSimulationIslandManager();
    int index = 0;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (!body->isStaticOrKinematicObject()) {
            body->setIslandTag(index++);
        }
        body->setCompanionId(-1);
        body->setHitFraction(btScalar(1.0));
    }
    islands.initUnionFind(index);
    islands.findUnions(getDispatcher(), this);
    btUnionFind& unions = islands.getUnionFind();

    auto uniteMoving = [&unions](const btCollisionObject* a, const btCollisionObject* b) {
        if (a != nullptr && b != nullptr && !a->isStaticOrKinematicObject() &&
            !b->isStaticOrKinematicObject()) {
            unions.unite(a->getIslandTag(), b->getIslandTag());
        }
    };
    for (int i = 0; i < m_predictiveManifolds.size(); ++i) {
        uniteMoving(m_predictiveManifolds[i]->getBody0(), m_predictiveManifolds[i]->getBody1());
    }
    for (int i = 0; i < m_constraints.size(); ++i) {
        if (m_constraints[i]->isEnabled()) {
            uniteMoving(&m_constraints[i]->getRigidBodyA(), &m_constraints[i]->getRigidBodyB());
        }
    }

    index = 0;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (!body->isStaticOrKinematicObject()) {
            body->setIslandTag(unions.find(index));
            // Island building finds the body by its place in the world's object array.
            unions.getElement(index).m_sz = body->getWorldArrayIndex();
            body->setCompanionId(-1);
            ++index;
        } else {
            body->setIslandTag(-1);
            body->setCompanionId(-2);
        }
    }
}

}  // namespace aisle
