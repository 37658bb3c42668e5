/*
 * Keeps an object's components and carries changes of activity down its subtree. A change runs in
 * two steps: FlipActiveInHierarchy updates the flags and collects the objects that changed, then
 * DeliverActivity runs their handlers. New components take a shorter path, through Hold and then
 * WakeIfActive. Handlers may change the hierarchy while this goes on, so state is read again
 * between calls.
 */
#include "engine/core/Object.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Object::Object(World& w, std::string n, std::unique_ptr<Transform> t) : world(&w), name(std::move(n)) {
    transform = t.get();
    t->owner = this;
    components.push_back(std::move(t));
}

// The marks are set before the component list is freed, so a component's destructor finds its
// siblings already marked.
Object::~Object() {
    MarkDestroyed();
    for (auto& c : components) c->MarkDestroyed();
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& c = Hold(std::move(component));
    WakeIfActive(c);
    return c;
}

Component& Object::Hold(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner = this;
    components.push_back(std::move(component));
    world->Enlist(c);
    return c;
}

void Object::WakeIfActive(Component& c) {
    if (!activeInHierarchy || destroyPending || c.destroyPending) return;
    // Set before the call, so that an Awake which switches the object off and on again does not
    // run twice. GoLive then checks afresh, and OnEnable is left out if Awake disabled the
    // component.
    c.awoken = true;
    c.Awake();
    c.GoLive();
}

void Object::SetActive(bool value) {
    const std::pair<Object*, bool> change{this, value};
    SetActiveTogether({&change, 1});
}

void Object::SetActiveTogether(std::span<const std::pair<Object*, bool>> changes) {
    std::vector<Ref<Object>> changed;
    for (auto [o, value] : changes) {
        if (o->activeSelf == value) continue;
        o->activeSelf = value;
        Transform* parent = o->transform->Parent();
        // An object without a parent counts as having an active one, so its own flag decides.
        o->FlipActiveInHierarchy(parent ? parent->Owner().activeInHierarchy : true, changed);
    }
    DeliverActivity(changed);
}

void Object::RefreshActiveInHierarchy(bool parentActive) {
    std::vector<Ref<Object>> changed;
    FlipActiveInHierarchy(parentActive, changed);
    DeliverActivity(changed);
}

void Object::FlipActiveInHierarchy(bool parentActive, std::vector<Ref<Object>>& changed) {
    // Flags of the whole subtree flip before any handler runs, so that handlers see a consistent
    // hierarchy; parents hear of it before their children.
    std::vector<std::pair<Object*, bool>> stack{{this, parentActive}};
    while (!stack.empty()) {
        auto [o, parentOn] = stack.back();
        stack.pop_back();
        bool now = parentOn && o->activeSelf;
        // An unchanged object ends the walk on its branch, since its children depend on this flag
        // and their own. Under a child switched off by itself, nothing changes when the parent
        // goes on or off.
        if (now == o->activeInHierarchy) continue;
        o->activeInHierarchy = now;
        changed.emplace_back(o);
        auto& kids = o->transform->Children();
        // Pushed in reverse because the stack pops the last first: with children A and B, A and
        // its subtree come before B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back({&(*it)->Owner(), now});
    }
}

void Object::DeliverActivity(const std::vector<Ref<Object>>& changed) {
    // By handle: a handler may destroy objects that have yet to hear of the change.
    for (const Ref<Object>& ref : changed) {
        Object* o = ref.Get();
        if (!o) continue;
        // Reads the flag as it is now, which an earlier handler may have turned back since the
        // flip.
        if (o->activeInHierarchy)
            o->Activate();
        else
            o->Deactivate();
    }
}

void Object::Activate() {
    // By index, as a handler may add components and make the vector reallocate; those added are
    // reached too, and the awoken and live flags keep them from being woken twice.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (!activeInHierarchy || destroyPending) return;
        Component& c = *components[i];
        if (c.destroyPending) continue;
        if (!c.awoken) {
            c.awoken = true;
            c.Awake();
        }
        c.GoLive();
    }
}

void Object::Deactivate() {
    // Routines stop before the first OnDisable runs.
    world->Scheduler().StopRoutinesOf(*this);
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->GoDormant();
}

}  // namespace engine
