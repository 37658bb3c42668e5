#include "engine/core/World.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "engine/core/Assert.h"
#include "engine/core/DispatchScope.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

Object& World::CreateObject(std::string name, Transform* parent) {
    return CreateObject(std::move(name), parent, std::make_unique<Transform>());
}

Object& World::CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    std::unique_ptr<Object> object(new Object(*this, std::move(name), std::move(transform)));
    return Adopt(std::move(object), parent);
}

Object& World::Adopt(std::unique_ptr<Object> object, Transform* parent) {
    Object& o = *object;
    objects.push_back(std::move(object));
    Transform& t = *o.transform;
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
        Ref<Object> target(object);
        scheduler.Invoke(object, "Destroy", time.time + delaySeconds, [this, target] {
            if (target) Destroy(*target);
        });
        return;
    }
    MarkDestroy(object);
}

void World::MarkDestroy(Object& object) {
    if (object.destroyPending) return;
    object.destroyPending = true;
    hasPendingRemovals = true;
    for (Transform* child : object.transform->Children()) MarkDestroy(child->Owner());
}

void World::Destroy(Component& component) {
    ENGINE_ASSERT(mainThread.IsCurrent(), offMainThread);
    if (&component == component.owner->transform) {
        Destroy(*component.owner);
        return;
    }
    component.destroyPending = true;
    hasPendingRemovals = true;
}

void World::DestroyImmediate(Object& object) {
    ENGINE_ASSERT(mainThread.IsCurrent(), offMainThread);
    ENGINE_ASSERT(!DispatchingWithin(object),
                  "World: DestroyImmediate of an object whose handler is running; use Destroy");
    MarkDestroy(object);
    Remove(object);
}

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

void World::Enlist(Component& c) {
    if (c.hooks & Component::UpdateHook) updateList.push_back(&c);
    if (c.hooks & Component::LateUpdateHook) lateUpdateList.push_back(&c);
    if (c.hooks & Component::FixedUpdateHook) fixedUpdateList.push_back(&c);
}

void World::QueueStart(Component& c) {
    startQueue.emplace_back(c);
}

void World::RunStart() {
    // Components that go live while this runs start in the same pass.
    for (std::size_t i = 0; i < startQueue.size(); ++i) {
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
        Object* target = Find(m.objectName);
        if (!target) {
            Log::Error("Message {} for '{}' dropped: no active object of that name", m.method, m.objectName);
            continue;
        }
        if (!types.Deliver(*target, m.method, m.text))
            Log::Error("Message {} for '{}' dropped: no component receives it", m.method, m.objectName);
    }
}

void World::RemoveComponent(Component& c) {
    c.GoDormant();
    if (c.awoken) c.OnDestroy();
    scheduler.StopRoutines(c);
    scheduler.CancelInvoke(c);
}

void World::Unlist(const std::unordered_set<const Component*>& gone) {
    for (auto* list : {&updateList, &lateUpdateList, &fixedUpdateList})
        for (Component*& c : *list)
            if (c && gone.count(c)) c = nullptr;
    listsHaveHoles = true;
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
    if (Transform* parent = object.transform->Parent()) std::erase(parent->children, object.transform);
    object.transform->parent = nullptr;
    std::unordered_set<const Object*> gone(subtree.begin(), subtree.end());
    std::unordered_set<const Component*> goneComponents;
    for (Object* o : subtree)
        for (auto& c : o->components) goneComponents.insert(c.get());
    Unlist(goneComponents);
    for (auto& slot : objects)
        if (gone.count(slot.get())) slot.reset();
}

void World::RemovePending() {
    // Removal handlers may destroy more; repeat until nothing is pending.
    while (hasPendingRemovals) {
        hasPendingRemovals = false;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            Object* o = objects[i].get();
            if (!o) continue;
            if (o->destroyPending &&
                !(o->transform->Parent() && o->transform->Parent()->Owner().destroyPending)) {
                Remove(*o);
                continue;
            }
            auto& list = o->components;
            std::unordered_set<const Component*> removed;
            for (std::size_t j = 0; j < list.size(); ++j)
                if (list[j]->destroyPending && !removed.count(list[j].get())) {
                    removed.insert(list[j].get());
                    RemoveComponent(*list[j]);
                }
            if (removed.empty()) continue;
            Unlist(removed);
            std::erase_if(list, [&](auto& c) { return removed.count(c.get()) != 0; });
        }
    }
    std::erase(objects, nullptr);
    if (listsHaveHoles) {
        for (auto* list : {&updateList, &lateUpdateList, &fixedUpdateList}) std::erase(*list, nullptr);
        listsHaveHoles = false;
    }
}

}  // namespace engine
