/*
 * Tests the singleton bases, the delayed call withIn and the component lookups that Probe gets
 * from CoffeeBaseBehaviour. Each test has a Loop of its own, adds components to objects in its
 * scene and steps the loop where a destruction or a delay has to run its course. The lookups keep
 * their first answer, so in those tests the order of the questions decides the result.
 */
#include <gtest/gtest.h>

#include "core/framework/PersistentSingleton.h"
#include "core/framework/Singleton.h"
#include "engine/core/Engine.h"
#include "world/CoffeeBaseBehaviour.h"
#include "world/capabilities/IOperable.h"
#include "world/furniture/Furniture.h"
#include "world/shelves/Cupboard.h"

using engine::Loop;

namespace {
class CounterManager : public Singleton<CounterManager> {
public:
    int ownCreationWork = 0;
    // The base runs first, so Instance is settled before the class's own work. That work is not
    // skipped for a duplicate, which the counter makes visible.
    void Awake() override {
        Singleton<CounterManager>::Awake();
        ++ownCreationWork;
    }
};

class KeptManager : public PersistentSingleton<KeptManager> {};

class Probe : public CoffeeBaseBehaviour {};

// Does the least that IOperable asks for. Only its type matters to the lookup, not the values it
// returns.
class Station : public engine::Component, public Interfaces::IOperable {
public:
    glm::vec3 OperableLookAt() override { return glm::vec3(0.0f); }
    engine::Transform* GetApproachPosition() override { return nullptr; }
    float OperableDistance() override { return 0.0f; }
    float OperableViewLowering() override { return 0.0f; }
    std::vector<ProductData*> GetAvailableProducts() override { return {}; }
    void Enter() override {}
    void Leave() override {}
};
}  // namespace

TEST(Singleton, FirstCreatedWinsAndDuplicateObjectIsGoneNextFrame) {
    Loop loop;
    auto* first = loop.scene().CreateGameObject("first")->AddComponent<CounterManager>();
    auto* second = loop.scene().CreateGameObject("second")->AddComponent<CounterManager>();
    // No step has run yet: Instance is set while the component is being added.
    EXPECT_EQ(CounterManager::Instance.get(), first);
    // The duplicate's own creation work still runs in its frame.
    EXPECT_EQ(second->ownCreationWork, 1);
    // Taken before the step, because the Ref can still be asked about the object after its
    // destruction, unlike the raw pointer second.
    engine::Ref<engine::GameObject> duplicate = second->gameObject();
    loop.Step(0.02f);
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(CounterManager::Instance.get(), first);
    EXPECT_EQ(loop.scene().Find("first"), first->gameObject());
}

TEST(Singleton, DestroyedInstanceCountsAsAbsent) {
    Loop loop;
    auto* manager = loop.scene().CreateGameObject("m")->AddComponent<CounterManager>();
    engine::Destroy(manager->gameObject());
    loop.Step(0.02f);
    // Instance reads as empty once its object is destroyed, which lets the next manager take the
    // place instead of being treated as a duplicate.
    EXPECT_FALSE(CounterManager::Instance);
    auto* next = loop.scene().CreateGameObject("n")->AddComponent<CounterManager>();
    EXPECT_EQ(CounterManager::Instance.get(), next);
}

TEST(Singleton, PersistentMarksItsObjectEvenWhenDuplicate) {
    Loop loop;
    auto* first = loop.scene().CreateGameObject("a")->AddComponent<KeptManager>();
    auto* second = loop.scene().CreateGameObject("b")->AddComponent<KeptManager>();
    EXPECT_TRUE(first->gameObject()->persistent());
    EXPECT_TRUE(second->gameObject()->persistent());
    // The duplicate is marked persistent and due for destruction at once, before the loop has
    // stepped.
    EXPECT_TRUE(second->gameObject()->destroyPending());
}

// Runs once for each delay in the list below, 0 and -1.
class WithInTest : public ::testing::TestWithParam<float> {};

