/*
 * Tests path finding and walking on a small store whose mesh is built mainly from box colliders.
 * Each fixture test starts with the same floor plan and a finished build; agents are then placed
 * on it and moved by stepping the loop by hand. Paths carry a status that tells a full route from
 * one that stops short. The mesh changes only through Build, so a test that adds or removes an
 * obstacle has to build again before it plans a new path.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Primitives.h"

using namespace engine;

namespace {

// A 20 x 20 store floor (top at y = 0) with two shelf rows across the middle, a closed stock room in one
// corner and a separate pavement patch outside.
class NavigationTest : public ::testing::Test {
protected:
    // Must stay above scene: members are initialized in the order of declaration, and scene refers
    // into the loop.
    Loop loop;
    Scene& scene = loop.scene();

    GameObject* Block(const std::string& name, glm::vec3 center, glm::vec3 size, bool walkable) {
        GameObject* object = scene.CreateGameObject(name);
        object->transform().setPosition(center);
        object->AddComponent<BoxCollider>()->size = size;
        object->AddComponent<NavMeshSource>()->walkable = walkable;
        return object;
    }
    void SetUp() override {
        Block("floor", {0, -0.1f, 0}, {20, 0.2f, 20}, true);
        // Covers x from -9 to 3 and z from -0.5 to 0.5, which leaves a gap one unit wide at the
        // west edge of the floor and a wider one in the east.
        Block("shelfA", {-3, 1, 0}, {12, 2, 1}, false);
        Block("shelfB", {5, 1, 4}, {8, 2, 1}, false);
        // Stock room: walls all around the corner x 6..10, z -10..-6.
        Block("wallN", {8, 1, -5.5f}, {5, 2, 0.4f}, false);
        // Spans z from -10.5 to -5.5 and meets wallN at the corner; the floor edges at x = 10 and
        // z = -10 close the other two sides.
        stockDoor = Block("wallW", {5.5f, 1, -8}, {0.4f, 2, 5}, false);
        // Begins at x = 37, so 27 units without floor separate it from the store.
        Block("pavement", {40, -0.1f, 0}, {6, 0.2f, 6}, true);
        ASSERT_TRUE(nav().Build());
    }
    NavMeshSystem& nav() { return scene.System<NavMeshSystem>(); }
    NavMeshAgent* Agent(glm::vec3 at) {
        GameObject* object = scene.CreateGameObject("walker");
        object->transform().setPosition(at);
        auto* agent = object->AddComponent<NavMeshAgent>();
        agent->radius = 0.3f;
        return agent;
    }
    // Runs frames until the agent is within reach of its destination or the time runs out; returns the time.
    float WalkUntilArrived(NavMeshAgent* agent, float limit) {
        // Running out of time gives a result of at least limit, so callers check for less than
        // that. The negated comparison also keeps stepping if the distance is not a number.
        float t = 0;
        while (t < limit && !(agent->remainingDistance() < 0.1f)) {
            loop.Step(0.02f, 0);
            t += 0.02f;
        }
        return t;
    }
    GameObject* stockDoor = nullptr;
};

}  // namespace

TEST_F(NavigationTest, PathsAreCompletePartialOrInvalid) {
    struct Case {
        const char* what;
        glm::vec3 from, to;
        NavMeshPathStatus status;
    };
    const Case cases[] = {
        {"around the shelves", {-8, 0, -3}, {-8, 0, 3}, NavMeshPathStatus::PathComplete},
        {"across the store", {-8, 0, -8}, {8, 0, 8}, NavMeshPathStatus::PathComplete},
        {"into the closed stock room", {0, 0, -8}, {8, 0, -8}, NavMeshPathStatus::PathPartial},
        {"to the pavement outside", {0, 0, 0.8f}, {40, 0, 0}, NavMeshPathStatus::PathPartial},
        {"far above the store", {0, 0, -3}, {0, 50, 0}, NavMeshPathStatus::PathInvalid},
        {"from off the mesh", {0, 50, 0}, {0, 0, -3}, NavMeshPathStatus::PathInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshPath path;
        const bool found = nav().CalculatePath(c.from, c.to, path);
        EXPECT_EQ(path.status, c.status);
        // A partial path also counts as found: only the status tells whether it gets to the
        // target.
        EXPECT_EQ(found, c.status != NavMeshPathStatus::PathInvalid);
        if (!found) {
            EXPECT_TRUE(path.corners.empty());
            continue;
        }
        ASSERT_GE(path.corners.size(), 2u);
        if (c.status == NavMeshPathStatus::PathComplete) {
            EXPECT_LT(glm::length(path.corners.back() - c.to), 0.3f);
        } else {
            // Both unreachable targets lie well beyond the part that can be walked: the one in the
            // stock room is 2.7 units from the outer face of either wall.
            EXPECT_GT(glm::length(path.corners.back() - c.to), 1.0f);
        }
    }
    // The walk around the long shelf turns at its end instead of going through it.
    NavMeshPath around;
    ASSERT_TRUE(nav().CalculatePath({-8, 0, -3}, {-8, 0, 3}, around));
    // A straight path has two corners, its start and its end; a third means that it turns.
    EXPECT_GE(around.corners.size(), 3u);
    bool passesEnd = false;
    for (const glm::vec3& corner : around.corners)
        passesEnd = passesEnd || corner.x < -9.0f || corner.x > 3.0f;
    EXPECT_TRUE(passesEnd);
}

TEST_F(NavigationTest, AgentReachesItsDestination) {
    NavMeshAgent* agent = Agent({-8, 0, -3});
    agent->speed = 3.5f;
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({6, 0, 7}));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    const float start = agent->remainingDistance();
    // The straight line measures the root of 14 * 14 + 10 * 10, about 17.2, and no route can be
    // shorter; the half unit is tolerance.
    EXPECT_GT(start, glm::length(glm::vec3(14, 0, 10)) - 0.5f);
    loop.Step(0.5f, 0);
    EXPECT_GT(glm::length(agent->velocity()), 0.5f);
    EXPECT_LT(agent->remainingDistance(), start);
    const float t = WalkUntilArrived(agent, 20);
    EXPECT_LT(t, 20.0f);
    EXPECT_LT(glm::length(agent->transform().position() - glm::vec3(6, 0, 7)), 0.2f);
    // It faces the way it walked (not necessarily straight) and stands still once there.
    for (int i = 0; i < 50; ++i) loop.Step(0.02f, 0);
    EXPECT_LT(glm::length(agent->velocity()), 0.1f);
    // Arriving does not drop the path. ResetPath does, and the remaining distance then reads 0,
    // which WalkUntilArrived would take for an arrival.
    EXPECT_TRUE(agent->hasPath());
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
}

TEST_F(NavigationTest, StopResumeWarpAndStoppingDistance) {
    NavMeshAgent* agent = Agent({-8, 0, -8});
    agent->stoppingDistance = 1.5f;
    ASSERT_TRUE(agent->SetDestination({-8, 0, 8}));
    for (int i = 0; i < 30; ++i) loop.Step(0.02f, 0);
    agent->setIsStopped(true);
    // These 60 frames, 1.2 s, let the agent come to a halt before its position is recorded.
    for (int i = 0; i < 60; ++i) loop.Step(0.02f, 0);
    const glm::vec3 held = agent->transform().position();
    for (int i = 0; i < 30; ++i) loop.Step(0.02f, 0);
    EXPECT_LT(glm::length(agent->transform().position() - held), 0.01f);
    agent->setIsStopped(false);
    // The returned time is ignored: the agent halts about 1.5 units short, so the distance that
    // the helper waits for need not come.
    WalkUntilArrived(agent, 20);
    for (int i = 0; i < 100; ++i) loop.Step(0.02f, 0);
    // Stops short by the stopping distance.
    const float left = glm::length(agent->transform().position() - glm::vec3(-8, 0, 8));
    EXPECT_GT(left, 1.0f);
    EXPECT_LT(left, 1.6f);

    EXPECT_TRUE(agent->Warp({2, 0, -3}));
    EXPECT_FALSE(agent->hasPath());
    const glm::vec3 warped = agent->transform().position();
    EXPECT_LT(glm::length(glm::vec2(warped.x - 2, warped.z + 3)), 0.05f);
    // The mesh lies within a cell height of the floor.
    EXPECT_NEAR(warped.y, 0.0f, 0.15f);
    LogCapture capture;
    EXPECT_FALSE(agent->Warp({2, 50, -3}));
    EXPECT_FALSE(agent->SetDestination({0, 50, 0}));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST_F(NavigationTest, AgentsKeepWorkingAcrossARebuild) {
    NavMeshAgent* walker = Agent({-8, 0, -8});
    ASSERT_TRUE(walker->SetDestination({8, 0, 8}));
    NavMeshAgent* stockroom = Agent({0, 0, -8});
    NavMeshPath path;
    ASSERT_TRUE(stockroom->CalculatePath({8, 0, -8}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    for (int i = 0; i < 60; ++i) loop.Step(0.02f, 0);

    // A section opens: the stock room wall goes and the mesh is rebuilt while the walker is on its way.
    Destroy(stockDoor);
    // The frame between Destroy and Build lets the removal take effect before the mesh is made
    // again.
    loop.Step(0.02f, 0);
    ASSERT_TRUE(nav().Build());
    EXPECT_TRUE(walker->isOnNavMesh());
    EXPECT_TRUE(walker->hasPath());
    ASSERT_TRUE(stockroom->CalculatePath({8, 0, -8}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // A path made on the old mesh is planned again when handed over.
    ASSERT_TRUE(stockroom->SetPath(path));
    EXPECT_LT(WalkUntilArrived(walker, 20), 20.0f);
    EXPECT_LT(glm::length(walker->transform().position() - glm::vec3(8, 0, 8)), 0.2f);
    EXPECT_LT(WalkUntilArrived(stockroom, 20), 20.0f);
    EXPECT_LT(glm::length(stockroom->transform().position() - glm::vec3(8, 0, -8)), 0.2f);
}

TEST(Navigation, WithoutAMeshAgentsRefuse) {
    Loop loop;
    auto* agent = loop.scene().CreateGameObject("walker")->AddComponent<NavMeshAgent>();
    LogCapture capture;
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({1, 0, 1}));
    NavMeshPath path;
    EXPECT_FALSE(agent->CalculatePath({1, 0, 1}, path));
    EXPECT_FALSE(loop.scene().System<NavMeshSystem>().Build());
    // The refusals log two errors in all, and the step after this shows that an agent without a
    // mesh gets through a frame.
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
    loop.Step(0.02f, 0);
}

TEST_F(NavigationTest, ObjectsWithoutCollidersCountWithTheirMeshBox) {
    // A mesh-only crate row across the open aisle at z = -3.
    GameObject* crates = scene.CreateGameObject("crates");
    crates->transform().setPosition({4, 1, -3});
    // With a cube of side 1 this covers x from -2 to 10, up to the east edge of the floor, and z
    // from -3.5 to -2.5, so the way round leads past the west end.
    crates->transform().setLocalScale({12, 2, 1});
    crates->AddComponent<MeshFilter>()->setSharedMesh(Primitives::Build(PrimitiveType::Cube));
    crates->AddComponent<NavMeshSource>()->walkable = false;
    NavMeshPath before;
    // Planned before the second Build, this path still runs straight through the new crates.
    ASSERT_TRUE(nav().CalculatePath({4, 0, -5}, {4, 0, -1}, before));
    ASSERT_TRUE(nav().Build());
    NavMeshPath after;
    ASSERT_TRUE(nav().CalculatePath({4, 0, -5}, {4, 0, -1}, after));
    EXPECT_EQ(before.corners.size(), 2u);
    EXPECT_GT(after.corners.size(), 2u);
}
