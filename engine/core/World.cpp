/*
 * Creates, finds, starts and removes a world's objects and keeps its lists of components. Adopt
 * gives an object its slot, which is its index in `objects`, and Enlist and Unlist do the
 * bookkeeping for single components. Destroy only marks and queues slots; RemovePending later runs
 * the handlers, frees the memory and closes the gaps. Until then freed places stay null so that
 * slots and list positions hold, which is why the lookups test for null.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Assert.h"
#include "engine/core/DestroyWatcher.h"
#include "engine/core/DispatchScope.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// The moment each per-frame list serves, in the order of World::HandlerLists.
constexpr std::array<std::uint8_t, 3> listHooks{Component::UpdateHook, Component::LateUpdateHook,
                                                Component::FixedUpdateHook};

}  // namespace

Object& World::CreateObject(std::string name, Transform* parent) {
    return CreateObject(std::move(name), parent, std::make_unique<Transform>());
}

Object& World::CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    std::unique_ptr<Object> object(new Object(*this, std::move(name), std::move(transform)));
    return Adopt(std::move(object), parent);
}

Object& World::Adopt(std::unique_ptr<Object> object, Transform* parent) {
    Object& o = *object;
    o.slot = objects.size();
    objects.push_back(std::move(object));
    Transform& t = *o.transform;
    Enlist(t);
    t.awoken = true;
    t.live = true;
    t.started = true;
    if (parent) t.SetParent(parent, false);
    o.RefreshActiveInHierarchy(parent ? parent->Owner().ActiveInHierarchy() : true);
    return o;
}

void World::Destroy(Object& object, double delaySeconds) {
    ENGINE_ASSERT(mainThread.IsCurrent(), offMainThread);
    if (delaySeconds > 0) {
        // A Ref, since the object may be gone when the call comes due: delay 2.5 at time 10 runs
        // at 12.5.
        Ref<Object> target(object);
        scheduler.Invoke(object, "Destroy", time.time + delaySeconds, [this, target] {
            if (target) Destroy(*target);
        });
        return;
    }
    MarkDestroy(object);
}

// The flag goes up before watchers and children are visited, so a second call returns at once and
// watchers hear of each object once, parents ahead of the children marked through them.
void World::MarkDestroy(Object& object) {
    if (object.destroyPending) return;
    object.destroyPending = true;
    pendingSlots.push(object.slot);
    for (DestroyWatcher* watcher : destroyWatchers) watcher->ObjectDestroyed(object);
    for (Transform* child : object.transform->Children()) MarkDestroy(child->Owner());
}

void World::Destroy(Component& component) {
    ENGINE_ASSERT(mainThread.IsCurrent(), offMainThread);
    if (&component == component.owner->transform) {
        Destroy(*component.owner);
        return;
    }
    component.destroyPending = true;
    component.owner->hasPendingComponents = true;
    pendingSlots.push(component.owner->slot);
    for (DestroyWatcher* watcher : destroyWatchers) watcher->ComponentDestroyed(component);
}

void World::RemoveDestroyWatcher(DestroyWatcher& watcher) {
    std::erase(destroyWatchers, &watcher);
}

void World::DestroyImmediate(Object& object) {
    ENGINE_ASSERT(mainThread.IsCurrent(), offMainThread);
    ENGINE_ASSERT(!DispatchingWithin(object),
                  "World: DestroyImmediate of an object whose handler is running; use Destroy");
    MarkDestroy(object);
    Remove(object);
}

// Only the root is flagged, as ClearScene tests roots alone; calling this for a child therefore
// keeps the whole tree it belongs to.
void World::DontDestroyOnLoad(Object& object) {
    object.transform->Root().Owner().survivesSceneLoad = true;
}

bool World::DispatchingWithin(const Object& object) const {
    if (!dispatching) return false;
    for (const Transform* t = dispatching->owner->transform; t; t = t->Parent())
        if (&t->Owner() == &object) return true;
    return false;
}

void World::ClearScene() {
    ENGINE_ASSERT(mainThread.IsCurrent(), offMainThread);
    for (auto& o : objects)
        if (o && !o->transform->Parent() && !o->survivesSceneLoad) MarkDestroy(*o);
    RemovePending();
}

Object* World::Find(std::string_view name) const {
    // For "A/B/C" `first` is "A" and the transform search gets "B/C"; without a slash `first` is
    // the whole name. If the path fails under one "A", the next active "A" is tried.
    auto slash = name.find('/');
    std::string_view first = name.substr(0, slash);
    for (auto& o : objects) {
        if (!o || o->destroyPending || !o->activeInHierarchy || o->name != first) continue;
        if (slash == std::string_view::npos) return o.get();
        if (Transform* t = o->transform->Find(name.substr(slash + 1)); t && t->Owner().activeInHierarchy)
            return &t->Owner();
    }
    return nullptr;
}

Object* World::FindWithTag(std::string_view tag) const {
    for (auto& o : objects)
        if (o && !o->destroyPending && o->activeInHierarchy && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<Object*> World::FindObjectsWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (auto& o : objects)
        if (o && !o->destroyPending && o->activeInHierarchy && o->tag == tag) out.push_back(o.get());
    return out;
}

std::vector<Object*> World::Objects() const {
    std::vector<Object*> out;
    for (auto& o : objects)
        if (o && !o->destroyPending) out.push_back(o.get());
    return out;
}

std::vector<Object*> World::RootObjects() const {
    std::vector<Object*> out;
    for (auto& o : objects)
        if (o && !o->destroyPending && !o->transform->Parent()) out.push_back(o.get());
    return out;
}

std::array<std::vector<Component*>*, 3> World::HandlerLists() {
    return {&updateList, &lateUpdateList, &fixedUpdateList};
}

// Stores the component's position in each list it joins, so that Unlist needs no search. `hooks`
// must stay the same until then, since Unlist picks the lists by the same bits.
void World::Enlist(Component& c) {
    ComponentKind& kind = types.KindOf(c);
    c.kind = &kind;
    c.kindSlot = static_cast<std::uint32_t>(kind.members.size());
    kind.members.push_back(&c);
    c.serial = componentSerial++;
    auto lists = HandlerLists();
    for (std::size_t i = 0; i < lists.size(); ++i)
        if (c.hooks & listHooks[i]) {
            c.handlerSlots[i] = static_cast<std::uint32_t>(lists[i]->size());
            lists[i]->push_back(&c);
        }
}

// The last member takes the freed place: removing A from A, B, C leaves C, B, with C's kindSlot
// now 0. Member order is therefore not creation order, and Live has to sort. The per-frame lists
// get a null instead, which keeps every other position as it was.
void World::Unlist(Component& c) {
    auto& members = c.kind->members;
    Component* last = members.back();
    members[c.kindSlot] = last;
    last->kindSlot = c.kindSlot;
    members.pop_back();
    auto lists = HandlerLists();
    for (std::size_t i = 0; i < lists.size(); ++i)
        if (c.hooks & listHooks[i]) {
            (*lists[i])[c.handlerSlots[i]] = nullptr;
            listsHaveHoles = true;
        }
}

void World::CompactLists() {
    auto lists = HandlerLists();
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // Closing the gaps shifts later components, so their handlerSlots are rewritten; otherwise
        // the next Unlist would null another component's place.
        std::erase(*lists[i], nullptr);
        for (std::size_t j = 0; j < lists[i]->size(); ++j)
            (*lists[i])[j]->handlerSlots[i] = static_cast<std::uint32_t>(j);
    }
    listsHaveHoles = false;
}

// Caches the answer per lookup id. Each call asks the undecided kinds again, then looks only at
// kinds made since the last call: with kindCount 3 and 5 kinds, those at 3 and 4. The returned
// reference does not outlast a call with a larger id, which may resize `coverage`.
const std::vector<ComponentKind*>& World::KindsThatAre(std::size_t id) const {
    if (id >= coverage.size()) coverage.resize(id + 1);
    Coverage& entry = coverage[id];
    // A kind decides from one of its components; one that has none yet is asked again later.
    auto consider = [&](ComponentKind* kind) {
        if (!kind->Decided(id)) {
            if (kind->Members().empty()) return false;
            kind->Decide(*kind->Members().front(), id);
        }
        if (kind->Is(id)) entry.kinds.push_back(kind);
        return true;
    };
    std::erase_if(entry.undecided, consider);
    const std::vector<ComponentKind*>& kinds = types.Kinds();
    for (; entry.kindCount < kinds.size(); ++entry.kindCount)
        if (!consider(kinds[entry.kindCount])) entry.undecided.push_back(kinds[entry.kindCount]);
    return entry.kinds;
}

std::vector<Component*> World::Live(std::size_t id, bool includeInactive) const {
    std::vector<Component*> out;
    for (ComponentKind* kind : KindsThatAre(id))
        for (Component* c : kind->Members()) {
            ++lookupVisits;
            const Object& o = *c->owner;
            if (!c->destroyPending && !o.destroyPending && (includeInactive || o.activeInHierarchy))
                out.push_back(c);
        }
    std::sort(out.begin(), out.end(), [](const Component* a, const Component* b) {
        return a->owner != b->owner ? a->owner->slot < b->owner->slot : a->serial < b->serial;
    });
    return out;
}

void World::QueueStart(Component& c) {
    startQueue.emplace_back(c);
}

void World::RunStart() {
    // Components that go live while this runs start in the same pass.
    for (std::size_t i = 0; i < startQueue.size(); ++i) {
        // The pointer is null once the component is gone, and `started` keeps one queued twice
        // from starting twice.
        Component* c = startQueue[i].Get();
        if (c && c->live && !c->started && !c->destroyPending) {
            c->started = true;
            DispatchScope running(dispatching, *c);
            c->Start();
        }
    }
    startQueue.clear();
}

void World::DeliverMessages() {
    for (NativeMessage& m : messages.Drain()) {
        // Looked up message by message, because the handler of an earlier message may create or
        // destroy this one's target.
        Object* target = Find(m.objectName);
        if (!target) {
            Log::Error("Message {} for '{}' dropped: no active object of that name", m.method, m.objectName);
            continue;
        }
        if (!types.Deliver(*target, m.method, m.text))
            Log::Error("Message {} for '{}' dropped: no component receives it", m.method, m.objectName);
    }
}

// Runs the teardown but frees nothing; the caller still has to Unlist and release the component.
// The scheduler is cleared last so that routines and calls begun by these handlers are stopped as
// well.
void World::RemoveComponent(Component& c) {
    c.GoDormant();
    if (c.awoken) c.OnDestroy();
    scheduler.StopRoutines(c);
    scheduler.CancelInvoke(c);
}

void World::Remove(Object& object) {
    // Disabled and destroyed handlers run for the whole subtree before any of it goes.
    std::vector<Object*> subtree;
    std::vector<Transform*> stack{object.transform};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        subtree.push_back(&t->Owner());
        for (Transform* child : t->Children()) stack.push_back(child);
    }
    for (Object* o : subtree) {
        scheduler.StopRoutinesOf(*o);
        for (std::size_t j = 0; j < o->components.size(); ++j) RemoveComponent(*o->components[j]);
        o->activeInHierarchy = false;
    }
    // Only the top of the subtree has a parent that stays, and that parent must not keep a pointer
    // to a freed transform.
    if (Transform* parent = object.transform->Parent()) std::erase(parent->children, object.transform);
    object.transform->parent = nullptr;
    // Freed in creation order, as the world holds them.
    std::sort(subtree.begin(), subtree.end(),
              [](const Object* a, const Object* b) { return a->slot < b->slot; });
    for (Object* o : subtree) {
        // Unlist reads the component's kind and slots, so it comes before the object is freed; the
        // reset place stays null, keeping the other slots valid.
        for (auto& c : o->components) Unlist(*c);
        objects[o->slot].reset();
    }
    objectsHaveHoles = true;
}

void World::RemovePending() {
    // Objects in the order of the list, as a scan of it would meet them: what handlers destroy further
    // down goes in the same pass, what they destroy above it in the next.
    while (!pendingSlots.empty()) {
        std::vector<std::size_t> nextPass;
        std::size_t cursor = 0;
        while (!pendingSlots.empty()) {
            std::size_t i = pendingSlots.top();
            pendingSlots.pop();
            // A slot behind the cursor waits for the next pass. With 2, 2, 5 queued, the first 2
            // moves the cursor to 3, the second 2 is put off, 5 follows, and the next pass finds
            // nothing left to do at 2.
            if (i < cursor) {
                nextPass.push_back(i);
                continue;
            }
            cursor = i + 1;
            Object* o = objects[i].get();
            if (!o) continue;
            // Only the topmost pending object is removed here; Remove takes its descendants along.
            if (o->destroyPending &&
                !(o->transform->Parent() && o->transform->Parent()->Owner().destroyPending)) {
                Remove(*o);
                continue;
            }
            if (!o->hasPendingComponents) continue;
            // Cleared before the handlers run, so that a Destroy from one of them raises it again
            // for the next pass.
            o->hasPendingComponents = false;
            auto& list = o->components;
            // Components destroyed by these handlers further down the list go in this pass too.
            std::vector<const Component*> removed;
            for (std::size_t j = 0; j < list.size(); ++j)
                if (list[j]->destroyPending &&
                    std::find(removed.begin(), removed.end(), list[j].get()) == removed.end()) {
                    removed.push_back(list[j].get());
                    RemoveComponent(*list[j]);
                }
            // Erases just those whose teardown ran. A component marked by a handler after the loop
            // had passed it queued the slot again and gets its teardown next pass.
            std::erase_if(list, [&](auto& c) {
                if (std::find(removed.begin(), removed.end(), c.get()) == removed.end()) return false;
                Unlist(*c);
                return true;
            });
        }
        for (std::size_t i : nextPass) pendingSlots.push(i);
    }
    if (objectsHaveHoles) {
        // Only now is the queue empty; closing holes earlier would make queued slots point at
        // other objects.
        std::erase(objects, nullptr);
        for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->slot = i;
        objectsHaveHoles = false;
    }
    if (listsHaveHoles) CompactLists();
}

}  // namespace engine
