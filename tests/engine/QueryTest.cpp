/*
 * Checks how components and objects are found, by class, base class or interface, on one object,
 * along the hierarchy and across the scene. One small store tree with an inactive branch serves
 * all tests. Scene-wide answers are kept between questions, so two tests change the scene step by
 * step and compare after each change. The rest covers what Destroy hides at once and what lasts
 * until the end of the frame, handles, casts and moving transforms.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {
using Names = std::vector<std::string>;

// Not a component itself, so a query for it has to cross from Component to another base at run
// time.
class ISellable {
public:
    virtual ~ISellable() = default;
    virtual int Price() const = 0;
};

class Product : public Component, public ISellable {
public:
    int price = 1;
    int Price() const override { return price; }
};
// Adds nothing to Product; it is there so that a question for the base class has a derived type to
// find.
class Milk : public Product {};
class Crate : public Component {};
// Leaves a milk on its object as it goes, so the object goes with a component that came late.
class Leaver : public Component {
public:
    void OnDestroy() override { gameObject()->AddComponent<Milk>(); }
};

// store
//   shelf (Crate)
//     milk1 (Milk)
//     hidden [inactive] (Milk)
//       deep (Product)
//   till (Product)
class QueryTest : public ::testing::Test {
protected:
    // Objects are made in the order of the tree drawn above, which is also the order the scene
    // lists them in. The prices 2 to 5 tell the sellables apart.
    void SetUp() override {
        store = scene.CreateGameObject("store");
        shelf = scene.CreateGameObject("shelf", &store->transform());
        milk1 = scene.CreateGameObject("milk1", &shelf->transform());
        hidden = scene.CreateGameObject("hidden", &shelf->transform());
        deep = scene.CreateGameObject("deep", &hidden->transform());
        till = scene.CreateGameObject("till", &store->transform());
        shelf->AddComponent<Crate>();
        milk1->AddComponent<Milk>()->price = 2;
        hidden->AddComponent<Milk>()->price = 3;
        deep->AddComponent<Product>()->price = 4;
        till->AddComponent<Product>()->price = 5;
        // Switched off last, after its components and those of deep were added to active objects.
        // deep itself stays switched on and is inactive only through this parent.
        hidden->SetActive(false);
    }
    template <class T>
    static std::vector<std::string> NamesOf(const std::vector<T*>& found) {
        std::vector<std::string> names;
        // T may be an interface that has no name to give, so the cast goes back to the component
        // behind it.
        for (T* item : found) names.push_back(dynamic_cast<Component*>(item)->objectName());
        return names;
    }

    Loop loop;
    // Must stay below loop, whose scene it refers to.
    Scene& scene = loop.scene();
    GameObject *store, *shelf, *milk1, *hidden, *deep, *till;
};
}  // namespace

TEST_F(QueryTest, OnTheObjectByClassBaseAndInterface) {
    EXPECT_NE(milk1->GetComponent<Milk>(), nullptr);
    // Asking for the base class returns the very same Milk, not a second component.
    EXPECT_EQ(milk1->GetComponent<Product>(), milk1->GetComponent<Milk>());
    ASSERT_NE(milk1->GetComponent<ISellable>(), nullptr);
    EXPECT_EQ(milk1->GetComponent<ISellable>()->Price(), 2);
    EXPECT_EQ(till->GetComponent<Milk>(), nullptr);
    EXPECT_EQ(shelf->GetComponent<ISellable>(), nullptr);
    ISellable* out = nullptr;
    // The type to look for is deduced from the variable passed in.
    EXPECT_TRUE(till->TryGetComponent(out));
    EXPECT_EQ(out->Price(), 5);
}

TEST_F(QueryTest, InChildrenAndParentsWithAndWithoutInactive) {
    struct Case {
        const char* name;
        std::vector<ISellable*> found;
        Names expected;
    };
    // The queries run here, while the table is built; the loop below only compares. Searches
    // include the starting object, and the upward one goes from the child to its parents, hence
    // deep before hidden.
    const std::vector<Case> cases = {
        {"children, active", store->GetComponentsInChildren<ISellable>(), {"milk1", "till"}},
        {"children, all",
         store->GetComponentsInChildren<ISellable>(true),
         {"milk1", "hidden", "deep", "till"}},
        {"children of an inactive object", hidden->GetComponentsInChildren<ISellable>(), {}},
        {"parents, active", deep->GetComponentsInParent<ISellable>(), {}},
        {"parents, all", deep->GetComponentsInParent<ISellable>(true), {"deep", "hidden"}},
        {"parents from an active child", milk1->GetComponentsInParent<ISellable>(), {"milk1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NamesOf(c.found), c.expected);
    }
    EXPECT_EQ(store->GetComponentInChildren<Product>()->objectName(), "milk1");
    // Inactive objects on the way up are passed over, active ones above them still count.
    EXPECT_EQ(deep->GetComponentInParent<Crate>(), shelf->GetComponent<Crate>());
    // deep and hidden do carry products but are inactive, and shelf and store have none, so
    // nothing is left.
    EXPECT_EQ(deep->GetComponentInParent<Product>(), nullptr);
    EXPECT_EQ(deep->GetComponentInParent<Product>(true), deep->GetComponent<Product>());
    EXPECT_EQ(milk1->GetComponentInParent<Crate>(), shelf->GetComponent<Crate>());
    EXPECT_EQ(store->GetComponentInChildren<Product>(true)->objectName(), "milk1");
}

TEST_F(QueryTest, SceneWideInSceneOrderAndActiveOnly) {
    EXPECT_EQ(NamesOf(scene.FindObjectsOfType<Product>()), (Names{"milk1", "till"}));
    EXPECT_EQ(NamesOf(scene.FindObjectsOfType<ISellable>(true)), (Names{"milk1", "hidden", "deep", "till"}));
    EXPECT_EQ(scene.FindObjectOfType<Milk>()->objectName(), "milk1");
    // A bare name finds active objects only, while the full path reaches an inactive one.
    EXPECT_EQ(scene.Find("hidden"), nullptr);
    EXPECT_EQ(scene.Find("store/shelf/hidden"), hidden);
    EXPECT_EQ(scene.Find("milk1"), milk1);
}

// Scene-wide answers follow every change of the scene made between two asks, also when they are asked for
// every frame: components added and going, objects switched off and on directly or through a new parent,
// objects going and gone.
TEST_F(QueryTest, SceneWideAnswersFollowEachChange) {
    // One change with the sellables expected after it, first the active ones, then all. Each step
    // starts from the scene the previous one left, so the order of the table matters.
    struct Step {
        const char* name;
        std::function<void()> change;
        Names active;
        Names all;
    };
    // Made in one step and switched off in a later one, so it lives outside the table and is
    // captured by reference.
    GameObject* crate = nullptr;
    // Unlike the query table above, the changes are only stored here and run in the loop. After
    // deep moves under till it is still listed before it: scene order is the order of creation,
    // not of the tree. That move also lets deep survive when hidden goes.
    const std::vector<Step> steps = {
        {"as built", [] {}, {"milk1", "till"}, {"milk1", "hidden", "deep", "till"}},
        {"a component added",
         [&] { shelf->AddComponent<Product>(); },
         {"shelf", "milk1", "till"},
         {"shelf", "milk1", "hidden", "deep", "till"}},
        {"a parent switched on",
         [&] { hidden->SetActive(true); },
         {"shelf", "milk1", "hidden", "deep", "till"},
         {"shelf", "milk1", "hidden", "deep", "till"}},
        {"a parent switched off",
         [&] { shelf->SetActive(false); },
         {"till"},
         {"shelf", "milk1", "hidden", "deep", "till"}},
        {"moved under an active parent",
         [&] { deep->transform().SetParent(&till->transform()); },
         {"deep", "till"},
         {"shelf", "milk1", "hidden", "deep", "till"}},
        {"a new object",
         [&] {
             crate = scene.CreateGameObject("crate", &till->transform());
             crate->AddComponent<Milk>();
         },
         {"deep", "till", "crate"},
         {"shelf", "milk1", "hidden", "deep", "till", "crate"}},
        {"a component going",
         [&] { Destroy(till->GetComponent<Product>()); },
         {"deep", "crate"},
         {"shelf", "milk1", "hidden", "deep", "crate"}},
        {"an object going", [&] { Destroy(hidden); }, {"deep", "crate"}, {"shelf", "milk1", "deep", "crate"}},
        {"both gone at the end of the frame",
         [&] { loop.Step(0.02f, 0); },
         {"deep", "crate"},
         {"shelf", "milk1", "deep", "crate"}},
        {"the new object switched off",
         [&] { crate->SetActive(false); },
         {"deep"},
         {"shelf", "milk1", "deep", "crate"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(NamesOf(scene.FindObjectsOfType<ISellable>()), step.active);
        EXPECT_EQ(NamesOf(scene.FindObjectsOfType<ISellable>(true)), step.all);
        // Every sellable in this scene is a Product, so the question by class must give the same
        // names as the one by interface.
        EXPECT_EQ(NamesOf(scene.FindObjectsOfType<Product>()), step.active) << "asked again";
    }
}

// Casts of components answer as dynamic_cast does, the first time a type is cast and after, for the class,
// its bases, an interface held at an offset, unrelated types and the const form.
TEST_F(QueryTest, ComponentCastsAnswerAsTheRuntimeDoes) {
    // Held as plain Component pointers, so each cast below has to find the real type at run time.
    Component* milk = milk1->GetComponent<Milk>();
    Component* product = till->GetComponent<Product>();
    Component* crate = shelf->GetComponent<Crate>();
    // The second round repeats every cast, so an answer kept from the first is compared as well.
    for (int ask = 0; ask < 2; ++ask) {
        SCOPED_TRACE(ask == 0 ? "first ask" : "kept answer");
        for (Component* component : {milk, product, crate}) {
            SCOPED_TRACE(component->objectName());
            EXPECT_EQ(ComponentCast<Milk>(component), dynamic_cast<Milk*>(component));
            EXPECT_EQ(ComponentCast<Product>(component), dynamic_cast<Product*>(component));
            // For the crate both sides are null, so a kept refusal is checked like a kept match.
            EXPECT_EQ(ComponentCast<ISellable>(component), dynamic_cast<ISellable*>(component));
            EXPECT_EQ(ComponentCast<Crate>(component), dynamic_cast<Crate*>(component));
            EXPECT_EQ(ComponentCast<Component>(component), component);
            const Component* constant = component;
            EXPECT_EQ(ComponentCast<ISellable>(constant), dynamic_cast<const ISellable*>(constant));
        }
    }
    // The interface is the second base of Product and lies at a different address than the
    // component. A kept answer therefore needs the offset and not just a yes; void pointers
    // compare the bare addresses.
    ASSERT_NE(static_cast<void*>(ComponentCast<ISellable>(milk)), static_cast<void*>(milk));
    EXPECT_EQ(ComponentCast<ISellable>(milk)->Price(), 2);
    EXPECT_EQ(ComponentCast<ISellable>(static_cast<Component*>(nullptr)), nullptr);
}

// Scene-wide answers are kept per type and dropped only by changes that touch that type. After each change
// every type, asked for or not since, answers as a plain scan of the scene does.
TEST_F(QueryTest, KeptAnswersOfEveryTypeMatchAFreshScan) {
    // The yardstick: walks the objects and asks each for its components, without using the
    // scene-wide search under test. T appears in no argument, so callers have to name it through
    // operator().
    const auto scan = [&]<class T>(bool includeInactive) {
        std::vector<T*> found;
        for (GameObject* object : scene.AllObjects()) {
            if (!includeInactive && !object->activeInHierarchy()) continue;
            for (T* match : object->GetComponents<T>()) found.push_back(match);
        }
        return found;
    };
    // Asks for five types in both forms. This also fills the kept answers again, so the next
    // change meets answers that it has to drop where they are affected.
    const auto check = [&] {
        for (bool all : {false, true}) {
            SCOPED_TRACE(all ? "with inactive" : "active only");
            EXPECT_EQ(scene.FindObjectsOfType<Component>(all), scan.operator()<Component>(all));
            EXPECT_EQ(scene.FindObjectsOfType<Product>(all), scan.operator()<Product>(all));
            EXPECT_EQ(scene.FindObjectsOfType<Milk>(all), scan.operator()<Milk>(all));
            EXPECT_EQ(scene.FindObjectsOfType<ISellable>(all), scan.operator()<ISellable>(all));
            EXPECT_EQ(scene.FindObjectsOfType<Crate>(all), scan.operator()<Crate>(all));
        }
    };
    // Made in one change and destroyed in another, so the captured pointer must outlive both.
    GameObject* leaver = nullptr;
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"as built", [] {}},
        {"a crate on an active object", [&] { till->AddComponent<Crate>(); }},
        {"a milk under a switched-off parent", [&] { deep->AddComponent<Milk>(); }},
        {"a switched-off parent switched on", [&] { hidden->SetActive(true); }},
        {"moved under a switched-off parent",
         [&] {
             // hidden is switched off before the move, so till becomes inactive through its new
             // parent alone, without a SetActive of its own.
             hidden->SetActive(false);
             till->transform().SetParent(&hidden->transform());
         }},
        {"moved back out", [&] { till->transform().SetParent(&store->transform()); }},
        {"a milk going", [&] { Destroy(milk1->GetComponent<Milk>()); }},
        {"gone at the end of the frame", [&] { loop.Step(0.02f, 0); }},
        {"an object that leaves a milk as it goes",
         [&] {
             leaver = scene.CreateGameObject("leaver", &till->transform());
             leaver->AddComponent<Leaver>();
             // Puts the leaver among the sellables before it goes. The Milk it adds from OnDestroy
             // belongs to an object already on its way out and must not remain in any answer.
             leaver->AddComponent<Product>();
         }},
        {"it goes", [&] { Destroy(leaver); }},
        {"gone with the milk it left", [&] { loop.Step(0.02f, 0); }},
        {"a parent with children going", [&] { Destroy(shelf); }},
        {"all gone", [&] { loop.Step(0.02f, 0); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // The change comes first and the check after it, with no step in between, so pending
        // destruction is compared too; steps that need the end of the frame call it themselves.
        change();
        check();
    }
    // Shelf took milk1, hidden and deep with it. till is left because it was moved back under the
    // store beforehand.
    EXPECT_EQ(NamesOf(scene.FindObjectsOfType<ISellable>(true)), (Names{"till"}));
}

TEST_F(QueryTest, PendingDestructionCountsAsAbsent) {
    // Only the component goes here, while the next line dooms a whole object.
    Destroy(milk1->GetComponent<Milk>());
    Destroy(till);
    EXPECT_EQ(milk1->GetComponent<ISellable>(), nullptr);
    // milk1's product and till are pending, and hidden and deep are inactive, so no active product
    // remains.
    EXPECT_TRUE(scene.FindObjectsOfType<Product>().empty());
    EXPECT_EQ(NamesOf(store->GetComponentsInChildren<Product>(true)), (Names{"hidden", "deep"}));
    // Six objects were made and only till is doomed; milk1 still counts, as it loses a component
    // and not itself.
    EXPECT_EQ(scene.AllObjects().size(), 5u);
}

TEST_F(QueryTest, HandlesReadEmptyOnlyAfterTheEndOfFrame) {
    // One handle each for an object, a transform, a class and an interface, all tied to till, so
    // that all four kinds are seen to empty together.
    Ref<GameObject> object = till;
    Ref<Transform> transform = &till->transform();
    Ref<Product> component = till->GetComponent<Product>();
    Ref<ISellable> sellable = till->GetComponent<ISellable>();
    Ref<Product> kept = deep->GetComponent<Product>();
    Ref<Product> never;
    Destroy(till);
    // Searches already pass over till, but handles hold on until the frame ends.
    EXPECT_TRUE(object && transform && component && sellable);
    loop.Step(0.02f, 0);
    EXPECT_FALSE(object);
    EXPECT_FALSE(transform);
    EXPECT_FALSE(component);
    EXPECT_FALSE(sellable);
    // Tells a handle whose target is gone from one that was never set, though both read as empty.
    EXPECT_TRUE(sellable.WasDestroyed());
    EXPECT_TRUE(sellable == nullptr);
    EXPECT_FALSE(never.WasDestroyed());
    EXPECT_TRUE(kept);
    EXPECT_EQ(kept->price, 4);
    EXPECT_FALSE(kept.WasDestroyed());
    // Copied while its target lives; the copy must empty too once the component is destroyed.
    Ref<Product> copy = kept;
    Destroy(deep->GetComponent<Product>());
    loop.Step(0.02f, 0);
    EXPECT_FALSE(copy);
    EXPECT_NE(deep, nullptr);
    // Being switched off does not count as being gone.
    EXPECT_TRUE(IsAlive(hidden));
    EXPECT_FALSE(IsAlive<ISellable>(nullptr));
}

TEST_F(QueryTest, TransformHierarchyKeepsWorldPoseWhenAsked) {
    store->transform().setPosition({10, 0, 0});
    store->transform().setLocalEulerAngles({0, 90, 0});
    GameObject* loose = scene.CreateGameObject("loose");
    loose->transform().setPosition({10, 0, 5});
    // With true the world position is kept and the local one is worked out anew from the parent's
    // place and turn.
    loose->transform().SetParent(&store->transform(), true);
    EXPECT_TRUE(Approximately(loose->transform().position(), {10, 0, 5}, 1e-4f));
    // Left-handed, y up: a 90 degree turn about y takes +z to +x, so world +z 5 is local -x 5.
    EXPECT_TRUE(Approximately(loose->transform().localPosition(), {-5, 0, 0}, 1e-4f));
    // With false the local values are kept instead, so the local -5, 0, 0 becomes the world
    // position once there is no parent.
    loose->transform().SetParent(nullptr, false);
    EXPECT_TRUE(Approximately(loose->transform().position(), {-5, 0, 0}, 1e-4f));
    LogCapture log;
    // milk1 lies two levels below store, so this would close the hierarchy into a ring. The call
    // logs an error and leaves the parent as it was.
    store->transform().SetParent(&milk1->transform());
    EXPECT_EQ(log.Count(LogLevel::Error, "own descendant"), 1);
    EXPECT_EQ(store->transform().parent(), nullptr);
}
