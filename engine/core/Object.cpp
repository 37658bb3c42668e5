#include "engine/core/Object.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Object::Object(World& w, std::string n, std::unique_ptr<Transform> t) : world(&w), name(std::move(n)) {
    transform = t.get();
    t->owner = this;
    components.push_back(std::move(t));
}

Object::~Object() {
    MarkDestroyed();
    for (auto& c : components) c->MarkDestroyed();
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner = this;
    components.push_back(std::move(component));
    world->Enlist(c);
    if (activeInHierarchy && !destroyPending) {
        c.awoken = true;
        c.Awake();
        c.GoLive();
    }
    return c;
}

void Object::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    Transform* parent = transform->Parent();
    RefreshActiveInHierarchy(parent ? parent->Owner().activeInHierarchy : true);
}

void Object::RefreshActiveInHierarchy(bool parentActive) {
    // Flags of the whole subtree flip first, so that handlers see a consistent hierarchy; parents
    // hear of it before their children.
    std::vector<Object*> changed;
    std::vector<std::pair<Object*, bool>> stack{{this, parentActive}};
    while (!stack.empty()) {
        auto [o, parentOn] = stack.back();
        stack.pop_back();
        bool now = parentOn && o->activeSelf;
        if (now == o->activeInHierarchy) continue;
        o->activeInHierarchy = now;
        changed.push_back(o);
        auto& kids = o->transform->Children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back({&(*it)->Owner(), now});
    }
    for (Object* o : changed) {
        if (o->activeInHierarchy)
            o->Activate();
        else
            o->Deactivate();
    }
}

void Object::Activate() {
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
    world->Scheduler().StopRoutinesOf(*this);
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->GoDormant();
}

}  // namespace engine
