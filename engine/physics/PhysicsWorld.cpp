#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/DestroyWatcher.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ColliderEntry.h"
#include "engine/physics/detail/CollisionScene.h"
#include "engine/physics/detail/Depenetration.h"
#include "engine/physics/detail/ReportList.h"
#include "engine/physics/detail/TakesPart.h"
#include "engine/physics/detail/TouchingPair.h"

namespace engine {

using detail::ColliderEntry;
using detail::PhysicsReport;
using detail::ReportList;
using detail::TouchingPair;

namespace {

// Overlaps shallower than this are float noise of a body left exactly on a surface.
constexpr float kPenetrationTolerance = 1e-5f;

}  // namespace

struct PhysicsWorld::State final : DestroyWatcher {
    explicit State(World& world) : world(world) { world.AddDestroyWatcher(*this); }
    ~State() { world.RemoveDestroyWatcher(*this); }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    World& world;
    /// Ordered by id, which is the order colliders joined.
    std::vector<std::unique_ptr<ColliderEntry>> entries;
    /// Entries whose collider, transform or body changed since the last step, in no order.
    std::vector<ColliderEntry*> changed;
    /// The bodies taking part, with the kind the last step saw.
    std::vector<std::pair<Ref<Rigidbody>, bool>> bodies;
    // Declared after the entries it points at, so that it goes first.
    detail::CollisionScene scene;
    detail::Depenetration depenetration;
    /// The pairs of the last step, ordered by key; `current` is scratch space of a step.
    std::vector<TouchingPair> previous;
    std::vector<TouchingPair> current;
    std::uint64_t nextId = 1;
    PhysicsWorld::Counts counts;

    ColliderEntry* Find(std::uint64_t id);
    /// Marks the collider's entry, once it has one.
    void ColliderChanged(const Collider& collider);
    /// Marks the entries of the colliders that belong, or may now belong, to the body.
    void BodyChanged(const Rigidbody& body);
    /// A destroyed collider or body stops taking part at once: its entries are synced at the next
    /// step, which takes them out of the collision library.
    void ObjectDestroyed(Object& object) override;
    void ComponentDestroyed(Component& component) override;
    /// Orders the entries that need a sync: those marked since the last step and those of bodies
    /// whose kind changed.
    void CollectChanged();
    void Sync(ColliderEntry& entry);
    void Depenetrate();
    ReportList Compare() const;
};

ColliderEntry* PhysicsWorld::State::Find(std::uint64_t id) {
    auto it = std::lower_bound(entries.begin(), entries.end(), id,
                               [](const auto& entry, std::uint64_t key) { return entry->id < key; });
    return it == entries.end() || (*it)->id != id ? nullptr : it->get();
}

void PhysicsWorld::State::ColliderChanged(const Collider& collider) {
    if (ColliderEntry* entry = Find(collider.physicsId)) entry->MarkChanged();
}

void PhysicsWorld::State::BodyChanged(const Rigidbody& body) {
    std::vector<const Transform*> stack{&body.GetTransform()};
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        for (Collider* c : t->Owner().GetComponents<Collider>())
            if (ColliderEntry* entry = Find(c->physicsId)) entry->MarkChanged(true);
        for (const Transform* child : t->Children()) stack.push_back(child);
    }
}

void PhysicsWorld::State::ObjectDestroyed(Object& object) {
    // The bodies need no look: every collider that may belong to one is on this object or below
    // it, and destroyed with it.
    for (Collider* c : object.GetComponents<Collider>()) ColliderChanged(*c);
}

void PhysicsWorld::State::ComponentDestroyed(Component& component) {
    if (auto* collider = dynamic_cast<Collider*>(&component))
        ColliderChanged(*collider);
    else if (auto* body = dynamic_cast<Rigidbody*>(&component))
        BodyChanged(*body);
}

void PhysicsWorld::State::CollectChanged() {
    for (auto& [body, kinematic] : bodies)
        if (Rigidbody* b = body.Get(); b && b->isKinematic != kinematic) {
            kinematic = b->isKinematic;
            BodyChanged(*b);
        }
    // In the order the colliders joined, so that the collision library sees the same changes in
    // the same order as when every entry was looked at.
    std::sort(changed.begin(), changed.end(),
              [](const ColliderEntry* x, const ColliderEntry* y) { return x->id < y->id; });
}

void PhysicsWorld::State::Sync(ColliderEntry& entry) {
    ++counts.synced;
    Collider* c = entry.collider.Get();
    if (!c || !detail::TakesPart(*c)) {
        if (entry.inScene) scene.Erase(entry);
        return;
    }
    bool placed = entry.Placed(*c);
    Rigidbody* body = entry.body.Get();
    if (entry.lookForBody || (body && !detail::TakesPart(*body))) {
        body = c->AttachedRigidbody();
        ++counts.bodyLookups;
        entry.lookForBody = false;
    }
    bool dynamic = body && !body->isKinematic;
    bool regroup = !entry.inScene || body != entry.body.Get() || c->isTrigger != entry.isTrigger ||
                   dynamic != entry.isDynamic;
    if (!placed) entry.Place(*c);
    if (regroup) {
        // Group and pair filter depend on the kind; Bullet only applies them when an object joins.
        if (entry.inScene) scene.Erase(entry);
        entry.body = body;
        entry.isTrigger = c->isTrigger;
        entry.isDynamic = dynamic;
        scene.Insert(entry);
    } else if (!placed) {
        scene.Move(entry);
    }
}

