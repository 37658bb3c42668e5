#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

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

struct PhysicsWorld::State {
    /// Ordered by id, which is the order colliders joined.
    std::vector<std::unique_ptr<ColliderEntry>> entries;
    // Declared after the entries it points at, so that it goes first.
    detail::CollisionScene scene;
    detail::Depenetration depenetration;
    /// The pairs of the last step, ordered by key; `current` is scratch space of a step.
    std::vector<TouchingPair> previous;
    std::vector<TouchingPair> current;
    std::uint64_t nextId = 1;
    std::uint64_t bodyGeneration = 1;

    void Sync(ColliderEntry& entry);
    void Depenetrate();
    ReportList Compare() const;
};

void PhysicsWorld::State::Sync(ColliderEntry& entry) {
    Collider* c = entry.collider.Get();
    if (!c || !detail::TakesPart(*c)) {
        if (entry.inScene) scene.Erase(entry);
        return;
    }
    bool placed = entry.Placed(*c);
    Rigidbody* body = entry.body.Get();
    // A moved transform may have a new parent, hence a new body.
    if (!placed || entry.bodyGeneration != bodyGeneration || (body && !detail::TakesPart(*body))) {
        body = c->AttachedRigidbody();
        entry.bodyGeneration = bodyGeneration;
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

PhysicsWorld::PhysicsWorld(World&) : state(std::make_unique<State>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step() {
    State& s = *state;
    for (auto& entry : s.entries) s.Sync(*entry);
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
    state->entries.push_back(std::make_unique<ColliderEntry>(collider.physicsId, collider));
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

void PhysicsWorld::BodiesChanged() {
    ++state->bodyGeneration;
}

}  // namespace engine
