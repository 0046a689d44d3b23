#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class Recorder : public Component {
public:
    std::string label;
    void Awake() override { Calls().push_back(label + ".Awake"); }
    void OnEnable() override { Calls().push_back(label + ".OnEnable"); }
    void Start() override { Calls().push_back(label + ".Start"); }
    void Update() override { Calls().push_back(label + ".Update"); }
    void FixedUpdate() override { Calls().push_back(label + ".FixedUpdate"); }
    void OnDisable() override { Calls().push_back(label + ".OnDisable"); }
    void OnDestroy() override { Calls().push_back(label + ".OnDestroy"); }
};

class Quiet : public Component {};

class Waiter : public Component {
public:
    int resumed = 0;
    Routine WaitThenCount(float seconds) {
        ++resumed;
        co_await WaitForSeconds(seconds);
        ++resumed;
    }
};
}  // namespace

TEST(Lifecycle, CreationBeforeStartAndDisableBeforeDestroy) {
    Calls().clear();
    Loop loop;
    Scene& scene = loop.scene();
    scene.BeginDeferAwake();
    auto* a = scene.CreateGameObject("a")->AddComponent<Recorder>();
    a->label = "a";
    auto* b = scene.CreateGameObject("b")->AddComponent<Recorder>();
    b->label = "b";
    scene.EndDeferAwake();
    loop.Step(0.02f, 1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start",
                                                 "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update",
                                                 "b.Update"}));
    Calls().clear();
    Ref<Recorder> handle = a;
    Destroy(a->gameObject());
    EXPECT_TRUE(handle);
    loop.Step(0.02f, 0);
    EXPECT_FALSE(handle);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a.Update", "b.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST(Lifecycle, OnlyOverridingTypesAreCalled) {
    EXPECT_EQ(ComponentType::Of<Quiet>().callbacks, 0u);
    EXPECT_TRUE(ComponentType::Of<Recorder>().Has(kUpdate));
}

TEST(Routines, FirstSegmentAtOnceThenWaitAndCancelOnDeactivate) {
    Loop loop;
    auto* waiter = loop.scene().CreateGameObject("w")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->WaitThenCount(0.5f));
    EXPECT_EQ(waiter->resumed, 1);
    loop.Run(20, 0.02f);
    EXPECT_EQ(waiter->resumed, 1);
    loop.Run(10, 0.02f);
    EXPECT_EQ(waiter->resumed, 2);
    waiter->StartRoutine(waiter->WaitThenCount(0.1f));
    waiter->gameObject()->SetActive(false);
    waiter->gameObject()->SetActive(true);
    loop.Run(20, 0.02f);
    EXPECT_EQ(waiter->resumed, 3);
}
