/*
 * Turns each touching pair into two mirrored reports and later plays them back as handler calls.
 * Add copies what a report needs out of the pair, so delivery reads the pair no more. Deliver
 * walks the list in order, offering a report first to the collider's own object and then to the
 * body's object when the two differ.
 */
#include "engine/physics/detail/ReportList.h"

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"

namespace engine::detail {

namespace {

void Call(Component& c, const PhysicsReport& r, const Collision& collision) {
    using Moment = PhysicsReport::Moment;
    if (r.trigger) {
        if (r.moment == Moment::Enter) c.OnTriggerEnter(*r.other);
        if (r.moment == Moment::Stay) c.OnTriggerStay(*r.other);
        if (r.moment == Moment::Exit) c.OnTriggerExit(*r.other);
    } else {
        if (r.moment == Moment::Enter) c.OnCollisionEnter(collision);
        if (r.moment == Moment::Stay) c.OnCollisionStay(collision);
        if (r.moment == Moment::Exit) c.OnCollisionExit(collision);
    }
}

void DeliverTo(const Ref<Object>& target, const PhysicsReport& r, const Collision& collision) {
    // Indices and fresh checks before each call: a handler may add components, deactivate or
    // destroy the receiver, or destroy either collider.
    for (std::size_t i = 0;; ++i) {
        Object* o = target.Get();
        // The component count is read afresh each turn, so the index stays in range when a handler
        // changes the list. An empty target ends here at once, which is how a report without a
        // separate body object passes through the second call.
        if (!o || o->DestroyPending() || !o->ActiveInHierarchy() || i >= o->Components().size()) return;
        if (!r.self || !r.other) return;
        Component& c = *o->Components()[i];
        // A component that has not started or is disabled is passed over, and the ones after it
        // still hear the report.
        if (c.Started() && c.IsActiveAndEnabled()) Call(c, r, collision);
    }
}

}  // namespace

void ReportList::Add(const TouchingPair& pair, PhysicsReport::Moment moment) {
    bool trigger = pair.kind == TouchingPair::Kind::Trigger;
    bool withContacts = !trigger && moment != PhysicsReport::Moment::Exit;
    reports.push_back({moment, trigger, pair.colliderA, pair.bodyA, pair.colliderB, pair.bodyB,
                       withContacts ? pair.contactsOfA : std::vector<ContactPoint>{}});
    reports.push_back({moment, trigger, pair.colliderB, pair.bodyB, pair.colliderA, pair.bodyA,
                       withContacts ? pair.contactsOfB : std::vector<ContactPoint>{}});
}

void ReportList::Deliver() const {
    for (const PhysicsReport& r : reports) {
        Collider* self = r.self.Get();
        if (!self || !r.other) continue;
        // Both receivers are held as refs before any handler runs, because the raw `self` and
        // `body` pointers may dangle once one has.
        Ref<Object> own(self->Owner());
        Rigidbody* body = r.selfBody.Get();
        // Left empty when collider and body share an object, so that its components do not hear
        // the report twice.
        Ref<Object> bodyObject =
            body && &body->Owner() != &self->Owner() ? Ref<Object>(body->Owner()) : Ref<Object>();
        Collision collision;
        // Trigger handlers take only the other collider, so their collision stays default.
        if (!r.trigger) collision = {r.other, r.otherBody, r.contacts};
        DeliverTo(own, r, collision);
        DeliverTo(bodyObject, r, collision);
    }
}

}  // namespace engine::detail
