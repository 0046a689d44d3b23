/*
 * Works out world poses on demand from the local position, rotation and scale by walking up the
 * parent links; no world value is stored. World setters go the other way, turning the given pose
 * into the parent's space and writing the local fields. A pose write moves the shared counter on
 * and copies it into this transform's stamp, leaving children untouched because their stamp is
 * read through their parents. Links are held on both sides, as a parent pointer and a child list,
 * with parentless objects listed by the scene, so reparenting must update these together.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

// fmod keeps the sign of its input, so -90 stays -90 and is then lifted to 270.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360.0f; this brings it back to 0 and
    // keeps the range half-open.
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}
}  // namespace

glm::quat EulerToQuat(const glm::vec3& degrees) {
    const glm::quat qx = glm::angleAxis(degrees.x * kDegToRad, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(degrees.y * kDegToRad, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(degrees.z * kDegToRad, glm::vec3(0, 0, 1));
    // The rightmost factor acts first, so z turns before x and y. QuatToEuler reads a matrix built
    // in this same order, so the two must change together.
    return glm::normalize(qy * qx * qz);
}

glm::vec3 QuatToEuler(const glm::quat& rotation) {
    // Rotation matrix R = Ry * Rx * Rz; read the angles back from its entries.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // glm is column-major: m[col][row].
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    // Below this limit (x within about 89.2 degrees of level) cos x is large enough to divide out
    // through atan2. Beyond it both atan2 arguments approach zero, and y and z can no longer be
    // told apart.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put the whole turn on y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(x * kRadToDeg), Wrap360(y * kRadToDeg), Wrap360(z * kRadToDeg)};
}

bool Approximately(const glm::vec3& a, const glm::vec3& b, float tolerance) {
    const glm::vec3 d = a - b;
    // Compares squared lengths to save a square root. The test is strict, so a tolerance of 0
    // rejects even equal vectors.
    return glm::dot(d, d) < tolerance * tolerance;
}

bool Approximately(const glm::quat& a, const glm::quat& b, float tolerance) {
    // A quaternion and its negation are the same rotation, hence the absolute value. Both inputs
    // must be unit length; the default tolerance of 1e-5 then accepts rotations up to about half a
    // degree apart.
    return 1.0f - std::abs(glm::dot(a, b)) < tolerance;
}

std::string Transform::ToString() const {
    return owner_.name() + " (Transform)";
}

glm::vec3 Transform::localEulerAngles() const {
    return QuatToEuler(localRotation_);
}
void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
    localRotation_ = EulerToQuat(degrees);
    poseStamp_ = ++poseVersion_;
}

glm::mat4 Transform::localToWorldMatrix() const {
    // Scale applies first, then rotation, then translation. Swapping them would let the scale
    // stretch the offset or the rotation swing it around the parent.
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const glm::vec3& position) {
    // The inverse of the parent's matrix exists only while no scale up the chain is zero on an
    // axis.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
    poseStamp_ = ++poseVersion_;
}

glm::quat Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::setRotation(const glm::quat& rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left: under a
    // parent turned 30 degrees about y, a world turn of 90 gives a local turn of 60.
    localRotation_ =
        parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * rotation) : glm::normalize(rotation);
    poseStamp_ = ++poseVersion_;
}

glm::vec3 Transform::eulerAngles() const {
    return QuatToEuler(rotation());
}
void Transform::setEulerAngles(const glm::vec3& degrees) {
    setRotation(EulerToQuat(degrees));
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    setPosition(position);
    setRotation(rotation);
}

glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

void Transform::setForward(const glm::vec3& direction) {
    if (glm::length(direction) < 1e-6f) return;
    // LookAt takes a point and subtracts the position again, so only the direction matters, not
    // its length.
    LookAt(position() + direction);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(point, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(point, 1));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const {
    // Uses the rotation alone, so the length is kept whatever the scale; TransformVector is the
    // variant that also scales.
    return rotation() * direction;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(rotation()) * direction;
}

glm::vec3 Transform::TransformVector(const glm::vec3& vector) const {
    // With w = 0 the translation drops out of the product, leaving rotation and scale.
    return glm::vec3(localToWorldMatrix() * glm::vec4(vector, 0));
}

void Transform::Translate(const glm::vec3& offset, Space space) {
    setPosition(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat delta = EulerToQuat(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world case multiplies on
        // the left to turn about the world's.
        setLocalRotation(localRotation_ * delta);
    } else {
        setRotation(delta * rotation());
    }
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    if (glm::length(axis) < 1e-6f) return;
    const glm::quat delta = glm::angleAxis(degrees * kDegToRad, glm::normalize(axis));
    // Swings the offset from the point, then turns the object by the same amount, so it keeps
    // facing the same way relative to the point. With the point at the origin and 90 degrees about
    // y, (1, 0, 0) moves to (0, 0, -1).
    setPosition(point + delta * (position() - point));
    setRotation(delta * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 direction = target - position();
    if (glm::length(direction) < 1e-6f) return;
    const glm::vec3 f = glm::normalize(direction);
    glm::vec3 r = glm::cross(worldUp, f);
    // The cross product vanishes when the view direction is parallel to worldUp, so world z stands
    // in for it; if the direction lies along z as well, the x axis is already perpendicular and is
    // used as it is.
    if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = glm::vec3(1, 0, 0);
    r = glm::normalize(r);
    // f and r are perpendicular unit vectors, so u is unit length too and the basis is a pure
    // rotation that quat_cast can convert.
    const glm::vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);
    setRotation(glm::quat_cast(basis));
}

// Cuts both sides of the link but does not list the object as a scene root; SetParent does that
// afterwards. Does nothing for a root, so the counters stay as they are.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    poseStamp_ = ++poseVersion_;
    ++hierarchyVersion_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Attaching to itself or a descendant would close a loop, and the walks up the parent links
    // would never end.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("Cannot make " + owner_.name() + " a child of its own descendant");
        return;
    }
    // The world pose must be read before any link changes, because it is worked out through the
    // old parent.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    const bool wasRoot = parent_ == nullptr;
    DetachFromParent();
    Scene* scene = owner_.scene();
    if (wasRoot && scene) scene->RemoveRoot(&owner_);
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    } else if (scene) {
        scene->AddRoot(&owner_);
    }
    if (worldPositionStays) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1);
        // Divides the new parent's scale out: a world scale of 6 under a parent of 2 becomes 3
        // locally. An axis where the parent's scale is zero takes the world value instead of
        // dividing by zero.
        localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                                parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                                parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
    }
    // Needed even when the local pose is kept, since the new parent alone moves the object in the
    // world; a former root also got no stamp from DetachFromParent.
    poseStamp_ = ++poseVersion_;
    ++hierarchyVersion_;
    // Comes last so that the owner is told once links, root list and pose are all in place.
    owner_.OnHierarchyChanged();
}

Transform* Transform::root() {
    Transform* current = this;
    while (current->parent_) current = current->parent_;
    return current;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Transform child out of bounds: " + std::to_string(index) + " of " + owner_.name());
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* siblings = nullptr;
    std::vector<Transform*> roots;
    if (parent_) {
        siblings = &parent_->children_;
    } else if (Scene* scene = owner_.scene()) {
        // The scene lists roots as objects, so their transforms are gathered into a local list
        // that the search below can share.
        for (GameObject* root : scene->roots()) roots.push_back(&root->transform());
        siblings = &roots;
    }
    if (!siblings) return 0;
    auto it = std::find(siblings->begin(), siblings->end(), this);
    return it == siblings->end() ? 0 : static_cast<int>(it - siblings->begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        if (Scene* scene = owner_.scene()) scene->SetRootIndex(&owner_, index);
        return;
    }
    auto& siblings = parent_->children_;
    // The transform is taken out before the index is applied, so the index is its final place:
    // moving a to 1 in a, b, c gives b, a, c.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // Far larger than a child list, so for a child SetSiblingIndex clamps it to the end.
    SetSiblingIndex(1 << 30);
}

Transform* Transform::Find(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->owner_.name() == head) {
            if (slash == std::string::npos) return child;
            // Siblings may share a name, so a failed search below one match goes on to the next
            // instead of giving up.
            if (Transform* found = child->Find(path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

// The walk starts at this transform, so it counts as its own child; a null argument gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* current = this; current; current = current->parent_) {
        if (current == other) return true;
    }
    return false;
}

}  // namespace engine