void PhysicsWorld::State::Depenetrate() {
    for (const TouchingPair& p : current) {
        if (p.kind != TouchingPair::Kind::Contact || !(p.dynamicA || p.dynamicB)) continue;
        const ContactPoint* deepest = nullptr;
        for (const ContactPoint& point : p.contactsOfA)
            if (point.separation < -kPenetrationTolerance &&
                (!deepest || point.separation < deepest->separation))
                deepest = &point;
        if (!deepest) continue;
        // Two dynamic bodies share the way out.
        float share = p.dynamicA && p.dynamicB ? 0.5f : 1.0f;
        glm::vec3 outOfB = deepest->normal * (-deepest->separation * share);
        if (p.dynamicA) depenetration.Add(*p.bodyA, outOfB);
        if (p.dynamicB) depenetration.Add(*p.bodyB, -outOfB);
    }
    // The pushed colliders reach the broadphase with the next step's look for moves, which most
    // movers need anyway for the move their scripts make first.
    depenetration.Apply();
}

ReportList PhysicsWorld::State::Compare() const {
    std::vector<const TouchingPair*> exits, enters, stays;
    auto was = previous.begin();
    auto now = current.begin();
    while (was != previous.end() || now != current.end()) {
        if (now == current.end() || (was != previous.end() && TouchingPair::KeyLess(*was, *now))) {
            exits.push_back(&*was++);
        } else if (was == previous.end() || TouchingPair::KeyLess(*now, *was)) {
            enters.push_back(&*now++);
        } else {
            stays.push_back(&*now++);
            ++was;
        }
    }
    ReportList reports;
    for (const TouchingPair* p : exits) reports.Add(*p, PhysicsReport::Moment::Exit);
    for (const TouchingPair* p : enters) reports.Add(*p, PhysicsReport::Moment::Enter);
    for (const TouchingPair* p : stays) reports.Add(*p, PhysicsReport::Moment::Stay);
    return reports;
}

PhysicsWorld::PhysicsWorld(World& world) : state(std::make_unique<State>(world)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step() {
    State& s = *state;
    s.CollectChanged();
    // Syncing may move no transform, so the list stays as it is while it is walked.
    for (ColliderEntry* entry : s.changed) {
        entry->queued = false;
        s.Sync(*entry);
    }
    s.changed.clear();
    s.current.clear();
    s.scene.Detect(s.current);
    std::sort(s.current.begin(), s.current.end(), TouchingPair::KeyLess);
    s.Depenetrate();
    ReportList reports = s.Compare();
    // The new pairs are in place before any handler runs, for removals that happen meanwhile.
    std::swap(s.previous, s.current);
    reports.Deliver();
}

void PhysicsWorld::Add(Collider& collider) {
    collider.physicsId = state->nextId++;
    state->entries.push_back(std::make_unique<ColliderEntry>(collider.physicsId, collider, state->changed));
}

void PhysicsWorld::Remove(Collider& collider) {
    State& s = *state;
    std::uint64_t id = collider.physicsId;
    auto it = std::lower_bound(s.entries.begin(), s.entries.end(), id,
                               [](const auto& entry, std::uint64_t key) { return entry->id < key; });
    if (it == s.entries.end() || (*it)->id != id) return;
    if ((*it)->inScene) s.scene.Erase(**it);
    s.entries.erase(it);
    ReportList reports;
    for (const TouchingPair& p : s.previous)
        if (p.Involves(id)) reports.Add(p, PhysicsReport::Moment::Exit);
    std::erase_if(s.previous, [id](const TouchingPair& p) { return p.Involves(id); });
    reports.Deliver();
}

void PhysicsWorld::BodyEnabled(Rigidbody& body) {
    state->bodies.emplace_back(body, body.isKinematic);
    state->BodyChanged(body);
}

void PhysicsWorld::BodyDisabled(Rigidbody& body) {
    std::erase_if(state->bodies,
                  [&](const auto& entry) { return !entry.first || entry.first.Get() == &body; });
    // A destroyed body's colliders were marked when it was destroyed, and looked past it since.
    if (!body.DestroyPending() && !body.Owner().DestroyPending()) state->BodyChanged(body);
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    state->ColliderChanged(collider);
}

const PhysicsWorld::Counts& PhysicsWorld::GetCounts() const {
    return state->counts;
}

}  // namespace engine
