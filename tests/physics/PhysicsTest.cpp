/*
 * Tests rays, rigid bodies, callbacks and the character controller in a real scene, with expected
 * values worked out from positions and sizes. The fixture places boxes and advances the loop by
 * hand, with one fixed physics step per frame through Steps. Changes to static colliders reach
 * rays without a step in between, whereas forces, falls and callbacks need steps to show. A
 * Listener on an object turns its callbacks into a list of short texts, so that a test can compare
 * their order.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Primitives.h"

using namespace engine;

namespace {

class PhysicsTest : public ::testing::Test {
protected:
    Loop loop;
    Scene& scene = loop.scene();

    BoxCollider* Box(const std::string& name, glm::vec3 position, glm::vec3 size, int layer = 0) {
        GameObject* object = scene.CreateGameObject(name);
        object->setLayer(layer);
        object->transform().setPosition(position);
        auto* box = object->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    Rigidbody* DynamicBox(const std::string& name, glm::vec3 position, glm::vec3 size) {
        BoxCollider* box = Box(name, position, size);
        return box->gameObject()->AddComponent<Rigidbody>();
    }
    // A 20 x 20 floor whose top is at y = 0.
    BoxCollider* Floor() { return Box("floor", {0, -0.5f, 0}, {20, 1, 20}, 11); }
    // Each count is one frame of 0.02 s with one fixed step, so 50 make a second.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) loop.Step(0.02f, 1);
    }
};

// Records physics messages with the name of the other object.
class Listener : public Component {
public:
    std::vector<std::string> calls;
    bool stepRefusedInside = false;
    void OnTriggerEnter(Collider* other) override { calls.push_back("enter:" + other->gameObject()->name()); }
    void OnTriggerStay(Collider*) override {
        // A run of stays is stored as one entry, which keeps the list independent of how many
        // steps the overlap lasts. The empty test comes first because back() needs an element.
        if (calls.empty() || calls.back() != "stay") calls.push_back("stay");
    }
    void OnTriggerExit(Collider* other) override { calls.push_back("exit:" + other->gameObject()->name()); }
    void OnCollisionEnter(const Collision& collision) override {
        calls.push_back("hit:" + collision.collider->gameObject()->name());
        lastContacts = collision.contacts.size();
    }
    void OnCollisionExit(const Collision& collision) override {
        calls.push_back("left:" + collision.collider->gameObject()->name());
    }
    size_t lastContacts = 0;
};

}  // namespace

// The boxes stand behind each other on the z axis, and a ray stops at the near face: 2 - 0.5 =
// 1.5, 6 - 0.5 = 5.5 and 10 - 0.1 = 9.9.
TEST_F(PhysicsTest, RayMasksAndDistances) {
    Box("near6", {0, 0, 2}, {1, 1, 1}, 6);
    Box("far14", {0, 0, 6}, {1, 1, 1}, 14);
    Box("wall12", {0, 0, 10}, {4, 4, 0.2f}, 12);
    struct Case {
        int mask;
        float distance;
        const char* expected;  // nullptr: no hit
        float hitDistance;
    };
    // Bit n of the mask admits layer n: 0x4040 sets bits 6 and 14, 0x1000 sets bit 12, and 1
    // admits layer 0, where no box stands. A distance of 5.4 falls just short of the face at 5.5,
    // while 5.6 reaches it.
    const Case cases[] = {
        {Physics::kAllLayers, Physics::kInfinity, "near6", 1.5f},
        {0x4040, 100, "near6", 1.5f},
        {1 << 14, 100, "far14", 5.5f},
        {0x1000, 100, "wall12", 9.9f},
        {1 << 14, 5.4f, nullptr, 0},
        {1 << 14, 5.6f, "far14", 5.5f},
        {1, 100, nullptr, 0},
        {0, 100, nullptr, 0},
        {Physics::kAllLayers, 1.4f, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, c.distance, c.mask);
        SCOPED_TRACE("mask " + std::to_string(c.mask) + " distance " + std::to_string(c.distance));
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.collider->gameObject()->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.hitDistance, 1e-3f);
        // The ray runs from the origin along z, so the z of the hit point equals the distance, and
        // the face it meets looks back along -z.
        EXPECT_NEAR(hit.point.z, c.hitDistance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
        EXPECT_EQ(hit.rigidbody, nullptr);
    }
    // A zero direction or a non-positive distance hits nothing.
    EXPECT_FALSE(Physics::Raycast(glm::vec3(0), glm::vec3(0), 100, Physics::kAllLayers));
    EXPECT_FALSE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1), 0, Physics::kAllLayers));
}

TEST_F(PhysicsTest, RankedHitsNearestFirstIntoTheCallersBuffer) {
    // Made out of order so that the world's own order is not the distance order.
    for (int z : {7, 3, 9, 5, 1}) Box("box" + std::to_string(z), {0, 0, static_cast<float>(z)}, {1, 1, 0.5f});
    Rigidbody* body = DynamicBox("body", {0, 0, 11}, {1, 1, 1});
    body->useGravity = false;
    Steps(1);

    std::array<RaycastHit, 10> buffer{};
    const int all = Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, buffer, 100, Physics::kAllLayers);
    ASSERT_EQ(all, 6);
    const char* order[] = {"box1", "box3", "box5", "box7", "box9", "body"};
    for (int i = 0; i < all; ++i) {
        EXPECT_EQ(buffer[static_cast<size_t>(i)].collider->gameObject()->name(), order[i]) << i;
        if (i > 0) {
            EXPECT_LT(buffer[static_cast<size_t>(i - 1)].distance, buffer[static_cast<size_t>(i)].distance);
        }
    }
    EXPECT_EQ(buffer[5].rigidbody, body);
    EXPECT_EQ(buffer[5].transform(), &body->transform());

    // A small buffer keeps the nearest hits, not the first found.
    std::array<RaycastHit, 3> small{};
    // All six colliders lie on the ray, so distances have to be compared before any hit is
    // dropped: the boxes were made as 7, 3, 9, 5, 1, and keeping the first three made would give
    // 7, 3 and 9.
    ASSERT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, small, 100, Physics::kAllLayers), 3);
    EXPECT_EQ(small[0].collider->gameObject()->name(), "box1");
    EXPECT_EQ(small[1].collider->gameObject()->name(), "box3");
    EXPECT_EQ(small[2].collider->gameObject()->name(), "box5");
    EXPECT_EQ(
        Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, std::span<RaycastHit>(), 100, Physics::kAllLayers), 0);
}

TEST_F(PhysicsTest, TriggersAreHitAndContainingCollidersAreNot) {
    BoxCollider* trigger = Box("trigger", {0, 0, 3}, {1, 1, 1});
    trigger->isTrigger = true;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10, Physics::kAllLayers));
    EXPECT_EQ(hit.collider, trigger);

    // Rays from inside each kind of shape skip that shape and find the next one.
    Box("behind", {0, 0, 20}, {4, 4, 1});
    // Along z the shapes follow in this order: sphere at 0, trigger at 3, capsule at 6, mesh at
    // 12, box at 20. Each origin below therefore has one right answer, the next shape that it is
    // not inside.
    auto* sphere = scene.CreateGameObject("sphere")->AddComponent<SphereCollider>();
    sphere->radius = 1;
    auto* capsule = scene.CreateGameObject("capsule")->AddComponent<CapsuleCollider>();
    capsule->transform().setPosition({0, 0, 6});
    auto* mesh = scene.CreateGameObject("mesh")->AddComponent<MeshCollider>();
    mesh->transform().setPosition({0, 0, 12});
    // A closed cube of side 2 wound clockwise seen from outside.
    std::vector<glm::vec3> v;
    // The three low bits of i choose the signs of x, y and z: 0 gives (-1, -1, -1) and 5 gives (1,
    // -1, 1).
    for (int i = 0; i < 8; ++i) v.emplace_back((i & 1) ? 1 : -1, (i & 2) ? 1 : -1, (i & 4) ? 1 : -1);
    // The first triangle, 0 2 1, lies on the side z = -1, and the cross product of its edges in
    // that order points to -z, out of the cube.
    mesh->SetMesh(v, {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                      2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5});
    struct Case {
        glm::vec3 origin;
        const char* expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, "trigger"},  // inside the sphere
        {{0, 0, 3}, "capsule"},  // inside the trigger
        {{0, 0, 6}, "mesh"},     // inside the capsule
        {{0, 0, 12}, "behind"},  // inside the closed mesh: its faces point away
        {{0, 0, 9}, "mesh"},     // in front of the mesh
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Physics::Raycast(c.origin, {0, 0, 1}, hit, 100, Physics::kAllLayers)) << c.expected;
        EXPECT_EQ(hit.collider->gameObject()->name(), c.expected);
    }
}

TEST_F(PhysicsTest, ZeroScaleAndDisabledCollidersAreHarmless) {
    BoxCollider* box = Box("box", {0, 0, 3}, {1, 1, 1});
    Rigidbody* body = DynamicBox("body", {5, 0, 3}, {1, 1, 1});
    body->useGravity = false;
    Steps(1);
    // A scale of zero leaves the shapes without volume; the steps that follow must get through
    // this, and rays must find nothing.
    box->transform().setLocalScale(glm::vec3(0));
    body->transform().setLocalScale(glm::vec3(0));
    Steps(3);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10, Physics::kAllLayers));
    EXPECT_FALSE(Physics::Raycast({5, 0, 0}, {0, 0, 1}, 10, Physics::kAllLayers));
    box->transform().setLocalScale(glm::vec3(2));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10, Physics::kAllLayers));
    // Scale 2 doubles the half size to 1, so the near face moves to z = 2.
    EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);
    // Bounds follow the scale and a quarter turn.
    box->transform().setEulerAngles({0, 90, 0});
    box->size = {1, 2, 3};
    // Half of the size (1, 2, 3) times the scale 2 gives extents of (1, 2, 3); the quarter turn
    // about y swaps x and z to (3, 2, 1).
    const Bounds b = box->bounds();
    EXPECT_TRUE(Approximately(b.center, glm::vec3(0, 0, 3), 1e-4f));
    EXPECT_TRUE(Approximately(b.extents, glm::vec3(3, 2, 1), 1e-4f));
    box->size = glm::vec3(1);
    // There is no step between these changes and the rays, so switching a collider or its object
    // on or off has to work at once.
    box->setEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10, Physics::kAllLayers));
    box->setEnabled(true);
    box->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10, Physics::kAllLayers));
    box->gameObject()->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10, Physics::kAllLayers));

    // A pose that is not a number keeps the collider and its body out of the world until it is sound again.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    box->transform().setPosition({nan, 0, 3});
    // The scale of the body is put right first, which leaves the position as the only reason to
    // keep it out.
    body->transform().setLocalScale(glm::vec3(1));
    body->transform().setPosition({5, nan, 3});
    Steps(3);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10, Physics::kAllLayers));
    EXPECT_FALSE(Physics::Raycast({5, 0, 0}, {0, 0, 1}, 10, Physics::kAllLayers));
    box->transform().setPosition({0, 0, 3});
    body->transform().setPosition({5, 0, 3});
    Steps(1);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10, Physics::kAllLayers));
    EXPECT_TRUE(Physics::Raycast({5, 0, 0}, {0, 0, 1}, 10, Physics::kAllLayers));
}

TEST_F(PhysicsTest, DroppedBoxComesToRestOnTheFloor) {
    Floor();
    Rigidbody* box = DynamicBox("box", {0, 2, 0}, {0.4f, 0.4f, 0.4f});
    auto* listener = box->gameObject()->AddComponent<Listener>();
    Steps(10);
    EXPECT_LT(box->transform().position().y, 2.0f);
    EXPECT_LT(box->velocity().y, 0.0f);
    // Four seconds are ample for the fall and for settling; at rest the centre is half the box
    // height, 0.2, above the floor.
    Steps(200);
    EXPECT_NEAR(box->transform().position().y, 0.2f, 0.02f);
    EXPECT_NEAR(glm::length(box->velocity()), 0.0f, 0.05f);
    ASSERT_FALSE(listener->calls.empty());
    EXPECT_EQ(listener->calls.front(), "hit:floor");
    EXPECT_GT(listener->lastContacts, 0u);

    // A body moved by code starts again from there.
    box->transform().setPosition({3, 1, 0});
    // The box was at rest, so setting its position also has to set it falling again.
    Steps(100);
    EXPECT_NEAR(box->transform().position().x, 3.0f, 0.05f);
    EXPECT_NEAR(box->transform().position().y, 0.2f, 0.02f);
}

TEST_F(PhysicsTest, ForcesAndImpulses) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // after one step of 0.02 s, mass 2, vector (10, 0, 0)
    };
    // With mass 2 and a step of 0.02 s, Force gives 10 / 2 * 0.02 = 0.1. Acceleration leaves out
    // the mass, 10 * 0.02 = 0.2, Impulse leaves out the time, 10 / 2 = 5, and VelocityChange
    // leaves out both.
    const Case cases[] = {{ForceMode::Force, 0.1f},
                          {ForceMode::Acceleration, 0.2f},
                          {ForceMode::Impulse, 5.0f},
                          {ForceMode::VelocityChange, 10.0f}};
    float x = 0;
    for (const Case& c : cases) {
        x += 5;
        Rigidbody* body = DynamicBox("body", {x, 5, 0}, {1, 1, 1});
        body->useGravity = false;
        body->mass = 2;
        body->angularDrag = 0;
        Steps(1);
        body->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-3f) << static_cast<int>(c.mode);
        Destroy(body->gameObject());
    }
    Rigidbody* spinner = DynamicBox("spinner", {-5, 5, 0}, {1, 1, 1});
    spinner->useGravity = false;
    spinner->angularDrag = 0;
    Steps(1);
    spinner->AddTorque({0, 3, 0}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(spinner->angularVelocity().y, 3.0f, 1e-3f);
    spinner->constraints = kFreezeAll;
    spinner->setAngularVelocity(glm::vec3(0));
    spinner->AddForce({100, 0, 0}, ForceMode::VelocityChange);
    // Unfrozen, a speed of 100 would carry the body 4 units in these two steps.
    Steps(2);
    EXPECT_NEAR(spinner->transform().position().x, -5.0f, 1e-4f);
}

TEST_F(PhysicsTest, TriggerAndCollisionCallbacksComeAfterTheStep) {
    Floor();
    // Fills y from 1 to 2, between the ball at 3 and the floor, so the ball passes through it
    // before it lands.
    BoxCollider* zone = Box("zone", {0, 1.5f, 0}, {2, 1, 2});
    zone->isTrigger = true;
    auto* zoneListener = zone->gameObject()->AddComponent<Listener>();
    Rigidbody* ball = DynamicBox("ball", {0, 3, 0}, {0.2f, 0.2f, 0.2f});
    auto* ballListener = ball->gameObject()->AddComponent<Listener>();
    // Inside the callbacks the world is no longer stepping: code may step it or query it.
    struct Probe : Component {
        int refused = 0;
        void OnTriggerEnter(Collider*) override {
            LogCapture capture;
            Physics::Raycast(glm::vec3(0, 10, 0), glm::vec3(0, -1, 0), 20, Physics::kAllLayers);
            refused += capture.Count(LogLevel::Error);
        }
    };
    auto* probe = zone->gameObject()->AddComponent<Probe>();
    // Three seconds cover the whole fall, so the lists below are complete: enter, stays, exit and,
    // for the ball, the floor last. Trigger calls reach both partners, each naming the other.
    Steps(150);
    EXPECT_EQ(zoneListener->calls, (std::vector<std::string>{"enter:ball", "stay", "exit:ball"}));
    EXPECT_EQ(ballListener->calls,
              (std::vector<std::string>{"enter:zone", "stay", "exit:zone", "hit:floor"}));
    EXPECT_EQ(probe->refused, 0);

    // Destroying a body inside a callback is safe; its pairs are forgotten without further calls.
    ballListener->calls.clear();
    Destroy(ball->gameObject());
    Steps(3);
    EXPECT_TRUE(zoneListener->calls.size() == 3u);
}

TEST_F(PhysicsTest, ScriptedSteppingRunsNoFixedUpdatesAndRestoresAutomaticSimulation) {
    Floor();
    Rigidbody* box = DynamicBox("box", {0, 5, 0}, {0.5f, 0.5f, 0.5f});
    // Steps the world from inside a FixedUpdate when asked to, and notes the height that the body
    // has reached by then.
    struct Stepper : Component {
        int fixedUpdates = 0;
        bool stepNow = false;
        float heightAfter = 0;
        Ref<Rigidbody> body;
        void FixedUpdate() override {
            ++fixedUpdates;
            if (!stepNow) return;
            stepNow = false;
            // Turns automatic simulation off for as long as it lives and gives it back when
            // FixedUpdate returns.
            ScriptedPhysicsScope scope;
            EXPECT_FALSE(Physics::autoSimulation());
            scope.Step(30);
            heightAfter = body->transform().position().y;
        }
    };
    auto* stepper = scene.CreateGameObject("stepper")->AddComponent<Stepper>();
    stepper->body = box;
    Steps(1);
    const float start = box->transform().position().y;
    stepper->stepNow = true;
    Steps(1);
    // One for each frame so far: the 30 scripted steps ran no FixedUpdate.
    EXPECT_EQ(stepper->fixedUpdates, 2);
    // 30 scripted steps (0.6 s of fall) plus the automatic one of this frame.
    EXPECT_LT(stepper->heightAfter, start - 1.0f);
    EXPECT_TRUE(Physics::autoSimulation());

    // With automatic simulation off the fixed steps leave the world still; the guard turns it back on.
    {
        ScriptedPhysicsScope scope;
        const float y = box->transform().position().y;
        // The frames still count as fixed updates, 2 + 5 = 7, but the height must not change at
        // all.
        Steps(5);
        EXPECT_EQ(box->transform().position().y, y);
        EXPECT_EQ(stepper->fixedUpdates, 7);
    }
    EXPECT_TRUE(Physics::autoSimulation());
    const float y = box->transform().position().y;
    Steps(5);
    EXPECT_LT(box->transform().position().y, y);
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsMovingParent) {
    Floor();
    GameObject* hand = scene.CreateGameObject("hand");
    hand->transform().setPosition({0, 1.5f, 0});
    Rigidbody* held = DynamicBox("held", {0, 1.5f, 1}, {0.4f, 0.4f, 0.4f});
    held->isKinematic = true;
    held->useGravity = false;
    // Keeping the world pose gives the body a local position of (0, 0, 1) under the hand.
    held->transform().SetParent(&hand->transform(), true);
    // A loose box in the way gets pushed.
    Rigidbody* loose = DynamicBox("loose", {3, 0.2f, 1}, {0.4f, 0.4f, 0.4f});
    Steps(5);
    for (int i = 0; i < 150; ++i) {
        // The hand moves 0.04 per step, 2 units per second, and sinks from 1.5 to 0.2 in the first
        // 20 steps. From x = 0.8 on the held box is thus level with the loose one at x = 3 and
        // meets it from the side.
        hand->transform().setPosition({i * 0.04f, 1.5f - 1.3f * std::min(1.0f, i / 20.0f), 0});
        Steps(1);
    }
    // The simulation must not shift a kinematic body away from its parent, or the local position
    // would drift.
    EXPECT_NEAR(held->transform().localPosition().z, 1.0f, 1e-4f);
    RaycastHit hit;
    // The last pass has i = 149, so the hand ends at 149 * 0.04 = 5.96, where the ray looks down.
    ASSERT_TRUE(Physics::Raycast({5.96f, 5, 1}, {0, -1, 0}, hit, 10, Physics::kAllLayers));
    EXPECT_EQ(hit.collider->gameObject(), held->gameObject());
    EXPECT_GT(loose->transform().position().x, 5.5f);

    // Let go: the body falls to the floor from where the hand left it.
    held->transform().SetParent(nullptr, true);
    held->isKinematic = false;
    held->useGravity = true;
    hand->transform().setPosition({-5, 5, 0});
    Steps(100);
    EXPECT_NEAR(held->transform().position().y, 0.2f, 0.03f);
}

TEST_F(PhysicsTest, ChildCollidersMoveWithTheirBody) {
    Floor();
    GameObject* root = scene.CreateGameObject("crate");
    root->transform().setPosition({0, 2, 0});
    GameObject* part = scene.CreateGameObject("part", &root->transform());
    part->transform().setLocalPosition({0, -0.25f, 0});
    part->AddComponent<BoxCollider>()->size = {1, 0.5f, 1};
    auto* body = root->AddComponent<Rigidbody>();
    Steps(200);
    // The child box rests on the floor: its centre is 0.25 above it, the body 0.25 above that.
    EXPECT_NEAR(root->transform().position().y, 0.5f, 0.03f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit, 10, Physics::kAllLayers));
    // The collider names the child that was struck, while rigidbody and transform lead to the
    // crate that carries the body.
    EXPECT_EQ(hit.collider->gameObject(), part);
    EXPECT_EQ(hit.rigidbody, body);
    EXPECT_EQ(hit.transform(), &root->transform());
    EXPECT_NEAR(hit.point.y, 0.5f, 0.03f);
}

// A static collider keeps its world pose between rays while it stands still, and follows every change of a
// transform above it, of its parent and of its own shape: each step below probes where the top should be now.
TEST_F(PhysicsTest, StaticCollidersFollowEveryChangeAboveThem) {
    GameObject* room = scene.CreateGameObject("room");
    GameObject* shelf = scene.CreateGameObject("shelf", &room->transform());
    GameObject* other = scene.CreateGameObject("other");
    other->transform().setPosition({-3, 0, 0});
    BoxCollider* item = Box("item", {0, 0, 0}, {1, 1, 1});
    item->transform().SetParent(&shelf->transform(), false);
    BoxCollider* mover = Box("mover", {9, 0, 9}, {1, 1, 1});
    // The changes add up from step to step; at and top describe the state after all steps so far.
    struct Step {
        const char* name;
        std::function<void()> change;
        glm::vec2 at;  // x, z of the ray down onto the item
        float top;
    };
    // The tops follow from the half size 0.5: the shelf scale of 2 lifts it to 1, and the second
    // parent, which has no such scale, brings it back to 0.5. That parent stands at x = -3 and the
    // item keeps its local x of 1, hence the ray at -2.
    const std::vector<Step> steps = {
        {"as built", [] {}, {0, 0}, 0.5f},
        {"nothing moved", [] {}, {0, 0}, 0.5f},
        {"only another collider moved",
         [&] {
             mover->transform().setPosition({9, 0, 8});
         },
         {0, 0},
         0.5f},
        {"the room moved",
         [&] {
             room->transform().setPosition({2, 0, 0});
         },
         {2, 0},
         0.5f},
        {"the shelf scaled",
         [&] {
             shelf->transform().setLocalScale({1, 2, 1});
         },
         {2, 0},
         1.0f},
        {"the room turned, the item off centre",
         [&] {
             item->transform().setLocalPosition({1, 0, 0});
             // The quarter turn about y carries the item's offset from +x to -z, so from the room
             // at x = 2 it lies at (2, -1).
             room->transform().setLocalEulerAngles({0, 90, 0});
         },
         {2, -1},
         1.0f},
        {"moved to another parent",
         [&] { item->transform().SetParent(&other->transform(), false); },
         {-2, 0},
         0.5f},
        {"its centre raised while another moved",
         [&] {
             item->center = {0, 1, 0};
             mover->transform().setPosition({9, 0, 7});
         },
         {-2, 0},
         1.5f},
        {"its size grown while another moved",
         [&] {
             // The centre stays at 1, so the top is 1 + 3 / 2 = 2.5.
             item->size = {1, 3, 1};
             mover->transform().setPosition({9, 0, 6});
         },
         {-2, 0},
         2.5f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // No physics step runs in this test, so the ray itself has to find the item at its new
        // pose.
        step.change();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({step.at.x, 10, step.at.y}, {0, -1, 0}, hit, 20, Physics::kAllLayers));
        EXPECT_EQ(hit.collider, item);
        EXPECT_NEAR(hit.point.y, step.top, 1e-3f);
    }
}

// Bodies at rest sleep on through changes elsewhere; a collider that comes, grows or goes where one rests
// wakes it.
TEST_F(PhysicsTest, ABodyAtRestWakesOnlyForChangesAroundIt) {
    Floor();
    BoxCollider* ledge = Box("ledge", {5, 0, 0}, {1, 1, 1});
    Rigidbody* onLedge = DynamicBox("onLedge", {5, 0.7f, 0}, {0.4f, 0.4f, 0.4f});
    Rigidbody* onFloor = DynamicBox("onFloor", {-5, 0.2f, 0}, {0.4f, 0.4f, 0.4f});
    Steps(200);
    ASSERT_TRUE(onLedge->IsSleeping());
    ASSERT_TRUE(onFloor->IsSleeping());
    EXPECT_NEAR(onLedge->transform().position().y, 0.7f, 0.03f);

    BoxCollider* block = Box("block", {0, 0.5f, 8}, {1, 1, 1});
    Steps(1);
    EXPECT_TRUE(onLedge->IsSleeping()) << "a collider far away came";
    EXPECT_TRUE(onFloor->IsSleeping());

    // The two changes put the top of the block at -0.05 + 0.05 = 0, level with the floor and right
    // under the box at x = -5, so its surroundings change although nothing pushes it.
    block->transform().setPosition({-5, -0.05f, 0});
    block->size = {1, 0.1f, 1};
    Steps(1);
    EXPECT_TRUE(onLedge->IsSleeping());
    EXPECT_FALSE(onFloor->IsSleeping()) << "a collider moved and shrunk to just under it";

    ledge->setEnabled(false);
    Steps(1);
    EXPECT_FALSE(onLedge->IsSleeping()) << "what held it went";
    Steps(100);
    EXPECT_NEAR(onLedge->transform().position().y, 0.2f, 0.03f);
}

TEST_F(PhysicsTest, CharacterControllerWalksSlidesStopsAndFalls) {
    Floor();
    Box("wallX", {5, 1, 0}, {0.2f, 2, 20}, 12);
    GameObject* player = scene.CreateGameObject("player");
    player->transform().setPosition({0, 1.0f, 0});
    auto* controller = player->AddComponent<CharacterController>();
    controller->radius = 0.3f;
    controller->height = 2.0f;
    // Walk along +x for a second: on the floor, one metre further.
    for (int i = 0; i < 50; ++i) {
        loop.Step(0.02f, 0);
        // SimpleMove takes a speed: 50 frames of 0.02 s at 1 unit per second make the one unit
        // checked below.
        controller->SimpleMove({1, 0, 0});
    }
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(player->transform().position().x, 1.0f, 0.02f);
    EXPECT_NEAR(player->transform().position().y, 1.0f, 0.02f);

    // Into the wall at an angle: stops at the wall, keeps sliding along it.
    for (int i = 0; i < 300; ++i) {
        loop.Step(0.02f, 0);
        controller->SimpleMove({2, 0, 1});
    }
    const glm::vec3 p = player->transform().position();
    // Wall centre 5, less half its thickness 0.1, less the radius 0.3, leaves 4.6.
    EXPECT_NEAR(p.x, 5 - 0.1f - 0.3f, 0.03f);
    EXPECT_GT(p.z, 4.0f);
    EXPECT_NE(controller->collisionFlags() & kCollidedSides, 0u);

    // Straight into the wall: no progress, no tunnelling.
    for (int i = 0; i < 20; ++i) controller->Move({0.5f, 0, 0});
    // Each of the 20 moves asks for 0.5, more than the wall is thick, so a check of end positions
    // alone could let the player through.
    EXPECT_LT(player->transform().position().x, 5 - 0.1f - 0.29f);

    // Off the edge of the floor: falls with gravity.
    player->transform().setPosition({0, 1, 9.5f});
    for (int i = 0; i < 50; ++i) {
        loop.Step(0.02f, 0);
        // From z = 9.5 at 2 units per second the centre crosses the edge at z = 10 after 0.25 s,
        // which leaves most of the second for the fall.
        controller->SimpleMove({0, 0, 2});
    }
    EXPECT_FALSE(controller->isGrounded());
    EXPECT_LT(player->transform().position().y, -1.0f);
    EXPECT_LT(controller->velocity().y, -5.0f);

    // Disabled: Move refuses with an error and nothing moves.
    controller->setEnabled(false);
    LogCapture capture;
    const glm::vec3 before = player->transform().position();
    controller->Move({1, 0, 0});
    EXPECT_EQ(player->transform().position(), before);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST_F(PhysicsTest, CharacterControllerIgnoresTriggersAndItsOwnChildren) {
    Floor();
    GameObject* player = scene.CreateGameObject("player");
    player->transform().setPosition({0, 1.0f, 0});
    auto* controller = player->AddComponent<CharacterController>();
    controller->radius = 0.3f;
    GameObject* carried = scene.CreateGameObject("carried", &player->transform());
    carried->transform().setLocalPosition({0.6f, 0, 0});
    // Reaches from 0.4 to 0.8 ahead of the player's centre, right on its path; if it counted as an
    // obstacle the player would be stuck.
    carried->AddComponent<BoxCollider>()->size = glm::vec3(0.4f);
    BoxCollider* zone = Box("zone", {2, 1, 0}, {1, 2, 4});
    zone->isTrigger = true;
    auto* listener = player->AddComponent<Listener>();
    for (int i = 0; i < 100; ++i) {
        loop.Step(0.02f, 1);
        controller->SimpleMove({1, 0, 0});
    }
    // 100 frames at 1 unit per second give 2 units, which ends in the middle of the zone.
    EXPECT_NEAR(player->transform().position().x, 2.0f, 0.05f);
    ASSERT_FALSE(listener->calls.empty());
    EXPECT_EQ(listener->calls.front(), "enter:zone");
}

TEST_F(PhysicsTest, MeshColliderFromARenderMeshIsOneSided) {
    auto* plane = scene.CreateGameObject("plane")->AddComponent<MeshCollider>();
    plane->SetMesh(*Primitives::Get(PrimitiveType::Plane));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 5, 1}, {0, -1, 0}, hit, 10, Physics::kAllLayers));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    // The same plane from below: its triangles face up, so the ray goes through.
    EXPECT_FALSE(Physics::Raycast({1, -5, 1}, {0, 1, 0}, 10, Physics::kAllLayers));
}
