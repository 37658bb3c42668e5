/*
 * Uses Bullet purely as a detector: entries join with a filter group that depends on having a
 * body, and Detect turns contact manifolds into touching pairs. An entry must be placed before
 * Insert or Move, as both compute the bounding box from its current shape and transform.
 */
#include "engine/physics/detail/CollisionScene.h"

namespace engine::detail {

namespace {

glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

const ColliderEntry& EntryOf(const btCollisionObject* object) {
    return *static_cast<const ColliderEntry*>(object->getUserPointer());
}

}  // namespace

CollisionScene::CollisionScene()
    : dispatcher(&configuration), world(&dispatcher, &broadphase, &configuration) {
    // With a callback set, Bullet skips its own group and mask test and leaves the decision to the
    // filter.
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.setForceUpdateAllAabbs(false);
}

void CollisionScene::Insert(ColliderEntry& entry) {
    // A kinematic body's collider is not static here, so it can still meet static triggers.
    bool isStatic = !entry.body;
    entry.object.setCollisionFlags(isStatic ? btCollisionObject::CF_STATIC_OBJECT : 0);
    int group = isStatic ? btBroadphaseProxy::StaticFilter : btBroadphaseProxy::DefaultFilter;
    int mask = isStatic ? btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter
                        : btBroadphaseProxy::AllFilter;
    world.addCollisionObject(&entry.object, group, mask);
    // Adding leaves out the contact threshold that every later bounding-box update adds.
    world.updateSingleAabb(&entry.object);
    entry.inScene = true;
}

void CollisionScene::Erase(ColliderEntry& entry) {
    // Bullet also drops the object's cached pairs, so the filter is asked afresh after the next
    // Insert.
    world.removeCollisionObject(&entry.object);
    entry.inScene = false;
}

void CollisionScene::Move(ColliderEntry& entry) {
    world.updateSingleAabb(&entry.object);
}

void CollisionScene::Detect(std::vector<TouchingPair>& out) {
    // Needs current bounding boxes, which Insert and Move have kept up to date.
    broadphase.calculateOverlappingPairs(&dispatcher);
    dispatcher.dispatchAllCollisionPairs(broadphase.getOverlappingPairCache(), world.getDispatchInfo(),
                                         &dispatcher);
    constexpr float skin = ColliderEntry::skin;
    for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        // A manifold can exist without points while the bounding boxes overlap.
        if (manifold.getNumContacts() == 0) continue;
        const ColliderEntry& e0 = EntryOf(manifold.getBody0());
        const ColliderEntry& e1 = EntryOf(manifold.getBody1());
        // Puts the collider that joined earlier first, whichever order Bullet chose, so that a
        // pair has the same key in every step.
        bool swapped = e1.id < e0.id;
        const ColliderEntry& a = swapped ? e1 : e0;
        const ColliderEntry& b = swapped ? e0 : e1;
        TouchingPair pair;
        pair.a = a.id;
        pair.b = b.id;
        pair.kind = a.isTrigger || b.isTrigger ? TouchingPair::Kind::Trigger : TouchingPair::Kind::Contact;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // Distances are between grown boxes, so a negative one means a real gap below 0.01.
            if (point.getDistance() >= 0) continue;
            // Bullet's normal points from body 1 toward body 0; the points lie on the grown boxes.
            glm::vec3 normal = glm::normalize(ToGlm(point.m_normalWorldOnB));
            glm::vec3 on0 = ToGlm(point.getPositionWorldOnA()) + normal * skin;
            glm::vec3 on1 = ToGlm(point.getPositionWorldOnB()) - normal * skin;
            // A real gap of 0.006 reads as -0.004 between the grown boxes and becomes 0.006 again
            // here.
            float separation = point.getDistance() + 2 * skin;
            glm::vec3 towardA = swapped ? -normal : normal;
            // Each side gets the point on the other's surface. When swapped, a is body 1, so its
            // points lie on body 0 and its way out is the negated normal.
            pair.contactsOfA.push_back({swapped ? on0 : on1, towardA, separation});
            pair.contactsOfB.push_back({swapped ? on1 : on0, -towardA, separation});
        }
        if (pair.contactsOfA.empty()) continue;
        pair.colliderA = a.collider;
        pair.colliderB = b.collider;
        pair.bodyA = a.body;
        pair.bodyB = b.body;
        pair.dynamicA = a.isDynamic;
        pair.dynamicB = b.isDynamic;
        out.push_back(std::move(pair));
    }
}

}  // namespace engine::detail
