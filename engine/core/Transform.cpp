/*
 * Stores each placement as local position, rotation and scale, and derives the world matrix and
 * rotation only when they are read. Local setters end in MarkChanged, which flags the whole
 * subtree and tells its watchers; the next read runs UpdateWorld, which brings the ancestors up to
 * date first. World setters convert their value through the parent and then use the local setters.
 * Reparenting and sibling order edit the parent's child list, which holds plain pointers.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/TransformWatcher.h"

namespace engine {

namespace {

// Negative angles come out of fmod negative, so -90 becomes 270; 725 becomes 5.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // Values a hair below 360 read as 0, as they would after a full turn.
    return d >= 359.9999f ? 0.0f : d;
}

// a * b for two placements (last rows 0, 0, 0, 1): the product without the terms that are zero.
glm::mat4 AffineProduct(const glm::mat4& a, const glm::mat4& b) {
    glm::mat4 out;
    for (int j = 0; j < 3; ++j) out[j] = a[0] * b[j][0] + a[1] * b[j][1] + a[2] * b[j][2];
    // The last column also adds a[3], because b is a placement whose bottom-right element is 1.
    out[3] = a[0] * b[3][0] + a[1] * b[3][1] + a[2] * b[3][2] + a[3];
    return out;
}

}  // namespace

glm::quat EulerToQuat(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    // The rightmost factor acts on a vector first, which gives the order z, x, y.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 QuatToEuler(glm::quat q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column major: m[column][row]. The rotation is Ry * Rx * Rz.
    float m12 = m[2][1];
    // Row 1 of column 2 holds -sin(x). The clamp keeps rounding from pushing asin out of its
    // domain and returning NaN. Since asin covers only -90 to 90, angles may come back in another
    // form: (120, 0, 0) returns as (60, 180, 180), the same rotation.
    float x = std::asin(std::clamp(-m12, -1.0f, 1.0f));
    float y, z;
    if (std::abs(m12) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Within about 0.26 degrees of straight up or down, y and z turn about nearly the same
        // axis and cannot be told apart. All of the turn goes to y: (90, 30, 10) returns as (90,
        // 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    // A zero direction has nothing to look along and gives the identity rotation.
    if (glm::length(forward) < 1e-6f) return glm::quat(1, 0, 0, 0);
    glm::vec3 z = glm::normalize(forward);
    glm::vec3 x = glm::cross(up, z);
    if (glm::length(x) < 1e-6f) {
        // Looking straight along `up`: any right vector perpendicular to it will do.
        x = glm::cross(std::abs(z.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1), z);
    }
    x = glm::normalize(x);
    glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Transform::~Transform() = default;

// Goes through the whole subtree even where it is already dirty, because versions and watchers
// must register each change. The flag is set before the watchers are called, so one that reads
// this transform gets the new placement; descendants are marked only afterwards. Watchers must not
// be added or removed from inside the callback, as that would invalidate the loop.
void Transform::MarkChanged(bool reparented) {
    ++version;
    dirty = true;
    for (TransformWatcher* watcher : watchers) watcher->TransformChanged(reparented);
    for (Transform* child : children) child->MarkChanged(reparented);
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    std::erase(watchers, &watcher);
}

// A const read may write the cache, so concurrent reads are not allowed.
void Transform::UpdateWorld() const {
    if (!dirty) return;
    // Translation * rotation * scale, built column by column: the same values as the three
    // products, at a fraction of their cost (this runs for every moved transform).
    glm::mat4 local = glm::mat4_cast(localRotation);
    local[0] *= localScale.x;
    local[1] *= localScale.y;
    local[2] *= localScale.z;
    local[3] = glm::vec4(localPosition, 1);
    if (parent) {
        localToWorld = AffineProduct(parent->LocalToWorld(), local);
        // Kept apart from the matrix, whose columns also carry scale and so give no pure rotation.
        worldRotation = parent->Rotation() * localRotation;
    } else {
        localToWorld = local;
        worldRotation = localRotation;
    }
    dirty = false;
}

void Transform::SetLocalPosition(glm::vec3 value) {
    localPosition = value;
    MarkChanged();
}

void Transform::SetLocalRotation(glm::quat value) {
    // Normalizing here stops rounding from building up over repeated Rotate calls.
    localRotation = glm::normalize(value);
    MarkChanged();
}

glm::vec3 Transform::LocalEulerAngles() const {
    return QuatToEuler(localRotation);
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    SetLocalRotation(EulerToQuat(degrees));
}

void Transform::SetLocalScale(glm::vec3 value) {
    localScale = value;
    MarkChanged();
}

const glm::mat4& Transform::LocalToWorld() const {
    UpdateWorld();
    return localToWorld;
}

// Inverts the matrix on each call without caching. A scale of zero on an axis has no inverse.
glm::mat4 Transform::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

glm::vec3 Transform::Position() const {
    return glm::vec3(LocalToWorld()[3]);
}

void Transform::SetPosition(glm::vec3 value) {
    // Under an unrotated parent at x = 10 with scale 2, world x = 14 is stored as local x = 2.
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

glm::quat Transform::Rotation() const {
    UpdateWorld();
    return worldRotation;
}

void Transform::SetRotation(glm::quat value) {
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * value : value);
}

glm::vec3 Transform::EulerAngles() const {
    return QuatToEuler(Rotation());
}

void Transform::SetEulerAngles(glm::vec3 degrees) {
    SetRotation(EulerToQuat(degrees));
}

// Multiplies the scales axis by axis and ignores rotation, so it is only an approximation when a
// rotated child sits under a non-uniform scale.
glm::vec3 Transform::LossyScale() const {
    return parent ? parent->LossyScale() * localScale : localScale;
}

void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::TransformPoint(glm::vec3 p) const {
    return glm::vec3(LocalToWorld() * glm::vec4(p, 1));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 p) const {
    return glm::vec3(WorldToLocal() * glm::vec4(p, 1));
}

// Applies rotation only, so position and scale have no effect and the length is kept.
glm::vec3 Transform::TransformDirection(glm::vec3 d) const {
    return Rotation() * d;
}

glm::vec3 Transform::InverseTransformDirection(glm::vec3 d) const {
    return glm::inverse(Rotation()) * d;
}

glm::vec3 Transform::Forward() const {
    return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::Right() const {
    return Rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::Up() const {
    return Rotation() * glm::vec3(0, 1, 0);
}

void Transform::LookAt(glm::vec3 target, glm::vec3 up) {
    SetRotation(LookRotation(target - Position(), up));
}

void Transform::Translate(glm::vec3 delta, Space relativeTo) {
    // With a yaw of 90 degrees, a Self delta of (0, 0, 2) moves the transform 2 units along world
    // +x. Scale does not stretch the delta.
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(glm::vec3 eulerDegrees, Space relativeTo) {
    glm::quat r = EulerToQuat(eulerDegrees);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation * r);
    else
        SetRotation(r * Rotation());
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent || newParent == this) return;
    // A cycle would make the recursive world update and the walks up the parents endless.
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // The world placement has to be read before relinking, while the old parent still defines it.
    glm::vec3 position = Position();
    glm::quat rotation = Rotation();
    glm::vec3 scale = LossyScale();
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    if (worldPositionStays) {
        glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1);
        localPosition = parent ? parent->InverseTransformPoint(position) : position;
        localRotation = parent ? glm::normalize(glm::inverse(parent->Rotation()) * rotation) : rotation;
        // A world scale of 3 under a parent scale of -2 gives -1.5. Where the parent scale is 0,
        // the lower bound avoids dividing by zero and the zero sign makes the local scale 0.
        localScale = scale / glm::max(glm::abs(parentScale), glm::vec3(1e-12f)) * glm::sign(parentScale);
    }
    MarkChanged(true);
    // Runs after relinking because the active state now depends on the new parent; a root counts
    // as having an active one.
    Owner().RefreshActiveInHierarchy(parent ? parent->Owner().ActiveInHierarchy() : true);
}

int Transform::GetSiblingIndex() const {
    if (!parent) return 0;
    auto it = std::find(parent->children.begin(), parent->children.end(), this);
    return static_cast<int>(it - parent->children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& list = parent->children;
    // Removed first, so the index refers to the final list: moving A to 1 in A, B, C gives B, A,
    // C. Placement is unaffected, so nothing is marked as changed.
    std::erase(list, this);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent) SetSiblingIndex(static_cast<int>(parent->children.size()));
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == &ancestor) return true;
    return false;
}

// An empty path returns this transform. Each step takes the first child with that name that is not
// pending destruction and does not backtrack: if two children are called Arm and only the second
// has a Hand, "Arm/Hand" finds nothing.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* child : current->children)
            if (!child->Owner().DestroyPending() && child->Owner().Name() == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent) t = t->parent;
    return *t;
}

}  // namespace engine
