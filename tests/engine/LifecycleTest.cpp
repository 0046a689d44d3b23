/*
 * Pins down when the loop calls each component callback, using recorders that append
 * "label.Callback" to a shared list which SetUp clears. Waking and enabling happen as soon as an
 * object is made or switched on, or at EndDeferAwake when deferred; Start and the update passes
 * come with the next step, and destruction at that step's end. The second argument of Step sets
 * how many fixed updates the frame runs. Most tests clear the list between phases, so each
 * comparison holds the calls of one phase.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRecorder.h"
#include "engine/core/Engine.h"

using namespace engine;
using enginetest::Calls;
using enginetest::CallsMatching;
using enginetest::Recorder;

namespace {
using Strings = std::vector<std::string>;

// Overrides no callback, so its type must carry an empty callback mask.
class Quiet : public Component {};

// Recorders of three execution orders.
class Early : public Recorder {};
class Late : public Recorder {};
class Normal : public Recorder {};
// Normal is left unregistered; the order test expects it between these two, so the default order
// has to lie between -100 and 50.
const auto earlyReg = RegisterComponent<Early>("LifecycleEarly").Order(-100);
const auto lateReg = RegisterComponent<Late>("LifecycleLate").Order(50);

template <class T = Recorder>
T* Make(Scene& scene, const std::string& label, Transform* parent = nullptr) {
    // Outside a deferred section the component wakes inside AddComponent, before its label is set
    // below. The object has the same name from the start.
    auto* component = scene.CreateGameObject(label, parent)->AddComponent<T>();
    component->label = label;
    return component;
}

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { Calls().clear(); }
    Loop loop;
    // Must stay below loop, since members are initialised in the order they are declared.
    Scene& scene = loop.scene();
};
}  // namespace

TEST_F(LifecycleTest, CreationBeforeStartAndDisableBeforeDestroy) {
    scene.BeginDeferAwake();
    auto* a = Make(scene, "a");
    Make(scene, "b");
    scene.EndDeferAwake();
    loop.Step(0.02f, 1);
    // Awake and OnEnable come as a pair for one object before the next object's turn, while Start
    // and the update passes each go through all objects before the following pass begins.
    EXPECT_EQ(Calls(), (Strings{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start",
                                "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate",
                                "b.LateUpdate"}));
    Calls().clear();
    // The handle stays set after Destroy and reads empty once the step has ended.
    Ref<Recorder> handle = a;
    Destroy(a->gameObject());
    EXPECT_TRUE(handle);
    loop.Step(0.02f, 0);
    EXPECT_FALSE(handle);
    // Destruction waits for the end of the frame: the doomed one still updates.
    EXPECT_EQ(Calls(), (Strings{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable",
                                "a.OnDestroy"}));
}

TEST_F(LifecycleTest, OnlyOverridingTypesAreCalled) {
    // The mask comes from what a class overrides, so the loop can pass over types that have
    // nothing to call.
    EXPECT_EQ(ComponentType::Of<Quiet>().callbacks, 0u);
    EXPECT_TRUE(ComponentType::Of<Recorder>().Has(kUpdate));
    EXPECT_FALSE(ComponentType::Of<Recorder>().Has(kOnTriggerEnter));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
    auto* spawner = Make(scene, "spawner");
    loop.Step(0.02f, 0);
    spawner->onUpdate = [this](Recorder& self) {
        self.onUpdate = nullptr;
        Make(scene, "child");
    };
    Calls().clear();
    loop.Step(0.02f, 0);
    // Woken at once, but neither started nor late-updated in the frame it was made.
    EXPECT_EQ(CallsMatching("child"), (Strings{"child.Awake", "child.OnEnable"}));
    Calls().clear();
    // One fixed step is asked for to show that Start comes before the first FixedUpdate as well as
    // before Update.
    loop.Step(0.02f, 1);
    EXPECT_EQ(CallsMatching("child"),
              (Strings{"child.Start", "child.FixedUpdate", "child.Update", "child.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentWakesButStartsOnlyWhenFirstEnabled) {
    scene.BeginDeferAwake();
    auto* r = Make(scene, "r");
    r->setEnabled(false);
    scene.EndDeferAwake();
    loop.Run(2, 0.02f);
    // Two frames pass with nothing but Awake: a disabled component on an active object wakes, yet
    // is not enabled, started or updated.
    EXPECT_EQ(Calls(), (Strings{"r.Awake"}));
    r->setEnabled(true);
    loop.Step(0.02f, 0);
    EXPECT_EQ(Calls(), (Strings{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
    Calls().clear();
    r->setEnabled(false);
    // Switching off and on between frames reports both changes, but Start is not repeated.
    r->setEnabled(true);
    loop.Step(0.02f, 0);
    EXPECT_EQ(Calls(), (Strings{"r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActiveAndDeactivationPausesUpdates) {
    GameObject* parent = scene.CreateGameObject("parent");
    parent->SetActive(false);
    auto* child = Make(scene, "child", &parent->transform());
    loop.Step(0.02f, 0);
    EXPECT_TRUE(Calls().empty());
    parent->SetActive(true);
    // Switching the parent on wakes the child within the call; no step is needed.
    EXPECT_EQ(Calls(), (Strings{"child.Awake", "child.OnEnable"}));
    loop.Step(0.02f, 0);
    Calls().clear();
    parent->SetActive(false);
    loop.Step(0.02f, 0);
    parent->SetActive(true);
    // The frame stepped while the parent was off adds no update, and coming back repeats OnEnable
    // without Awake.
    EXPECT_EQ(Calls(), (Strings{"child.OnDisable", "child.OnEnable"}));
    EXPECT_TRUE(child->isActiveAndEnabled());
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildrenDisablesAllBeforeAnyDestroy) {
    auto* parent = Make(scene, "p");
    auto* child = Make(scene, "c", &parent->transform());
    Make(scene, "g", &child->transform());
    loop.Step(0.02f, 0);
    Calls().clear();
    Destroy(parent->gameObject());
    // Checked before any step: the whole doomed subtree is already hidden from searches, although
    // its callbacks have yet to run.
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
    loop.Step(0.02f, 0);
    // The filter keeps OnDisable and OnDestroy and leaves out the updates of the last frame. Each
    // pass goes from parent to child.
    EXPECT_EQ(CallsMatching(".On"), (Strings{"p.OnDisable", "c.OnDisable", "g.OnDisable", "p.OnDestroy",
                                             "c.OnDestroy", "g.OnDestroy"}));
    EXPECT_TRUE(scene.roots().empty());
    EXPECT_TRUE(scene.AllObjects().empty());
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    auto* r = Make(scene, "r");
    GameObject* object = r->gameObject();
    object->AddComponent<Quiet>();
    loop.Step(0.02f, 0);
    Destroy(r);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    // The list keeps the doomed component until the frame ends, while GetComponent already passes
    // it over. The two are the recorder and Quiet; the transform is not counted.
    EXPECT_EQ(object->components().size(), 2u);
    loop.Step(0.02f, 0);
    EXPECT_EQ(object->components().size(), 1u);
    EXPECT_EQ(CallsMatching(".On").back(), "r.OnDestroy");
}

TEST_F(LifecycleTest, ComponentDestroyedBeforeItWokeGetsNoCallbacks) {
    scene.BeginDeferAwake();
    // Early order makes the killer wake first, so the victim is doomed before its own Awake.
    // Having never woken, it gets no OnDisable or OnDestroy either.
    auto* killer = Make<Early>(scene, "killer");
    auto* victim = Make(scene, "victim");
    killer->onAwake = [victim](Recorder&) { Destroy(victim->gameObject()); };
    scene.EndDeferAwake();
    loop.Step(0.02f, 0);
    EXPECT_TRUE(CallsMatching("victim").empty());
}

TEST_F(LifecycleTest, ObjectsDestroyedByDestroyCallbacksGoInTheSameFlush) {
    auto* first = Make(scene, "first");
    auto* second = Make(scene, "second");
    Ref<Recorder> secondHandle = second;
    loop.Step(0.02f, 0);
    // The first object still updates in its last frame and dooms the second from there, so both go
    // at the end of that one step.
    first->onUpdate = [second](Recorder&) { Destroy(second->gameObject()); };
    Destroy(first->gameObject());
    loop.Step(0.02f, 0);
    EXPECT_FALSE(secondHandle);
}

TEST_F(LifecycleTest, EveryCallbackFollowsExecutionOrderThenCreationOrder) {
    scene.BeginDeferAwake();
    // Made in mixed order, so creation order alone would give a wrong sequence.
    Make<Late>(scene, "late1");
    Make<Normal>(scene, "normal1");
    Make<Early>(scene, "early1");
    Make<Late>(scene, "late2");
    Make<Early>(scene, "early2");
    scene.EndDeferAwake();
    const Strings order{"early1", "early2", "normal1", "late1", "late2"};
    loop.Step(0.02f, 1);
    // The leading dot keeps the filters apart: ".Update" does not occur in ".FixedUpdate" or
    // ".LateUpdate".
    for (const char* callback : {".Awake", ".OnEnable", ".Start", ".FixedUpdate", ".Update", ".LateUpdate"}) {
        SCOPED_TRACE(callback);
        Strings expected;
        for (const std::string& label : order) expected.push_back(label + callback);
        EXPECT_EQ(CallsMatching(callback), expected);
    }
    // A late-made early component still runs first from its first update on.
    Calls().clear();
    Make<Early>(scene, "early3");
    loop.Step(0.02f, 0);
    // The newcomer takes its place behind early2, the last of equal order, and ahead of every
    // later order.
    EXPECT_EQ(CallsMatching(".Update"), (Strings{"early1.Update", "early2.Update", "early3.Update",
                                                 "normal1.Update", "late1.Update", "late2.Update"}));
}

namespace {
class OrderBase : public Component {};
class OrderDerived : public OrderBase {};
class OrderOwn : public OrderBase {};
}  // namespace

TEST(ExecutionOrder, DerivedTypesInheritTheBaseOrderWhateverTheRegistrationOrder) {
    // Registration order across source files is not fixed: the derived type may register first.
    RegisterComponent<OrderDerived>("OrderDerived").Base<OrderBase>();
    RegisterComponent<OrderOwn>("OrderOwn").Order(0).Base<OrderBase>();
    RegisterComponent<OrderBase>("OrderBase").Order(-30);
    // The derived type was registered before its base had an order, so the -30 has to reach it
    // afterwards.
    EXPECT_EQ(ComponentType::Of<OrderDerived>().executionOrder, -30);
    // An explicit order, even zero, is kept.
    EXPECT_EQ(ComponentType::Of<OrderOwn>().executionOrder, 0);
}
