#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/physics/detail/ColliderEntry.h"

namespace engine::detail {

/// Keeps pairs that could never report out of the narrowphase: static with static, colliders of one
/// body, solid pairs without a dynamic side, trigger pairs without a body. Bullet asks only when two
/// boxes start to overlap, so a collider whose kind changes is put into the scene again.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        return Entry(p0).MayPair(Entry(p1));
    }

    static const ColliderEntry& Entry(const btBroadphaseProxy* proxy) {
        return *static_cast<const ColliderEntry*>(
            static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
    }
};

}  // namespace engine::detail
