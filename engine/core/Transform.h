#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class TransformWatcher;

enum class Space { Self, World };

/// Position, rotation and scale of an object relative to its parent, with the world placement
/// derived on demand and cached. Euler angles are degrees, applied z, then x, then y; +z is forward,
/// +y up, +x right.
class Transform : public Component {
public:
    glm::vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(glm::vec3 value);
    glm::quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(glm::quat value);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 LocalScale() const { return localScale; }
    void SetLocalScale(glm::vec3 value);

    glm::vec3 Position() const;
    void SetPosition(glm::vec3 value);
    glm::quat Rotation() const;
    void SetRotation(glm::quat value);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 LossyScale() const;
    void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);

    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(glm::vec3 p) const;
    glm::vec3 InverseTransformPoint(glm::vec3 p) const;
    glm::vec3 TransformDirection(glm::vec3 d) const;
    glm::vec3 InverseTransformDirection(glm::vec3 d) const;
    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    /// Turns +z toward the target with +y as close to `up` as possible.
    void LookAt(glm::vec3 target, glm::vec3 up = {0, 1, 0});
    void Translate(glm::vec3 delta, Space relativeTo = Space::Self);
    void Rotate(glm::vec3 eulerDegrees, Space relativeTo = Space::Self);

    Transform* Parent() const { return parent; }
    /// With worldPositionStays the world placement is kept and the local one recomputed.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const { return children.at(static_cast<std::size_t>(index)); }
    const std::vector<Transform*>& Children() const { return children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    /// A child by name, or a path of names separated by "/".
    Transform* Find(std::string_view path) const;
    Transform& Root();

    /// Changes whenever this transform's world placement may have changed.
    std::uint64_t Version() const { return version; }
    /// The watcher hears of every change to this transform's world placement until it is removed;
    /// it must be removed before it goes (the transform does not own it).
    void AddWatcher(TransformWatcher& watcher) { watchers.push_back(&watcher); }
    void RemoveWatcher(TransformWatcher& watcher);

    ~Transform() override;

protected:
    void MarkChanged(bool reparented = false);

private:
    friend class World;
    void UpdateWorld() const;

    glm::vec3 localPosition{0};
    glm::quat localRotation{1, 0, 0, 0};
    glm::vec3 localScale{1};
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    std::vector<TransformWatcher*> watchers;
    std::uint64_t version = 1;
    mutable glm::mat4 localToWorld{1};
    mutable glm::quat worldRotation{1, 0, 0, 0};
    mutable bool dirty = true;
};

/// Euler helpers with the engine's convention (degrees; z, then x, then y).
glm::quat EulerToQuat(glm::vec3 degrees);
/// Angles in [0, 360).
glm::vec3 QuatToEuler(glm::quat q);
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0, 1, 0});

}  // namespace engine
