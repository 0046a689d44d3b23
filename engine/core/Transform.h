#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"

namespace engine {

class GameObject;

// Position, rotation and scale of a scene object and its place in the hierarchy. Left-handed, y up,
// +z forward; Euler angles in degrees applied Z, then X, then Y.
class Transform : public Object {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject* gameObject() const { return &owner_; }
    std::string ToString() const override;

    glm::vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(const glm::vec3& position) {
        localPosition_ = position;
        poseStamp_ = ++poseVersion_;
    }
    glm::quat localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& rotation) {
        localRotation_ = glm::normalize(rotation);
        poseStamp_ = ++poseVersion_;
    }
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& scale) {
        localScale_ = scale;
        poseStamp_ = ++poseVersion_;
    }

    glm::vec3 position() const;
    void setPosition(const glm::vec3& position);
    glm::quat rotation() const;
    void setRotation(const glm::quat& rotation);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
    // World scale, ignoring any shear from rotated parents.
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    void setForward(const glm::vec3& direction);

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;
    glm::vec3 TransformVector(const glm::vec3& vector) const;

    enum class Space { Self, World };
    void Translate(const glm::vec3& offset, Space space = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

    Transform* parent() const { return parent_; }
    // Reparents; with worldPositionStays the world pose is kept, otherwise the local pose is.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    // Child by index, or null (with an error) when out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Direct child by name, or a path "a/b/c" of names.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* other) const;

    // Counters that grow whenever any transform's pose (or parent) changes, and whenever any parent changes;
    // systems that mirror poses (physics) compare them to skip work when nothing moved.
    static uint64_t poseVersion() { return poseVersion_; }
    static uint64_t hierarchyVersion() { return hierarchyVersion_; }
    // The pose counter's value at the latest change of this transform's pose or parent, or of any of its
    // parents': a cache of something worked out from the world pose is current while this has not grown.
    uint64_t worldPoseStamp() const {
        uint64_t stamp = poseStamp_;
        for (const Transform* up = parent_; up; up = up->parent_) stamp = std::max(stamp, up->poseStamp_);
        return stamp;
    }

private:
    friend class GameObject;
    friend class Scene;
    void DetachFromParent();

    GameObject& owner_;
    glm::vec3 localPosition_{0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t poseStamp_ = 0;  // poseVersion_ at this transform's latest change
    inline static uint64_t poseVersion_ = 0;
    inline static uint64_t hierarchyVersion_ = 0;
};

// Quaternion from Euler degrees applied Z, then X, then Y.
glm::quat EulerToQuat(const glm::vec3& degrees);
// Euler degrees (each in [0, 360)) of a rotation, inverse of EulerToQuat.
glm::vec3 QuatToEuler(const glm::quat& rotation);
bool Approximately(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-5f);
bool Approximately(const glm::quat& a, const glm::quat& b, float tolerance = 1e-5f);

}  // namespace engine
