/*
 * Answers each question about the other side of a contact through its collider reference; no
 * accessor checks it, so it must still be alive.
 */
#include "engine/physics/Collision.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

Object& Collision::GetObject() const {
    return collider->Owner();
}

Transform& Collision::GetTransform() const {
    return collider->GetTransform();
}

const std::string& Collision::Tag() const {
    return collider->Owner().Tag();
}

bool Collision::CompareTag(std::string_view tag) const {
    return collider->Owner().CompareTag(tag);
}

}  // namespace engine
