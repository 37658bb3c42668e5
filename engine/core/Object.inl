#pragma once

#include "engine/core/Transform.h"

namespace engine {

template <class Visit>
bool Object::VisitTree(bool includeInactive, Visit&& visit) const {
    if (destroyPending || (!includeInactive && !activeInHierarchy)) return true;
    if (!visit(*this)) return false;
    for (Transform* child : transform->Children())
        if (!child->Owner().VisitTree(includeInactive, visit)) return false;
    return true;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Transform* t = transform; t; t = t->Parent())
        if (T* found = t->Owner().GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

}  // namespace engine
