/*
 * Mirrors the scene's colliders and rigid bodies into a Bullet world and turns its contacts into
 * component callbacks. A component points to its entry here through entry_, and the entry owns the
 * Bullet side. Simulate runs in a fixed order: SyncColliders updates shapes and poses, SyncBodies
 * rebuilds compounds and feeds in velocities and forces, Bullet steps once, WriteBackBodies moves
 * the transforms, DiffTouching compares contacts with the previous step, and Deliver calls the
 * scripts last. A body's solid colliders exist twice, as compound children for the simulation and
 * as proxies for queries. Ray casts and controller moves run SyncColliders first, so they see
 * transforms changed since the last step.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// What a Bullet object's user index says it stands for.
constexpr int kObjectCollider = 1;
constexpr int kObjectBody = 2;

// Broadphase groups: static colliders never pair with each other; query proxies pair with nothing.
constexpr int kGroupDefault = btBroadphaseProxy::DefaultFilter;
constexpr int kGroupStatic = btBroadphaseProxy::StaticFilter;
// Bullet's built-in filter groups take bits 0 to 5, so bit 6 is the first one that clashes with
// none of them.
constexpr int kGroupQuery = 1 << 6;
constexpr int kMaskAll = -1;

// Rays without a finite length stop here.
constexpr float kMaxRayLength = 10000.0f;
// Contacts closer than these count as touching (Bullet keeps contacts a little beyond touching).
constexpr float kTriggerTouch = 1e-3f;
// Ten times looser than the trigger limit: a gap of 0.005 counts as a collision but not yet as a
// trigger overlap.
constexpr float kCollisionTouch = 1e-2f;
// Bodies this near a collider that came, changed or went are woken.
constexpr float kWakeReach = 0.05f;

btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
// glm's constructor takes w first while Bullet's takes it last, so the order of the arguments
// differs between the two directions.
glm::quat ToGlm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}
btTransform ToBt(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}
// Rejects NaN as well as infinity in any component; such values would spread through Bullet's
// broadphase and solver.
bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// How a collider sits in the Bullet world.
enum class ColliderMode { None, Static, StaticTrigger, BodyTrigger, BodyProxy, Controller };

struct PhysicsBodyEntry;

// Held by unique_ptr so that its address stays put: the collider, the body's lists and Bullet's
// user pointer all refer to it. Bullet's object and the body's compound use the shape by raw
// pointer, so both must let go of it before the shape is replaced or freed.
struct PhysicsColliderEntry {
    Collider* collider = nullptr;
    ColliderShape shape;
    ColliderShapeParams params;
    // False until the first build, which makes SyncCollider build a shape even if the default
    // params happen to equal the wanted ones.
    bool built = false;
    std::unique_ptr<btCollisionObject> object;
    ColliderMode mode = ColliderMode::None;
    PhysicsBodyEntry* body = nullptr;
    // Position in the body's children list and in its compound, which share one order; -1 while
    // the collider is in neither.
    int childIndex = -1;
    glm::vec3 center{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    btTransform localToBody = btTransform::getIdentity();
    // The collider's world pose as of its transform's pose stamp; most colliders stand still while others
    // move, and working these out walks the whole parent chain.
    uint64_t poseStamp = ~0ull;
    glm::mat4 localToWorld{1.0f};
    glm::quat transformRotation{1, 0, 0, 0};
    glm::vec3 absScale{1.0f};

    // Reads the mode in force in Bullet, not the collider's isTrigger flag, so a changed flag
    // counts from the next sync on.
    bool IsTrigger() const {
        return mode == ColliderMode::StaticTrigger || mode == ColliderMode::BodyTrigger;
    }
};

// The compound is declared before the rigid body that points to it, so it is destroyed after it.
// The body is in the Bullet world only while it has at least one solid child and a finite
// position.
struct PhysicsBodyEntry {
    Rigidbody* rb = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<PhysicsColliderEntry*> attached;  // every collider moving with the body
    std::vector<PhysicsColliderEntry*> children;  // solid colliders, in compound child order
    bool compoundDirty = true;
    bool inWorld = false;
    // The state last applied to Bullet. SyncBodies compares it with the component's flag to notice
    // a switch.
    bool kinematic = false;
    // Mass last given to Bullet. Real masses are clamped to at least 1e-4, so -1 matches none and
    // means "not applied yet".
    float appliedMass = -1.0f;
    // The pose as the transform returned it after the last write-back. A transform that differs
    // from it at the next sync was moved by code or by a parent, not by the simulation.
    glm::vec3 writtenPosition{0.0f};
    glm::quat writtenRotation{1, 0, 0, 0};
    bool hasWritten = false;
};

struct PhysicsWorld::Impl {
    struct PairKey {
        const Collider* a = nullptr;
        const Collider* b = nullptr;
        bool trigger = false;
        // std::less gives a total order even for pointers into unrelated objects, which the
        // built-in operator does not promise. The trigger flag is part of the key, so a collider
        // that becomes a trigger while touching ends the old pair and begins a new one.
        bool operator<(const PairKey& o) const {
            if (a != o.a) return std::less<const Collider*>()(a, o.a);
            if (b != o.b) return std::less<const Collider*>()(b, o.b);
            return trigger < o.trigger;
        }
        bool operator==(const PairKey& o) const { return a == o.a && b == o.b && trigger == o.trigger; }
    };
    // The raw pointers in the key serve for ordering and comparison; anything that calls into the
    // colliders goes through the Ref handles, which are tested for null first.
    struct Touch {
        PairKey key;
        Ref<Collider> a, b;
        const btPersistentManifold* manifold = nullptr;  // this step only
        // The key orders the pair by address, which says nothing of Bullet's own order. This flag
        // remembers which side was body 0, so that contact normals can be turned the right way.
        bool aIsBody0 = true;
    };
    // Holds what the callbacks need, copied while the contacts are valid, so that delivery no
    // longer reads Bullet's manifolds.
    struct Event {
        Callback kind;
        Ref<Collider> a, b;
        Ref<GameObject> aObjects[2], bObjects[2];
        Collision forA, forB;
    };

    // Order matters: the world is declared after the parts it uses and so is destroyed before
    // them.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    std::vector<std::unique_ptr<PhysicsColliderEntry>> colliders;
    std::vector<std::unique_ptr<PhysicsBodyEntry>> bodies;
    std::vector<Touch> touching;  // sorted by key
    bool attachmentsDirty = true;
    bool collidersDirty = true;
    uint64_t syncedHierarchy = ~0ull;
    uint64_t syncedPose = ~0ull;
    bool stepping = false;

    // The entries are declared after the world and so are freed before it; everything must
    // therefore leave the world here first. Clearing entry_ turns a later Remove or Add check on a
    // surviving component into a test against null instead of a dangling pointer.
    ~Impl() {
        for (auto& entry : colliders) {
            if (entry->object && entry->mode != ColliderMode::None)
                world.removeCollisionObject(entry->object.get());
            entry->collider->entry_ = nullptr;
        }
        for (auto& body : bodies) {
            if (body->inWorld) world.removeRigidBody(body->rigid.get());
            body->rb->entry_ = nullptr;
        }
    }

    // Gives null for rigid body objects as well as for null. Queries therefore skip the compounds
    // and meet a body's colliders through their proxies, which keeps a collider from being found
    // twice.
    static PhysicsColliderEntry* ColliderOf(const btCollisionObject* object) {
        return object && object->getUserIndex() == kObjectCollider
                   ? static_cast<PhysicsColliderEntry*>(object->getUserPointer())
                   : nullptr;
    }

    // ---- bodies ----

    void RemoveBodyFromWorld(PhysicsBodyEntry& body) {
        if (!body.inWorld) return;
        world.removeRigidBody(body.rigid.get());
        body.inWorld = false;
    }

    // Takes the compound apart before any child shape goes away; it is rebuilt before the next step.
    void InvalidateCompound(PhysicsBodyEntry& body) {
        RemoveBodyFromWorld(body);
        body.compoundDirty = true;
        // An index of -1 tells SyncCollider that there is no child to update until RebuildCompound
        // hands out new ones.
        for (PhysicsColliderEntry* child : body.children) child->childIndex = -1;
        body.children.clear();
        if (body.compound) {
            while (body.compound->getNumChildShapes() > 0) body.compound->removeChildShapeByIndex(0);
        }
    }

    // Bullet takes a body's origin as its centre of mass, so the mass centre is the transform's
    // position wherever the colliders sit. Scale is left out, since the shapes already include it.
    btTransform BodyPose(const PhysicsBodyEntry& body) const {
        const Transform& t = body.rb->transform();
        return ToBt(t.position(), t.rotation());
    }

    // Relies on SyncColliders having run, because it takes shape, mode, centre and rotation from
    // the entries. Leaves the body outside the world; SyncBodies adds it afterwards if it has
    // children.
    void RebuildCompound(PhysicsBodyEntry& body) {
        InvalidateCompound(body);
        body.compoundDirty = false;
        if (!body.compound) body.compound = std::make_unique<btCompoundShape>();
        // Child poses are relative to the body: with an unrotated body at (2, 0, 0) and a collider
        // centre at (3, 1, 0), the child lands at (1, 1, 0).
        const btTransform inverse = BodyPose(body).inverse();
        for (PhysicsColliderEntry* entry : body.attached) {
            // Triggers stay out of the compound, where they would push things; they live in the
            // world as objects of their own.
            if (entry->mode != ColliderMode::BodyProxy || !entry->shape.shape) continue;
            entry->localToBody = inverse * ToBt(entry->center, entry->rotation);
            entry->childIndex = static_cast<int>(body.children.size());
            body.compound->addChildShape(entry->localToBody, entry->shape.shape.get());
            body.children.push_back(entry);
        }
        if (!body.rigid) {
            // The mass of 1 is provisional, as AddBodyToWorld sets the real one. There is no
            // motion state because SyncBodies and WriteBackBodies copy poses by hand.
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, body.compound.get());
            body.rigid = std::make_unique<btRigidBody>(info);
            body.rigid->setUserIndex(kObjectBody);
            body.rigid->setUserPointer(&body);
            body.rigid->setWorldTransform(BodyPose(body));
            body.rigid->setInterpolationWorldTransform(body.rigid->getWorldTransform());
        } else {
            body.rigid->setCollisionShape(body.compound.get());
        }
        // Inertia depends on the shape as well as the mass, so the mass applied to the old
        // compound no longer counts.
        body.appliedMass = -1.0f;
    }

    void AddBodyToWorld(PhysicsBodyEntry& body, const glm::vec3& gravity) {
        Rigidbody& rb = *body.rb;
        btRigidBody& rigid = *body.rigid;
        body.kinematic = rb.isKinematic;
        // The floor keeps a zero or negative mass from reaching Bullet, where a mass of zero means
        // an immovable body.
        const float mass = std::max(rb.mass, 1e-4f);
        if (body.kinematic) {
            rigid.setMassProps(0.0f, btVector3(0, 0, 0));
            // Must follow setMassProps, which marks a body of zero mass as static; here that mark
            // is replaced by the kinematic one.
            rigid.setCollisionFlags((rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                                    ~btCollisionObject::CF_STATIC_OBJECT);
            rigid.setActivationState(DISABLE_DEACTIVATION);
        } else {
            btVector3 inertia(0, 0, 0);
            body.compound->calculateLocalInertia(mass, inertia);
            rigid.setMassProps(mass, inertia);
            rigid.setCollisionFlags(rigid.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT |
                                                                  btCollisionObject::CF_STATIC_OBJECT));
            // The plain setter does not leave DISABLE_DEACTIVATION, so a body that was kinematic
            // would never sleep again without the forced change.
            rigid.forceActivationState(ACTIVE_TAG);
            rigid.setDeactivationTime(0);
            // A body that was taken out for a compound rebuild carries on with the speed last
            // written back to its component.
            rigid.setLinearVelocity(ToBt(rb.velocity_));
            rigid.setAngularVelocity(ToBt(rb.angularVelocity_));
        }
        rigid.updateInertiaTensor();
        body.appliedMass = mass;
        // Without this flag Bullet overwrites the body's own gravity with the world's on adding,
        // and useGravity would have no effect.
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        const btTransform pose = BodyPose(body);
        rigid.setWorldTransform(pose);
        // Bullet works out kinematic velocity from the step between the interpolation pose and the
        // world pose. Making them equal starts a newly added body without a sudden fling.
        rigid.setInterpolationWorldTransform(pose);
        world.addRigidBody(&rigid, kGroupDefault, kMaskAll);
        rigid.setGravity(ToBt(rb.useGravity ? gravity : glm::vec3(0.0f)));
        body.inWorld = true;
        body.hasWritten = false;
    }

    // Runs after SyncColliders and before the step. Structural changes (pose validity, compound,
    // kinematic switch, adding) come first, because the later settings need a body that is in the
    // world with its final shape.
    void SyncBodies(const glm::vec3& gravity) {
        for (auto& holder : bodies) {
            PhysicsBodyEntry& body = *holder;
            Rigidbody& rb = *body.rb;
            if (!Finite(rb.transform().position())) {
                RemoveBodyFromWorld(body);
                continue;
            }
            if (body.compoundDirty) RebuildCompound(body);
            // A body with no solid collider is not simulated: it neither falls nor takes up its
            // pending forces.
            if (body.children.empty()) continue;
            if (body.inWorld && body.kinematic != rb.isKinematic) {
                if (!rb.isKinematic) {
                    // Leaving the hand: the body starts from rest unless code set a velocity.
                    if (!rb.velocityDirty_) rb.velocity_ = rb.angularVelocity_ = glm::vec3(0.0f);
                }
                // Mass, flags and activation are set up together in AddBodyToWorld, so a kinematic
                // switch is handled as removing and adding again.
                RemoveBodyFromWorld(body);
            }
            if (!body.inWorld) AddBodyToWorld(body, gravity);
            btRigidBody& rigid = *body.rigid;
            const float mass = std::max(rb.mass, 1e-4f);
            if (!body.kinematic && mass != body.appliedMass) {
                btVector3 inertia(0, 0, 0);
                body.compound->calculateLocalInertia(mass, inertia);
                rigid.setMassProps(mass, inertia);
                rigid.updateInertiaTensor();
                body.appliedMass = mass;
            }
            rigid.setGravity(ToBt(rb.useGravity ? gravity : glm::vec3(0.0f)));
            // Bullet scales velocity by (1 - damping) to the power of the time step, so this form
            // yields exp(-drag * time). A drag of 0.5 gives a damping of about 0.393, and the
            // speed falls to about 0.607 of its value in one second, whatever the step length.
            // Negative drag counts as none.
            rigid.setDamping(1.0f - std::exp(-std::max(rb.drag, 0.0f)),
                             1.0f - std::exp(-std::max(rb.angularDrag, 0.0f)));
            const uint32_t c = rb.constraints;
            // A factor of 0 keeps forces and contact impulses from changing velocity on that axis,
            // 1 lets them through.
            rigid.setLinearFactor(btVector3((c & kFreezePositionX) ? 0 : 1, (c & kFreezePositionY) ? 0 : 1,
                                            (c & kFreezePositionZ) ? 0 : 1));
            rigid.setAngularFactor(btVector3((c & kFreezeRotationX) ? 0 : 1, (c & kFreezeRotationY) ? 0 : 1,
                                             (c & kFreezeRotationZ) ? 0 : 1));
            const Transform& t = rb.transform();
            if (body.kinematic) {
                // Bullet derives the kinematic velocity from the previous pose, so held bodies push others.
                rigid.setWorldTransform(ToBt(t.position(), t.rotation()));
            } else {
                const glm::vec3 position = t.position();
                const glm::quat rotation = t.rotation();
                // Small differences pass as rounding. A freshly added body has nothing written yet
                // and always takes this branch.
                if (!body.hasWritten || glm::length(position - body.writtenPosition) > 1e-5f ||
                    !Approximately(rotation, body.writtenRotation, 1e-6f)) {
                    // Moved by code since the last step: teleport.
                    const btTransform pose = ToBt(position, rotation);
                    rigid.setWorldTransform(pose);
                    rigid.setInterpolationWorldTransform(pose);
                    rigid.activate(true);
                }
                // Velocities go to Bullet only when code has set them; otherwise the solver's own
                // result stays in force.
                if (rb.velocityDirty_) {
                    // Frozen axes hold against velocities set by code too.
                    rigid.setLinearVelocity(ToBt(rb.velocity_) * rigid.getLinearFactor());
                    rigid.setAngularVelocity(ToBt(rb.angularVelocity_) * rigid.getAngularFactor());
                    rigid.activate(true);
                }
                // Waking is tied to a real push, because waking on every pass would keep resting
                // bodies from ever falling asleep.
                const bool pushed = rb.force_ != glm::vec3(0.0f) || rb.torque_ != glm::vec3(0.0f) ||
                                    rb.angularAccel_ != glm::vec3(0.0f) ||
                                    rb.angularImpulse_ != glm::vec3(0.0f);
                if (pushed) {
                    rigid.activate(true);
                    rigid.applyCentralForce(ToBt(rb.force_));
                    // Torque is inertia times angular acceleration, so the world inverse inertia
                    // is inverted back. With an inertia of 2 about an axis, an acceleration of 3
                    // becomes a torque of 6.
                    const btVector3 fromAccel =
                        rigid.getInvInertiaTensorWorld().inverse() * ToBt(rb.angularAccel_);
                    rigid.applyTorque(ToBt(rb.torque_) + fromAccel);
                    rigid.applyTorqueImpulse(ToBt(rb.angularImpulse_));
                }
                if (rb.wakeRequested_) rigid.activate(true);
            }
            // Pushes count for one step and are then dropped, also for kinematic bodies, which
            // never use them. Otherwise they would pile up and break loose when the body turns
            // dynamic.
            rb.force_ = rb.torque_ = rb.angularAccel_ = rb.angularImpulse_ = glm::vec3(0.0f);
            rb.velocityDirty_ = false;
            rb.wakeRequested_ = false;
        }
    }

    void WriteBackBodies() {
        for (auto& holder : bodies) {
            PhysicsBodyEntry& body = *holder;
            if (!body.inWorld) continue;
            Rigidbody& rb = *body.rb;
            const btRigidBody& rigid = *body.rigid;
            // Copied even for sleeping and kinematic bodies, so the component reports what Bullet
            // holds, including the velocity derived from a kinematic body's motion.
            rb.velocity_ = ToGlm(rigid.getLinearVelocity());
            rb.angularVelocity_ = ToGlm(rigid.getAngularVelocity());
            // Sleeping bodies keep their pose; not touching the transform keeps later queries cheap.
            if (body.kinematic || !rigid.isActive()) continue;
            const btTransform& pose = rigid.getWorldTransform();
            // A broken result is not written, so the transform keeps its last good pose.
            if (!Finite(ToGlm(pose.getOrigin()))) continue;
            Transform& t = rb.transform();
            t.SetPositionAndRotation(ToGlm(pose.getOrigin()), glm::normalize(ToGlm(pose.getRotation())));
            // Read back from the transform rather than taken from Bullet, since going through the
            // parent's space may round. Comparing like with like keeps the next sync from
            // mistaking that for a move by code.
            body.writtenPosition = t.position();
            body.writtenRotation = t.rotation();
            body.hasWritten = true;
        }
    }

    // Sleeping bodies ignore gravity, so a change of it would otherwise leave them as they are.
    void WakeAll() {
        for (auto& body : bodies) {
            if (body->inWorld && !body->kinematic) body->rigid->activate(true);
        }
    }

    // Wakes the bodies whose boxes reach into this one: a collider that came, changed or went there may have
    // held them up or now stands in their way. Bodies elsewhere sleep on.
    void WakeAround(const btVector3& min, const btVector3& max) {
        // The box grows on every side: with its top at 1.00, a body whose box starts at 1.04 above
        // it is woken, one at 1.06 is not.
        const btVector3 reach(kWakeReach, kWakeReach, kWakeReach);
        for (auto& body : bodies) {
            if (!body->inWorld || body->kinematic) continue;
            btVector3 bodyMin, bodyMax;
            body->rigid->getAabb(bodyMin, bodyMax);
            if (TestAabbAgainstAabb2(min - reach, max + reach, bodyMin, bodyMax)) body->rigid->activate(true);
        }
    }
    // Uses the pose the Bullet object still has, which during a rebuild is the old place. It works
    // after the object has left the world too, as long as the entry keeps object and shape.
    void WakeAround(const PhysicsColliderEntry& entry) {
        if (!entry.object || !entry.shape.shape) return;
        btVector3 min, max;
        entry.shape.shape->getAabb(entry.object->getWorldTransform(), min, max);
        WakeAround(min, max);
    }

    // ---- colliders ----

    static PhysicsBodyEntry* FindBody(const Collider& collider) {
        // Controllers are moved by Move, so they never become part of a body, even when one sits
        // on the same object or above.
        if (ComponentCast<CharacterController>(&collider)) return nullptr;
        for (const Transform* current = &collider.transform(); current; current = current->parent()) {
            for (const auto& component : current->gameObject()->components()) {
                auto* body = ComponentCast<Rigidbody>(component.get());
                // The nearest registered body wins, starting at the collider's own object. A
                // Rigidbody without an entry is passed over and the search goes on upwards.
                if (body && body->entry_) return body->entry_;
            }
        }
        return nullptr;
    }

    void ResolveAttachments() {
        for (auto& holder : colliders) {
            PhysicsColliderEntry& entry = *holder;
            PhysicsBodyEntry* body = FindBody(*entry.collider);
            if (body == entry.body) continue;
            if (entry.body) {
                // The old body's compound has to release the child while the entry is still listed
                // there; the new body below is taken apart too, so that both are rebuilt with the
                // right children.
                InvalidateCompound(*entry.body);
                std::erase(entry.body->attached, &entry);
            }
            entry.body = body;
            if (body) {
                body->attached.push_back(&entry);
                InvalidateCompound(*body);
            }
            // Changing body can turn a static collider into a proxy or back, so the colliders must
            // be walked even if nothing has moved.
            collidersDirty = true;
        }
        attachmentsDirty = false;
        syncedHierarchy = Transform::hierarchyVersion();
    }

    ColliderMode DesiredMode(const PhysicsColliderEntry& entry) const {
        // No shape (zero size) or a pose that is not a number: out of the world until it is sound again.
        if (!entry.shape.shape || !Finite(entry.center) ||
            !std::isfinite(glm::dot(entry.rotation, entry.rotation))) {
            return ColliderMode::None;
        }
        // Tested before body and isTrigger, so neither changes how a controller is placed in the
        // world.
        if (ComponentCast<CharacterController>(entry.collider)) return ColliderMode::Controller;
        if (entry.body)
            return entry.collider->isTrigger ? ColliderMode::BodyTrigger : ColliderMode::BodyProxy;
        return entry.collider->isTrigger ? ColliderMode::StaticTrigger : ColliderMode::Static;
    }

    // May be called twice without harm. The Bullet object is kept for reuse; only its place in the
    // world is given up.
    void RemoveObject(PhysicsColliderEntry& entry) {
        if (entry.mode == ColliderMode::None) return;
        world.removeCollisionObject(entry.object.get());
        entry.mode = ColliderMode::None;
    }

    // Expects an object that has its shape and pose and is not in the world, since the broadphase
    // box is made from them on adding.
    void AddObject(PhysicsColliderEntry& entry, ColliderMode mode) {
        btCollisionObject& object = *entry.object;
        // These defaults serve the two static modes. All bits with the static bit (2) flipped off
        // gives -3, which matches every group but the static one.
        int flags = 0, group = kGroupStatic, mask = kMaskAll ^ kGroupStatic;
        object.setActivationState(ACTIVE_TAG);
        switch (mode) {
            case ColliderMode::Static:
                flags = btCollisionObject::CF_STATIC_OBJECT;
                break;
            case ColliderMode::StaticTrigger:
                flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
                break;
            // Moves with its body, so it is kinematic and in the default group, where it can meet
            // static colliders as well as bodies. It never goes to sleep.
            case ColliderMode::BodyTrigger:
                flags = btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
                group = kGroupDefault;
                mask = kMaskAll;
                object.setActivationState(DISABLE_DEACTIVATION);
                break;
            // Stands in for the compound child in ray casts, sweeps and penetration tests. The
            // empty mask gives it no contact pairs, so the body does not collide with its own
            // double.
            case ColliderMode::BodyProxy:
                flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
                group = kGroupQuery;
                mask = 0;
                break;
            case ColliderMode::Controller:
                flags = btCollisionObject::CF_KINEMATIC_OBJECT;
                group = kGroupDefault;
                mask = kMaskAll;
                object.setActivationState(DISABLE_DEACTIVATION);
                break;
            case ColliderMode::None:
                return;
        }
        object.setCollisionFlags(flags);
        world.addCollisionObject(&object, group, mask);
        entry.mode = mode;
    }

    // Brings one collider up to date in a fixed order: pose, shape, mode, then its place in the
    // body's compound. Later steps use the results of earlier ones.
    void SyncCollider(PhysicsColliderEntry& entry) {
        Collider& collider = *entry.collider;
        const Transform& transform = collider.transform();
        if (const uint64_t stamp = transform.worldPoseStamp(); stamp != entry.poseStamp) {
            entry.poseStamp = stamp;
            entry.localToWorld = transform.localToWorldMatrix();
            entry.transformRotation = transform.rotation();
            entry.absScale = glm::abs(transform.lossyScale());
        }
        // As Collider::CurrentParams, worldCenter and worldRotation work them out, from the kept pose.
        const ColliderShapeParams params = collider.ShapeParams(entry.absScale);
        // Params include the world scale, so scaling an object rebuilds its shape, while moving or
        // turning it does not.
        const bool rebuild = !entry.built || !(params == entry.params);
        // The offset is scaled and turned with the object: with the object at (10, 0, 0), a scale
        // of 2 and a center of (1, 0, 0), the world centre is (12, 0, 0).
        const glm::vec3 center = glm::vec3(entry.localToWorld * glm::vec4(collider.center, 1));
        const glm::quat rotation =
            collider.FollowsRotation() ? entry.transformRotation : glm::quat(1, 0, 0, 0);
        // An exact comparison is enough, as a collider that stands still keeps its stored pose and
        // arrives at the same numbers.
        const bool moved = center != entry.center || rotation != entry.rotation;
        entry.center = center;
        entry.rotation = rotation;
        const btTransform pose = ToBt(center, rotation);
        if (rebuild) {
            WakeAround(entry);  // where it stood
            // The old shape is released by the assignment below, so the world and the body's
            // compound must drop their pointers to it first.
            RemoveObject(entry);
            if (entry.body) InvalidateCompound(*entry.body);
            entry.shape = collider.BuildShape(params);
            entry.params = params;
            // Set even when no shape came back, so building is not tried again until the params
            // change.
            entry.built = true;
            if (entry.shape.shape) {
                btVector3 min, max;
                entry.shape.shape->getAabb(pose, min, max);
                WakeAround(min, max);
            }
        }
        const ColliderMode mode = DesiredMode(entry);
        if (rebuild || mode != entry.mode) {
            RemoveObject(entry);
            // True when membership of the compound no longer fits the mode. Switching isTrigger on
            // for child 0 gives BodyTrigger with an index of 0, and the compound is rebuilt
            // without it.
            if (entry.body && (mode == ColliderMode::BodyProxy) != (entry.childIndex >= 0)) {
                InvalidateCompound(*entry.body);
            }
            if (mode != ColliderMode::None) {
                if (!entry.object) {
                    entry.object = std::make_unique<btCollisionObject>();
                    entry.object->setUserIndex(kObjectCollider);
                    entry.object->setUserPointer(&entry);
                }
                entry.object->setCollisionShape(entry.shape.shape.get());
                entry.object->setWorldTransform(pose);
                AddObject(entry, mode);
            }
        } else if (moved && entry.mode != ColliderMode::None) {
            entry.object->setWorldTransform(pose);
            world.updateSingleAabb(entry.object.get());
        }
        // Handles a collider that moved relative to its body. A compound marked dirty is skipped,
        // since its rebuild takes the current poses anyway.
        if (entry.body && entry.childIndex >= 0 && !entry.body->compoundDirty) {
            const btTransform local = BodyPose(*entry.body).inverse() * pose;
            // Compared in body space, so a body moving as a whole changes nothing here. The
            // absolute value is needed because q and -q are the same rotation.
            const bool same =
                (local.getOrigin() - entry.localToBody.getOrigin()).length2() < 1e-12f &&
                std::abs(local.getRotation().dot(entry.localToBody.getRotation())) > 1.0f - 1e-7f;
            if (!same) {
                entry.localToBody = local;
                entry.body->compound->updateChildTransform(entry.childIndex, local, true);
            }
        }
    }

    // Attachments come first, because a collider's mode depends on its body. If neither poses nor
    // colliders have changed since the last pass it returns early, which keeps repeated queries
    // between changes cheap.
    void SyncColliders() {
        if (attachmentsDirty || Transform::hierarchyVersion() != syncedHierarchy) ResolveAttachments();
        if (!collidersDirty && Transform::poseVersion() == syncedPose) return;
        for (auto& entry : colliders) SyncCollider(*entry);
        collidersDirty = false;
        syncedPose = Transform::poseVersion();
    }

    // The pairs vanish without an exit callback, as DiffTouching no longer finds them among the
    // previous ones.
    void ForgetPairs(const Collider* collider) {
        std::erase_if(touching, [&](const Touch& t) { return t.key.a == collider || t.key.b == collider; });
    }

    // ---- contacts and callbacks ----

    struct Side {
        Collider* collider = nullptr;
        PhysicsColliderEntry* entry = nullptr;
        PhysicsBodyEntry* body = nullptr;
    };

    // Leads from a Bullet object back to engine colliders. For a body the child index picks the
    // collider, and an index out of range falls back to the first child. An unknown object or an
    // empty compound gives an empty Side, which the caller skips.
    static Side Resolve(const btCollisionObject* object, int childIndex) {
        Side side;
        if (!object) return side;
        if (object->getUserIndex() == kObjectCollider) {
            side.entry = static_cast<PhysicsColliderEntry*>(object->getUserPointer());
            side.collider = side.entry->collider;
            side.body = side.entry->body;
        } else if (object->getUserIndex() == kObjectBody) {
            side.body = static_cast<PhysicsBodyEntry*>(object->getUserPointer());
            if (side.body->children.empty()) return Side{};
            const int index =
                childIndex >= 0 && childIndex < static_cast<int>(side.body->children.size()) ? childIndex : 0;
            side.entry = side.body->children[static_cast<size_t>(index)];
            side.collider = side.entry->collider;
        }
        return side;
    }

    void CollectTouching(std::vector<Touch>& now) {
        const int count = dispatcher.getNumManifolds();
        for (int i = 0; i < count; ++i) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
            const int points = manifold->getNumContacts();
            // Bullet keeps a manifold as soon as the boxes overlap, so one without points is no
            // contact.
            if (points == 0) continue;
            const btManifoldPoint& first = manifold->getContactPoint(0);
            Side a = Resolve(manifold->getBody0(), first.m_index0);
            Side b = Resolve(manifold->getBody1(), first.m_index1);
            if (!a.collider || !b.collider || a.collider == b.collider) continue;
            // Parts of one body do not report each other, such as a trigger zone and the solid
            // hull it is attached to.
            if (a.body && a.body == b.body) continue;
            const bool trigger = a.entry->IsTrigger() || b.entry->IsTrigger();
            if (!trigger) {
                // A solid pair counts only with a dynamic body on at least one side; kinematic
                // bodies or controllers against static colliders raise no collision callbacks.
                // Triggers have no such condition.
                const bool dynamicA =
                    a.body && !a.body->kinematic && a.entry->mode == ColliderMode::BodyProxy;
                const bool dynamicB =
                    b.body && !b.body->kinematic && b.entry->mode == ColliderMode::BodyProxy;
                if (!dynamicA && !dynamicB) continue;
            }
            const float threshold = trigger ? kTriggerTouch : kCollisionTouch;
            bool touches = false;
            for (int p = 0; p < points && !touches; ++p)
                touches = manifold->getContactPoint(p).getDistance() < threshold;
            if (!touches) continue;
            Touch touch;
            // Sorting the two by address gives a pair the same key in every step, whichever way
            // round Bullet lists it.
            const bool aFirst = std::less<const Collider*>()(a.collider, b.collider);
            touch.key = {aFirst ? a.collider : b.collider, aFirst ? b.collider : a.collider, trigger};
            touch.a = const_cast<Collider*>(touch.key.a);
            touch.b = const_cast<Collider*>(touch.key.b);
            touch.manifold = manifold;
            touch.aIsBody0 = aFirst;
            now.push_back(std::move(touch));
        }
        // DiffTouching merges two sorted lists and relies on this order. A pair may have several
        // manifolds, and dropping the duplicates yields one callback per pair.
        std::sort(now.begin(), now.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
        now.erase(std::unique(now.begin(), now.end(),
                              [](const Touch& x, const Touch& y) { return x.key == y.key; }),
                  now.end());
    }

    // The collider's own object hears first, then the body's object. The second slot stays null
    // when both are the same, so a component is not called twice for one event.
    static void Recipients(Collider* collider, Ref<GameObject> (&out)[2]) {
        out[0] = collider->gameObject();
        PhysicsColliderEntry* entry = collider->entry_;
        GameObject* bodyObject = entry && entry->body ? entry->body->rb->gameObject() : nullptr;
        out[1] = bodyObject != collider->gameObject() ? bodyObject : nullptr;
    }

    // Describes the contact as seen by the side that is not "other". A null manifold leaves the
    // contact list empty.
    static Collision Describe(Collider* other, const btPersistentManifold* manifold, bool selfIsBody0,
                              const glm::vec3& selfVelocity, const glm::vec3& otherVelocity) {
        Collision c;
        c.collider = other;
        PhysicsColliderEntry* entry = other->entry_;
        c.rigidbody = entry && entry->body ? entry->body->rb : nullptr;
        c.relativeVelocity = selfVelocity - otherVelocity;
        if (manifold) {
            for (int p = 0; p < manifold->getNumContacts(); ++p) {
                const btManifoldPoint& point = manifold->getContactPoint(p);
                ContactPoint contact;
                // Bullet gives one point on each surface; the midpoint is the same for both sides,
                // even with a gap or an overlap.
                contact.point =
                    (ToGlm(point.getPositionWorldOnA()) + ToGlm(point.getPositionWorldOnB())) * 0.5f;
                const glm::vec3 normalOnB = ToGlm(point.m_normalWorldOnB);
                // Bullet's normal points from body 1 towards body 0. It fits as it is when the
                // listener is body 0 and is flipped otherwise.
                contact.normal = selfIsBody0 ? normalOnB : -normalOnB;
                contact.separation = point.getDistance();
                c.contacts.push_back(contact);
            }
        }
        return c;
    }

    // The body's linear velocity, without the share its spin adds at the contact point. A collider
    // without a body counts as standing still.
    static glm::vec3 VelocityOf(const Collider* collider) {
        PhysicsColliderEntry* entry = collider->entry_;
        return entry && entry->body ? entry->body->rb->velocity() : glm::vec3(0.0f);
    }

    // Both colliders must be alive, as they are used without a check. Trigger events leave the two
    // Collision values at their defaults, since trigger callbacks are passed just the collider.
    Event MakeEvent(Callback kind, const Touch& touch, bool withContacts) {
        Event event;
        event.kind = kind;
        event.a = touch.a;
        event.b = touch.b;
        Collider* a = touch.a.get();
        Collider* b = touch.b.get();
        Recipients(a, event.aObjects);
        Recipients(b, event.bObjects);
        if (kind == kOnCollisionEnter || kind == kOnCollisionExit) {
            const btPersistentManifold* manifold = withContacts ? touch.manifold : nullptr;
            const glm::vec3 va = VelocityOf(a), vb = VelocityOf(b);
            event.forA = Describe(b, manifold, touch.aIsBody0, va, vb);
            event.forB = Describe(a, manifold, !touch.aIsBody0, vb, va);
        }
        return event;
    }

    // Compares this step's touching pairs with the previous step's and lists the callbacks due.
    std::vector<Event> DiffTouching() {
        // Walks both sorted lists side by side. With A and B touching before and B and C now, A
        // gets an exit, C an enter, and B a stay if it is a trigger pair; a lasting solid contact
        // raises nothing.
        std::vector<Touch> now;
        CollectTouching(now);
        std::vector<Event> events;
        size_t i = 0, j = 0;
        while (i < touching.size() || j < now.size()) {
            if (j == now.size() || (i < touching.size() && touching[i].key < now[j].key)) {
                const Touch& gone = touching[i++];
                // An exit is not reported once one of the two colliders is gone.
                if (!gone.a || !gone.b) continue;
                events.push_back(
                    MakeEvent(gone.key.trigger ? kOnTriggerExit : kOnCollisionExit, gone, false));
            } else if (i == touching.size() || now[j].key < touching[i].key) {
                const Touch& fresh = now[j++];
                events.push_back(
                    MakeEvent(fresh.key.trigger ? kOnTriggerEnter : kOnCollisionEnter, fresh, true));
            } else {
                if (now[j].key.trigger) events.push_back(MakeEvent(kOnTriggerStay, now[j], false));
                ++i;
                ++j;
            }
        }
        // Manifolds belong to Bullet and may be freed or reused in the next step, so the kept list
        // must not hold on to them.
        for (Touch& touch : now) touch.manifold = nullptr;
        touching = std::move(now);
        return events;
    }

    static void Send(Ref<GameObject> (&objects)[2], Callback kind, Collider* other,
                     const Collision& collision) {
        for (auto& handle : objects) {
            GameObject* object = handle.get();
            if (!object) continue;
            // Targets are gathered before any call, because a callback may add or remove
            // components and so change the list being walked.
            std::vector<Ref<Component>> targets;
            for (const auto& component : object->components()) {
                if (component->HasCallback(kind)) targets.emplace_back(component.get());
            }
            for (auto& target : targets) {
                Component* component = target.get();
                // Checked right before the call, as an earlier target may have destroyed or
                // disabled this one.
                if (!component || !component->isActiveAndEnabled()) continue;
                switch (kind) {
                    case kOnTriggerEnter:
                        component->OnTriggerEnter(other);
                        break;
                    case kOnTriggerStay:
                        component->OnTriggerStay(other);
                        break;
                    case kOnTriggerExit:
                        component->OnTriggerExit(other);
                        break;
                    case kOnCollisionEnter:
                        component->OnCollisionEnter(collision);
                        break;
                    case kOnCollisionExit:
                        component->OnCollisionExit(collision);
                        break;
                    default:
                        break;
                }
            }
        }
    }

    static void Deliver(std::vector<Event>& events) {
        for (Event& event : events) {
            Collider* a = event.a.get();
            Collider* b = event.b.get();
            if (!a || !b) continue;
            Send(event.aObjects, event.kind, b, event.forA);
            // Tested again because the first side's callbacks may have destroyed either collider,
            // and the second side would be handed a pointer to it.
            if (!event.a.get() || !event.b.get()) continue;
            Send(event.bObjects, event.kind, a, event.forB);
        }
    }

    // ---- queries ----

    struct RayCollector : btCollisionWorld::RayResultCallback {
        std::span<RaycastHit> out;
        int count = 0;
        glm::vec3 origin{0.0f}, direction{0.0f};
        float length = 0.0f;
        int mask = 0;

        // Replaces Bullet's group test, which would reject the proxies with their empty mask.
        // Triggers pass.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* entry = ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            if (!entry) return false;
            const int layer = entry->collider->gameObject()->layer();
            // With the mask ~4 a collider on layer 2 gives 1 << 2 = 4 and is left out. The
            // unsigned shift needs layers from 0 to 31.
            if ((static_cast<uint32_t>(mask) & (1u << layer)) == 0) return false;
            // A ray that starts inside a collider does not report it.
            const glm::vec3 local = glm::inverse(entry->rotation) * (origin - entry->center);
            return !entry->collider->ContainsLocal(local, entry->params);
        }

        // Keeps the results sorted nearest first with one hit per collider. The returned fraction
        // tells Bullet how far along the ray hits still matter.
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
            const auto* entry = ColliderOf(result.m_collisionObject);
            if (!entry) return m_closestHitFraction;
            const float distance = result.m_hitFraction * length;
            const int capacity = static_cast<int>(out.size());
            for (int i = 0; i < count; ++i) {
                // One collider can report several hits, such as the triangles of a mesh. A farther
                // one is dropped; a nearer one removes the old entry and is then inserted like any
                // other.
                if (out[static_cast<size_t>(i)].collider != entry->collider) continue;
                if (distance >= out[static_cast<size_t>(i)].distance) return m_closestHitFraction;
                for (int k = i; k + 1 < count; ++k)
                    out[static_cast<size_t>(k)] = out[static_cast<size_t>(k + 1)];
                --count;
                break;
            }
            if (count == capacity && distance >= out[static_cast<size_t>(count - 1)].distance)
                return m_closestHitFraction;
            // Insertion from the back: a full buffer of two holding 3 and 7 takes a 5 at index 1
            // and loses the 7; a 1 moves the 3 to index 1 and goes in front. Cast refuses empty
            // buffers, so there is at least one slot.
            int at = std::min(count, capacity - 1);
            while (at > 0 && out[static_cast<size_t>(at - 1)].distance > distance) {
                if (at < capacity) out[static_cast<size_t>(at)] = out[static_cast<size_t>(at - 1)];
                --at;
            }
            btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                  : result.m_collisionObject->getWorldTransform().getBasis() *
                                                        result.m_hitNormalLocal;
            if (normal.length2() > 1e-12f) normal.normalize();
            RaycastHit& hit = out[static_cast<size_t>(at)];
            hit.collider = entry->collider;
            hit.rigidbody = entry->body ? entry->body->rb : nullptr;
            hit.distance = distance;
            hit.point = origin + direction * distance;
            hit.normal = ToGlm(normal);
            count = std::min(count + 1, capacity);
            m_collisionObject = result.m_collisionObject;
            // Until the buffer is full the whole ray stays open. After that the farthest kept hit
            // is the limit: at 25 on a ray of 100 the fraction is 0.25.
            m_closestHitFraction =
                count == capacity ? out[static_cast<size_t>(count - 1)].distance / length : 1.0f;
            return m_closestHitFraction;
        }
    };

    int Cast(const glm::vec3& origin, const glm::vec3& direction, std::span<RaycastHit> results,
             float maxDistance, int layerMask) {
        // Written as a negated comparison so that a NaN distance is refused too.
        if (results.empty() || !(maxDistance > 0.0f) || !Finite(origin) || !Finite(direction)) return 0;
        const float dirLength = glm::length(direction);
        if (dirLength < 1e-12f) return 0;
        SyncColliders();
        RayCollector collector;
        collector.out = results;
        collector.origin = origin;
        // Normalizing makes hit distances world units, whatever the length of the caller's
        // direction.
        collector.direction = direction / dirLength;
        collector.length = std::min(maxDistance, kMaxRayLength);
        collector.mask = layerMask;
        collector.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
        const glm::vec3 end = origin + collector.direction * collector.length;
        world.rayTest(ToBt(origin), ToBt(end), collector);
        return collector.count;
    }

    // ---- character controller ----

    static bool BlocksController(const PhysicsColliderEntry* entry, const PhysicsColliderEntry* self) {
        // A null entry also covers body compounds, whose proxies are tested in their place.
        // Objects below the controller, such as a carried item, move with it and must not hold it
        // back.
        if (!entry || entry == self || entry->IsTrigger()) return false;
        return !entry->collider->transform().IsChildOf(&self->collider->transform());
    }

    struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
        const PhysicsColliderEntry* self;
        btVector3 direction;
        // Needs from and to to differ, since the direction is normalized; Move stops before a
        // sweep shorter than 1e-6.
        SweepCallback(const PhysicsColliderEntry* controller, const btVector3& from, const btVector3& to)
            : ClosestConvexResultCallback(from, to), self(controller), direction((to - from).normalized()) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return BlocksController(ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)),
                                    self);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                                 bool normalInWorldSpace) override {
            // Brought to world space before comparing with the motion. On a level walk the floor's
            // normal gives a dot product of 0, so the ground underfoot is no obstacle.
            const btVector3 normal =
                normalInWorldSpace
                    ? result.m_hitNormalLocal
                    : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
            // Surfaces the motion leaves or slides along do not stop it.
            if (normal.dot(direction) > -1e-3f) return m_closestHitFraction;
            return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
        }
    };

    struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
        const PhysicsColliderEntry* self;
        float deepest = 0.0f;
        btVector3 push{0, 0, 0};
        explicit PenetrationCallback(const PhysicsColliderEntry* controller) : self(controller) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return BlocksController(ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)),
                                    self);
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            const float distance = point.getDistance();
            // Overlap is a negative distance. Starting from 0, it ignores mere proximity and keeps
            // the deepest overlap.
            if (distance < deepest) {
                deepest = distance;
                // Bullet may list the controller as either side; the push has to point out of the
                // obstacle, towards the controller.
                const bool selfIsA = a->getCollisionObject() == self->object.get();
                push = selfIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
            }
            return 0;
        }
    };

    // Updates the kept centre along with Bullet's object, so entry and world agree for the tests
    // that follow.
    void PlaceController(PhysicsColliderEntry& entry, const glm::vec3& center) {
        entry.center = center;
        entry.object->setWorldTransform(ToBt(center, entry.rotation));
        world.updateSingleAabb(entry.object.get());
    }

    glm::vec3 RecoverFromPenetration(PhysicsColliderEntry& entry, glm::vec3 center) {
        // Resolves the deepest overlap per pass, at most four times, because leaving one surface
        // may press into another. An overlap of 0.02 moves the centre by 0.0201; what remains
        // after the last pass is left.
        for (int iteration = 0; iteration < 4; ++iteration) {
            PlaceController(entry, center);
            PenetrationCallback callback(&entry);
            world.contactTest(entry.object.get(), callback);
            if (callback.deepest > -1e-4f) break;
            center += ToGlm(callback.push) * (-callback.deepest + 1e-4f);
        }
        return center;
    }

    // Sweeps the shape along the motion and slides along what it meets, up to six times. The
    // recovery at both ends runs even for zero motion, so such a call can still move the
    // controller out of an overlap.
    uint32_t Move(CharacterController& controller, const glm::vec3& motion) {
        SyncColliders();
        PhysicsColliderEntry* entry = controller.entry_;
        if (!entry || entry->mode != ColliderMode::Controller || !Finite(motion)) return kCollidedNone;
        auto* shape = static_cast<btConvexShape*>(entry->shape.shape.get());
        const glm::vec3 start = entry->center;
        glm::vec3 center = RecoverFromPenetration(*entry, start);
        // With a limit of 45 degrees the cosine is about 0.707: a normal with y = 0.8 (37 degrees)
        // is ground, one with y = 0.6 (53 degrees) is a wall.
        const float cosSlope = std::cos(glm::radians(std::clamp(controller.slopeLimit, 0.0f, 90.0f)));
        const float skin = std::max(controller.skinWidth, 1e-4f);
        uint32_t flags = kCollidedNone;
        glm::vec3 remaining = motion;
        const btQuaternion rotation = ToBt(entry->rotation);
        for (int iteration = 0; iteration < 6; ++iteration) {
            const float length = glm::length(remaining);
            if (length < 1e-6f) break;
            const glm::vec3 direction = remaining / length;
            const btVector3 from = ToBt(center), to = ToBt(center + remaining);
            SweepCallback callback(entry, from, to);
            world.convexSweepTest(shape, btTransform(rotation, from), btTransform(rotation, to), callback,
                                  0.0f);
            if (!callback.hasHit()) {
                center += remaining;
                break;
            }
            const glm::vec3 normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
            // Dividing the skin by this keeps the gap measured at right angles to the surface.
            // With a skin of 0.08 a head-on hit stops 0.08 short, a hit at 0.5 stops 0.16 short
            // along the path. The floor of 0.1 limits that to ten skins.
            const float approach = std::max(-glm::dot(direction, normal), 0.1f);
            // Never negative, so a controller already inside the skin stays put instead of being
            // moved back.
            const float travel = std::max(0.0f, callback.m_closestHitFraction * length - skin / approach);
            center += direction * travel;
            if (normal.y >= cosSlope) {
                flags |= kCollidedBelow;
            } else if (normal.y <= -0.7f) {
                flags |= kCollidedAbove;
            } else {
                flags |= kCollidedSides;
            }
            glm::vec3 rest = direction * (length - travel);
            // Removes the part of the motion that goes into the surface: (1, -1, 0) against a
            // floor with normal (0, 1, 0) leaves (1, 0, 0) for the next sweep.
            rest -= normal * glm::dot(rest, normal);
            remaining = rest;
        }
        center = RecoverFromPenetration(*entry, center);
        // Recovery may shift the centre after its last placement, so the final position is set
        // once more.
        PlaceController(*entry, center);
        Transform& t = controller.transform();
        // Applies the difference rather than the centre itself, which may be offset from the
        // transform.
        t.setPosition(t.position() + (center - start));
        return flags;
    }
};

// ---- PhysicsWorld ----

PhysicsWorld::PhysicsWorld(Scene& scene) : SceneSystem(scene), impl_(std::make_unique<Impl>()) {
    impl_->world.setGravity(ToBt(gravity_));
}

// Defined here because destroying impl_ needs the complete Impl type.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::PhysicsStep(float fixedDelta) {
    if (autoSimulation_) Simulate(fixedDelta);
}

void PhysicsWorld::Simulate(float step) {
    if (impl_->stepping) {
        Log::Error("Physics step refused: the world is already stepping");
        return;
    }
    // Refuses zero, negative, infinite and NaN steps before anything is touched; pending forces
    // stay for the next valid one.
    if (!(step > 0.0f) || !std::isfinite(step)) return;
    impl_->stepping = true;
    // Colliders go before bodies, since compounds are built from the entries' fresh shapes and
    // poses.
    impl_->SyncColliders();
    impl_->SyncBodies(gravity_);
    // With zero substeps allowed, Bullet takes a single step of exactly this length instead of
    // dividing time into its own fixed steps.
    impl_->world.stepSimulation(step, 0);
    impl_->WriteBackBodies();
    std::vector<Impl::Event> events = impl_->DiffTouching();
    // Cleared before delivery, so a callback may step the world itself. The events are a local
    // list and are not disturbed by that.
    impl_->stepping = false;
    Impl::Deliver(events);
}

void PhysicsWorld::setGravity(const glm::vec3& gravity) {
    gravity_ = gravity;
    // Bodies opt out of the world's gravity and get theirs from gravity_ in the next SyncBodies.
    impl_->world.setGravity(ToBt(gravity));
    impl_->WakeAll();
}

// Updates colliders for queries; simulated bodies take over their transforms at the next step.
void PhysicsWorld::SyncTransforms() {
    impl_->SyncColliders();
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                           float maxDistance, int layerMask) {
    // Cast into a local first, so the caller's hit keeps its old contents on a miss. A buffer of
    // one makes the ray shrink to the nearest hit.
    RaycastHit found;
    if (impl_->Cast(origin, direction, std::span<RaycastHit>(&found, 1), maxDistance, layerMask) == 0)
        return false;
    hit = found;
    return true;
}

int PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                             std::span<RaycastHit> results, float maxDistance, int layerMask) {
    return impl_->Cast(origin, direction, results, maxDistance, layerMask);
}

// Counts colliders present in Bullet; those without a usable shape or pose are left out.
int PhysicsWorld::colliderCount() const {
    return static_cast<int>(std::count_if(impl_->colliders.begin(), impl_->colliders.end(),
                                          [](const auto& e) { return e->mode != ColliderMode::None; }));
}

int PhysicsWorld::bodyCount() const {
    return static_cast<int>(
        std::count_if(impl_->bodies.begin(), impl_->bodies.end(), [](const auto& b) { return b->inWorld; }));
}

// Creates just the entry; shape and Bullet object follow at the next sync. Adding the same
// collider twice has no effect.
void PhysicsWorld::Add(Collider& collider) {
    if (collider.entry_) return;
    auto entry = std::make_unique<PhysicsColliderEntry>();
    entry->collider = &collider;
    collider.entry_ = entry.get();
    impl_->colliders.push_back(std::move(entry));
    impl_->attachmentsDirty = true;
    impl_->collidersDirty = true;
}

// The order is essential: world and compound let go of the shape first, WakeAround still needs the
// entry's object and shape, and erasing the entry frees both at the end.
void PhysicsWorld::Remove(Collider& collider) {
    PhysicsColliderEntry* entry = collider.entry_;
    if (!entry) return;
    impl_->RemoveObject(*entry);
    if (entry->body) {
        impl_->InvalidateCompound(*entry->body);
        std::erase(entry->body->attached, entry);
    }
    impl_->ForgetPairs(&collider);
    impl_->WakeAround(*entry);
    collider.entry_ = nullptr;
    std::erase_if(impl_->colliders, [&](const auto& held) { return held.get() == entry; });
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.entry_) return;
    auto entry = std::make_unique<PhysicsBodyEntry>();
    entry->rb = &body;
    body.entry_ = entry.get();
    impl_->bodies.push_back(std::move(entry));
    // Colliders on this object and below may now belong to the new body, so attachments are worked
    // out again.
    impl_->attachmentsDirty = true;
    impl_->collidersDirty = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    PhysicsBodyEntry* entry = body.entry_;
    if (!entry) return;
    impl_->RemoveBodyFromWorld(*entry);
    // The colliders outlive the body, so their pointers to it are cleared before the entry is
    // freed. The next sync attaches them to a body further up or makes them static.
    for (PhysicsColliderEntry* collider : entry->attached) {
        collider->body = nullptr;
        collider->childIndex = -1;
    }
    body.entry_ = nullptr;
    std::erase_if(impl_->bodies, [&](const auto& held) { return held.get() == entry; });
    impl_->attachmentsDirty = true;
    // Needed on its own: if no other body is found, ResolveAttachments sees no change from null,
    // and the modes would otherwise stay those of a body's colliders.
    impl_->collidersDirty = true;
}

uint32_t PhysicsWorld::MoveController(CharacterController& controller, const glm::vec3& motion) {
    return impl_->Move(controller, motion);
}

}  // namespace engine

namespace engine {

// False for a kinematic body and for one outside the Bullet world, as neither is at rest in the
// solver's sense.
bool Rigidbody::IsSleeping() const {
    return entry_ && entry_->inWorld && !entry_->kinematic && !entry_->rigid->isActive();
}

}  // namespace engine
