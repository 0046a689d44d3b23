/*
 * Tests the component pools, the prefab spawners and the spawn point selector in a live Loop with
 * its scene. The fixture makes inactive templates and a PuddlePool, and the tests then take and
 * return puddles through the static ComponentPool<Puddle>::Get and Release, which need a live
 * pool. Spawners are watched through their spawn and despawn events, and the plain ObjectPool
 * through counting callbacks. Where a test needs a destroyed object to be gone, it steps the loop
 * after Destroy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/pool/ComponentPool.h"
#include "core/pool/ComponentPoolPrefabSpawner.h"
#include "core/pool/RandomPrefabSpawner.h"
#include "core/pool/RandomPrefabsSpawnerForPoints.h"
#include "core/pool/RandomSpawnPointSelectorWithChecker.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {
class Puddle : public Component {
public:
    // The default differs from the 3 that MakePool sets on its prefab, so a pooled puddle of size
    // 3 shows that it was copied from that prefab.
    int size = 1;
};
class PuddlePool : public ComponentPool<Puddle> {};
class Stain : public Component {};
// These constants exist for their initialisers, which register the types during static
// initialisation, before a test adds one of the components.
const auto kPuddleReg = RegisterComponent<Puddle>("PoolTestPuddle").Field("size", &Puddle::size);
const auto kPoolReg = ComponentPool<Puddle>::WithFields(RegisterComponent<PuddlePool>("PoolTestPuddlePool"));
const auto kStainReg = RegisterComponent<Stain>("PoolTestStain");

class PoolTest : public ::testing::Test {
protected:
    // Must stay above scene: members are initialised in declaration order, and scene is bound to a
    // reference taken from loop.
    Loop loop;
    Scene& scene = loop.scene();

    // An inactive template object, as scenes keep them.
    template <class T>
    T* Template(const std::string& name) {
        // The object is switched off before the component is added, so the component never sees an
        // active object.
        GameObject* object = scene.CreateGameObject(name);
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    // Builds the pool on a switched off object and activates it only after _prefab is set, so
    // whatever the pool does on activation already finds its prefab. Activating earlier would
    // start it with no prefab.
    PuddlePool* MakePool(const std::string& name = "pool") {
        Puddle* prefab = Template<Puddle>("puddle");
        prefab->size = 3;
        GameObject* object = scene.CreateGameObject(name);
        object->SetActive(false);
        auto* pool = object->AddComponent<PuddlePool>();
        pool->_prefab = prefab;
        object->SetActive(true);
        return pool;
    }
};

// Stands in for a real selector. While answer is empty it reports that there is no spawn point,
// which is also its state when newly made.
class Selector : public IPrefabSpawnPointSelector {
public:
    std::optional<glm::vec3> answer;
    std::optional<glm::vec3> Select() override { return answer; }
};
}  // namespace

TEST_F(PoolTest, GetWithoutAPoolLogsAndReturnsNone) {
    LogCapture capture;
    EXPECT_EQ(ComponentPool<Stain>::Get(), nullptr);
    ComponentPool<Stain>::Release(Template<Stain>("stain"));
    // One error comes from Get and one from Release, since no test here makes a pool for Stain.
    EXPECT_EQ(capture.Count(LogLevel::Error, "ComponentPool<"), 2);
    EXPECT_TRUE(capture.Contains("ComponentPool<" + TypeName<Stain>() + "> is not instantiated!"));
}

TEST_F(PoolTest, ReleasedObjectsComeBackActive) {
    PuddlePool* pool = MakePool();
    Puddle* first = ComponentPool<Puddle>::Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->size, 3);
    EXPECT_EQ(first->transform().parent(), &pool->transform());

    // Taken out from under the pool on purpose, so that the parent check after Release proves that
    // releasing puts the object back there.
    first->transform().SetParent(nullptr);
    ComponentPool<Puddle>::Release(first);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->transform().parent(), &pool->transform());

    // The spawner draws from the same pool, so it hands out the puddle released just above, now
    // active and moved to the requested position.
    ComponentPoolPrefabSpawner<Puddle> spawner;
    Puddle* again = spawner.Spawn({1, 2, 3}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_EQ(again->transform().position(), glm::vec3(1, 2, 3));

    // Releasing twice is refused: the pool keeps the object once, so two gets give two objects.
    LogCapture capture;
    ComponentPool<Puddle>::Release(again);
    ComponentPool<Puddle>::Release(again);
    EXPECT_EQ(capture.Count(LogLevel::Error, "already been released"), 1);
    EXPECT_EQ(ComponentPool<Puddle>::Get(), first);
    EXPECT_NE(ComponentPool<Puddle>::Get(), first);
}

TEST_F(PoolTest, SecondPoolIsLoggedAndTheFirstStays) {
    PuddlePool* first = MakePool("first");
    LogCapture capture;
    MakePool("second");
    EXPECT_EQ(capture.Count(LogLevel::Error, "second pool"), 1);
    // The parent of the object tells which pool served it: the first one, although the second was
    // made later.
    EXPECT_EQ(ComponentPool<Puddle>::Get()->transform().parent(), &first->transform());

    // A destroyed pool counts as absent.
    Destroy(first->gameObject());
    // The destruction has to be carried out by a step before the pool counts as gone.
    loop.Step(0.02f, 0);
    // Drops the error about the second pool, so that the count below covers only the Get that
    // follows.
    capture.Clear();
    // The refused second pool does not take over when the first is gone.
    EXPECT_EQ(ComponentPool<Puddle>::Get(), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error, "is not instantiated!"), 1);
}

// Releases a puddle 0.1 s into two tweens, of 0.5 s on its transform and 0.3 s on its material.
// Both would release it again on completion, so both have to be stopped by the Release in between.
TEST_F(PoolTest, ReleaseKillsTheObjectsTweens) {
    MakePool();
    Puddle* puddle = ComponentPool<Puddle>::Get();
    int completions = 0;
    // A fade whose end would release the object a second time.
    Tweens::Move(&puddle->transform(), {0, 5, 0}, 0.5f).OnComplete([&] {
        ++completions;
        ComponentPool<Puddle>::Release(puddle);
    });
    // And a fade of its own material, as blots do, that releases it at the end.
    auto* renderer = puddle->gameObject()->AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>("puddle");
    renderer->setSharedMaterial(material);
    float opacity = 1;
    Tweens::Value(material, 1, 0, 0.3f, [&](float v) { opacity = v; }).OnComplete([&] {
        ++completions;
        ComponentPool<Puddle>::Release(puddle);
    });
    loop.Step(0.1f, 0);
    ComponentPool<Puddle>::Release(puddle);
    EXPECT_FALSE(Tweens::IsTweening(&puddle->transform()));
    EXPECT_FALSE(Tweens::IsTweening(material));
    // Only about a third of the fade has run, so an opacity above 0 shows that the release stopped
    // the tween where it was and did not jump to its end value.
    EXPECT_GT(opacity, 0.0f);
    LogCapture capture;
    // Ten steps of 0.1 s make one second, past the end of both tweens, so one that survived would
    // raise completions or log a double release.
    for (int i = 0; i < 10; ++i) loop.Step(0.1f, 0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST(ObjectPool, KeepsAtMostMaxSize) {
    Loop loop;
    int created = 0, destroyed = 0;
    ObjectPool<Stain>::Callbacks callbacks;
    callbacks.create = [&] {
        ++created;
        return loop.scene().CreateGameObject("s")->AddComponent<Stain>();
    };
    callbacks.onDestroy = [&](Stain* s) {
        ++destroyed;
        Destroy(s->gameObject());
    };
    ObjectPool<Stain> pool(callbacks, true, 2, 2);
    Stain* a = pool.Get();
    Stain* b = pool.Get();
    Stain* c = pool.Get();
    // The first two releases fill the pool to its limit of two. The third finds no room, so c goes
    // to onDestroy, which gives one destroyed and two inactive.
    pool.Release(a);
    pool.Release(b);
    pool.Release(c);
    EXPECT_EQ(created, 3);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(pool.CountInactive(), 2);
    // A kept object destroyed elsewhere is skipped: the next object after a is a new one. Its address may be
    // the freed one's, so the check is the creation count and the handle, never a pointer comparison.
    const Ref<Stain> destroyedKept(b);
    Destroy(b->gameObject());
    loop.Step(0.02f, 0);
    // The Ref turns false when its object is destroyed, even if a new object later gets the same
    // address.
    EXPECT_FALSE(destroyedKept);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(created, 3);
    // With a handed out and b destroyed nothing usable is left, so this call creates the fourth
    // object.
    Stain* fresh = pool.Get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, a);
    EXPECT_TRUE(IsAlive(fresh));
    EXPECT_EQ(created, 4);
    EXPECT_EQ(pool.CountInactive(), 0);
}

TEST_F(PoolTest, RandomTemplatesSpawnUnderTheParentAndDespawnDestroys) {
    Puddle* small = Template<Puddle>("small");
    Puddle* big = Template<Puddle>("big");
    // The small template keeps size 1, so a size of 9 tells which template a spawned puddle came
    // from.
    big->size = 9;
    GameObject* folder = scene.CreateGameObject("folder");
    auto spawner = std::make_shared<RandomPrefabSpawner<Puddle>>(std::vector<Ref<Puddle>>{small, big},
                                                                 &folder->transform());
    std::vector<Puddle*> seen;
    spawner->ObjectWasSpawned().Add([&](Puddle* p) { seen.push_back(p); });
    // A fixed seed repeats the same choices on every run, so the check that both templates turn up
    // among the 20 spawns cannot fail by chance.
    Random::InitState(11);
    int bigOnes = 0;
    for (int i = 0; i < 20; ++i) {
        Puddle* p = spawner->Spawn({i, 0, 0}, EulerToQuat({0, 90, 0}));
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->gameObject()->activeInHierarchy());
        EXPECT_EQ(p->transform().parent(), &folder->transform());
        EXPECT_TRUE(Approximately(p->transform().position(), glm::vec3(i, 0, 0)));
        bigOnes += p->size == 9;
    }
    EXPECT_EQ(seen.size(), 20u);
    EXPECT_GT(bigOnes, 0);
    EXPECT_LT(bigOnes, 20);
    Puddle* last = seen.back();
    bool warned = false;
    // The event has to come before the destruction is requested, so that listeners still get a
    // usable object.
    spawner->ObjectWillDespawn().Add([&](Puddle* p) { warned = p == last && !p->destroyPending(); });
    spawner->Despawn(last);
    EXPECT_TRUE(warned);
    EXPECT_TRUE(last->gameObject()->destroyPending());

    LogCapture capture;
    // With no templates to choose from, Spawn gives null and logs at least one error.
    RandomPrefabSpawner<Puddle> empty({}, nullptr);
    EXPECT_EQ(empty.Spawn({}, glm::quat(1, 0, 0, 0)), nullptr);
    EXPECT_GE(capture.Count(LogLevel::Error), 1);
}

TEST_F(PoolTest, SpawnerForPointsKeepsItsListAndUnhooksWhenDiscarded) {
    MakePool();
    auto inner = std::make_shared<ComponentPoolPrefabSpawner<Puddle>>();
    int innerSpawned = 0;
    inner->ObjectWasSpawned().Add([&](Puddle*) { ++innerSpawned; });
    {
        // The inner block ends the life of the wrapping spawner while inner lives on, so its
        // handlers on inner can be counted before and after.
        RandomPrefabsSpawnerForPoints<Puddle> spawner(inner);
        int despawnEvents = 0;
        spawner.ObjectWillDespawn.Add([&](Puddle*) { ++despawnEvents; });
        Selector selector;
        // The selector still has no answer, so nothing is spawned, and innerSpawned later counts
        // just the three real spawns.
        EXPECT_EQ(spawner.TrySpawn(selector), nullptr);
        selector.answer = glm::vec3(2, 0, 3);
        for (int i = 0; i < 3; ++i) {
            Puddle* p = spawner.TrySpawn(selector);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->transform().position(), glm::vec3(2, 0, 3));
            // Turned about the up axis only.
            EXPECT_TRUE(Approximately(p->transform().up(), glm::vec3(0, 1, 0), 1e-4f));
        }
        EXPECT_EQ(innerSpawned, 3);
        ASSERT_EQ(spawner.SpawnedObjects.size(), 3u);
        spawner.DespawnAll();
        EXPECT_EQ(despawnEvents, 3);
        EXPECT_TRUE(spawner.SpawnedObjects.empty());
        // One handler is the test's own and the other belongs to the wrapping spawner.
        EXPECT_EQ(inner->ObjectWasSpawned().Count(), 2u);
    }
    // Only the test's handler is left. The despawn event of inner goes down to 0 because the test
    // hooked its despawn handler to the wrapper and not to inner.
    EXPECT_EQ(inner->ObjectWasSpawned().Count(), 1u);
    EXPECT_EQ(inner->ObjectWillDespawn().Count(), 0u);
}

TEST_F(PoolTest, SelectorTriesTheRandomPointThenEachPointOnce) {
    std::vector<Ref<Transform>> points;
    for (int i = 0; i < 4; ++i) {
        GameObject* point = scene.CreateGameObject("p" + std::to_string(i));
        point->transform().setPosition({i * 10.0f, 1, 0});
        points.emplace_back(&point->transform());
    }
    int checks = 0;
    // The comma expression counts the check and then refuses the point. With four points that
    // makes 1 random try plus 4 in turn, so 5 checks.
    RandomSpawnPointSelectorWithChecker never(
        points, [&](const glm::vec3&) { return ++checks, false; }, 0.5f);
    EXPECT_FALSE(never.Select().has_value());
    EXPECT_EQ(checks, 5);

    // Only around the third point is there room.
    RandomSpawnPointSelectorWithChecker third(
        points, [](const glm::vec3& p) { return p.x > 19 && p.x < 21; }, 0.5f);
    // The points lie at x = 0, 10, 20 and 30, and an offset of up to 0.5 keeps the third within
    // 19.5 to 20.5, inside the accepted range. Repeating covers different random first picks, and
    // each has to end at the third point with its height unchanged.
    for (int i = 0; i < 10; ++i) {
        const std::optional<glm::vec3> chosen = third.Select();
        ASSERT_TRUE(chosen.has_value());
        EXPECT_NEAR(chosen->x, 20.0f, 0.5f + 1e-5f);
        EXPECT_EQ(chosen->y, 1.0f);
    }
}
