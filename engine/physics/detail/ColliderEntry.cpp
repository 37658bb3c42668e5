/*
 * Keeps one collider's Bullet object in line with its transform and box. Transform moves and other
 * changes queue the entry once; the step's sync then asks Placed whether anything differs, and
 * Place rebuilds what does.
 */
#include "engine/physics/detail/ColliderEntry.h"

#include "engine/core/Transform.h"

namespace engine::detail {

ColliderEntry::ColliderEntry(std::uint64_t id, Collider& collider, std::vector<ColliderEntry*>& changed)
    : id(id), collider(collider), changed(changed) {
    // CollisionScene gets from a Bullet object back to its entry through this pointer.
    object.setUserPointer(this);
    collider.GetTransform().AddWatcher(*this);
    MarkChanged(true);
}

ColliderEntry::~ColliderEntry() {
    if (Collider* c = collider.Get()) c->GetTransform().RemoveWatcher(*this);
    // The list holds raw pointers, so a queued entry has to leave it before its memory goes.
    if (queued) std::erase(changed, this);
}

void ColliderEntry::MarkChanged(bool newBody) {
    // Set ahead of the early return, so that an entry already queued for a plain move still gets
    // its body search.
    lookForBody = lookForBody || newBody;
    if (queued) return;
    queued = true;
    changed.push_back(this);
}

bool ColliderEntry::Placed(const Collider& c) const {
    return transformVersion == c.GetTransform().Version() && center == c.BoxCenter() && size == c.BoxSize();
}

void ColliderEntry::Place(const Collider& c) {
    const Transform& t = c.GetTransform();
    transformVersion = t.Version();
    center = c.BoxCenter();
    size = c.BoxSize();
    // A mirrored scale must not give negative extents: size 2 at scale -3 gives 3, and 3.005 with
    // the skin.
    glm::vec3 half = glm::abs(size * t.LossyScale()) * 0.5f + skin;
    if (!shape || half != halfExtents) {
        halfExtents = half;
        auto next = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
        // No margin: the default one would round the corners of every box it is used with.
        next->setMargin(0);
        // The object takes the new shape before the assignment below frees the old one.
        object.setCollisionShape(next.get());
        shape = std::move(next);
    }
    glm::vec3 p = t.TransformPoint(center);
    glm::quat q = t.Rotation();
    object.setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z)));
}

bool ColliderEntry::MayPair(const ColliderEntry& other) const {
    const Rigidbody* mine = body.Get();
    const Rigidbody* theirs = other.body.Get();
    if (mine && mine == theirs) return false;
    if (isTrigger || other.isTrigger) return mine || theirs;
    return isDynamic || other.isDynamic;
}

}  // namespace engine::detail