TEST_P(WithInTest, ZeroOrNegativeTimeCallsBeforeReturning) {
    Loop loop;
    auto* probe = loop.scene().CreateGameObject("p")->AddComponent<Probe>();
    int calls = 0;
    probe->withIn(GetParam(), [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    // The extra frames would show a second call if the immediate one had also been scheduled.
    loop.Run(5);
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Immediate, WithInTest, ::testing::Values(0.0f, -1.0f));

TEST(WithIn, CallsOnceAfterGameTimeUnlessDeactivated) {
    Loop loop;
    auto* probe = loop.scene().CreateGameObject("p")->AddComponent<Probe>();
    int calls = 0;
    probe->withIn(0.5f, [&] { ++calls; });
    loop.Run(24, 0.02f);  // 0.48 s
    EXPECT_EQ(calls, 0);
    // Two more frames bring the total to 26 x 0.02 = 0.52 s, just past the delay.
    loop.Run(2, 0.02f);
    EXPECT_EQ(calls, 1);
    loop.Run(50, 0.02f);
    EXPECT_EQ(calls, 1);

    probe->withIn(0.5f, [&] { ++calls; });
    // Only 0.1 s of the delay has passed when the object is switched off. That cancels the call,
    // and switching the object on again does not bring it back, even after another full second.
    loop.Run(5, 0.02f);
    probe->gameObject()->SetActive(false);
    probe->gameObject()->SetActive(true);
    loop.Run(50, 0.02f);
    EXPECT_EQ(calls, 1);
}

TEST(WithIn, FollowsScaledTime) {
    Loop loop;
    auto* probe = loop.scene().CreateGameObject("p")->AddComponent<Probe>();
    int calls = 0;
    engine::Time::setTimeScale(0.5f);
    probe->withIn(0.5f, [&] { ++calls; });
    loop.Run(40, 0.02f);  // 0.8 s real, 0.4 s game
    EXPECT_EQ(calls, 0);
    // Now 51 frames x 0.02 s x 0.5 make 0.51 s of game time, just past the delay.
    loop.Run(11, 0.02f);
    EXPECT_EQ(calls, 1);
}

TEST(Findout, SharedFurnitureSlotDecidedByFirstQuestion) {
    Loop loop;
    auto* parent = loop.scene().CreateGameObject("shelf");
    auto* piece = parent->AddComponent<Furniture>();
    auto* child = loop.scene().CreateGameObject("part", &parent->transform());

    // The child has no Furniture itself. Asking for the parent's first stores the shelf's piece,
    // and furniture() then returns that same stored answer.
    auto* askParentFirst = child->AddComponent<Probe>();
    EXPECT_EQ(askParentFirst->parentFurniture(), piece);
    EXPECT_EQ(askParentFirst->furniture(), piece);

    auto* other = loop.scene().CreateGameObject("other", &parent->transform());
    auto* askSelfFirst = other->AddComponent<Probe>();
    // Asked the other way round, the search on the object itself finds nothing. That empty answer
    // is stored too, so parentFurniture() returns null although the shelf has a piece.
    EXPECT_EQ(askSelfFirst->furniture(), nullptr);
    EXPECT_EQ(askSelfFirst->parentFurniture(), nullptr);
}

TEST(Findout, SeveralMatchesLogOnceAndUseTheFirst) {
    Loop loop;
    auto* object = loop.scene().CreateGameObject("machine");
    auto* first = object->AddComponent<Station>();
    object->AddComponent<Station>();
    auto* probe = object->AddComponent<Probe>();
    engine::LogCapture log;
    // The search runs and logs on this first question. IsOperable below uses the stored answer, so
    // the error is counted once.
    EXPECT_EQ(probe->operable(), first);
    EXPECT_TRUE(probe->IsOperable());
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "There are more components implementing Interfaces::IOperable at machine "
                        "(GameObject) this are: machine ("),
              1);
}

TEST(Findout, CacheNeverRefreshesAndDestroyedComponentFailsTheTest) {
    Loop loop;
    auto* object = loop.scene().CreateGameObject("cupboard");
    auto* probe = object->AddComponent<Probe>();
    // Stores the answer that there is no cupboard, so the one added next goes unnoticed by this
    // probe.
    EXPECT_FALSE(probe->IsCupboard());
    object->AddComponent<Cupboard>();
    EXPECT_FALSE(probe->IsCupboard());

    auto* other = loop.scene().CreateGameObject("other");
    auto* cupboard = other->AddComponent<Cupboard>();
    auto* otherProbe = other->AddComponent<Probe>();
    EXPECT_EQ(otherProbe->cupboard(), cupboard);
    // The object has only a Cupboard, so a cupboard counts as furniture too.
    EXPECT_TRUE(otherProbe->IsFurniture(false));
    // Destroys the component and not its object, so the probe lives on and can be asked again. Its
    // stored reference then reads as absent, and no new search is needed for that.
    engine::Destroy(cupboard);
    loop.Step(0.02f);
    EXPECT_FALSE(otherProbe->IsCupboard());
    EXPECT_EQ(otherProbe->cupboard(), nullptr);
    EXPECT_FALSE(otherProbe->IsFurniture(false));
}
