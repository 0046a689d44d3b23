/*
 * Checks that JSON scene files and templates turn into live objects, and that cloning and saving
 * keep their fields and references. The fixture gives each test a fresh Loop and a scratch asset
 * folder; tests write files there or pass JSON straight in, load or instantiate, and then look up
 * the resulting objects. The test components are registered with named fields, which is what files
 * refer to, and their lifecycle methods append to one shared list, so the order of waking can be
 * compared as text. References are written as ids and become pointers to the created objects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Assets.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneFile.h"

using namespace engine;
using nlohmann::json;

namespace {
std::vector<std::string>& Calls() {
    // Built on first use and kept for the whole run, so entries outlive a test; SetUp empties the
    // list before each one.
    static std::vector<std::string> calls;
    return calls;
}

// Files store the number, counted from 0: "kind": 1 loads as Large. Reordering the values changes
// what existing files mean.
enum class Kind { Small, Large };

struct Shelf {
    int rows = 0;
    std::string label;
};
void to_json(json& out, const Shelf& s) {
    out = json{{"rows", s.rows}, {"label", s.label}};
}
// nlohmann::json finds this pair by argument-dependent lookup, so both must stay in the namespace
// of Shelf. at() throws on a missing key, so {"rows": 1} without a label fails instead of passing
// as a complete Shelf; the loader reports that as a field that could not be read.
void from_json(const json& in, Shelf& s) {
    s.rows = in.at("rows").get<int>();
    s.label = in.at("label").get<std::string>();
}

// Carries the kinds of field the file format is tested with: plain values, an enum, a list, a
// struct, references to an object, a transform and a component, a list of references and a
// template path. Lifecycle calls are logged with the object's name.
class Mover : public Component {
public:
    float speed = 1;
    std::string title;
    glm::vec3 offset{0};
    Kind kind = Kind::Small;
    std::vector<int> steps;
    Shelf shelf;
    Ref<GameObject> targetObject;
    Ref<Transform> targetTransform;
    Ref<Mover> partner;
    std::vector<Ref<Mover>> others;
    TemplateRef spawn;
    // The speed in the entry shows whether fields were read before waking: 1 is the default, and
    // 4.5 is cut to 4.
    void Awake() override { Calls().push_back(objectName() + ".Awake speed=" + std::to_string(int(speed))); }
    void OnEnable() override { Calls().push_back(objectName() + ".OnEnable"); }
    void Start() override { Calls().push_back(objectName() + ".Start"); }
};

// Derives from Mover to check two things: that a Ref<Mover> takes a derived component, and that a
// lower execution order wakes it ahead of plain Movers.
class EarlyMover : public Mover {
public:
    int extra = 0;
};

class Unregistered : public Component {
public:
    int value = 0;
};

// Initialised with the file's other globals, so the types are known when the tests start. The
// strings are the keys used in files: renaming one makes files with the old key report an unknown
// field.
const auto moverReg = RegisterComponent<Mover>("Mover")
                          .Field("speed", &Mover::speed)
                          .Field("title", &Mover::title)
                          .Field("offset", &Mover::offset)
                          .Field("kind", &Mover::kind)
                          .Field("steps", &Mover::steps)
                          .Field("shelf", &Mover::shelf)
                          .Field("targetObject", &Mover::targetObject)
                          .Field("targetTransform", &Mover::targetTransform)
                          .Field("partner", &Mover::partner)
                          .Field("others", &Mover::others)
                          .Field("spawn", &Mover::spawn);
// Base<Mover>() brings in Mover's fields, so a file may set "speed" on an EarlyMover beside its
// own "extra". Globals in one file are initialised top to bottom, so Mover is registered by then.
const auto earlyReg =
    RegisterComponent<EarlyMover>("EarlyMover").Base<Mover>().Order(-50).Field("extra", &EarlyMover::extra);

// Points the asset folder at a scratch folder for one test.
class SceneFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Calls().clear();
        // Templates are kept by path and would otherwise survive from one test into the next,
        // whose folder may hold other text under the same path.
        Templates::Clear();
        previousRoot_ = Assets::Root();
        root_ = std::filesystem::temp_directory_path() /
                ("grocella-scenes-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Leftovers of a run that broke off before TearDown are removed first; the folder name
        // holds the test's name, so different tests do not share one.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        Assets::SetRoot(root_);
    }
    void TearDown() override {
        Assets::SetRoot(previousRoot_);
        Templates::Clear();
        std::filesystem::remove_all(root_);
    }
    void Write(const std::string& relative, const std::string& text) {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    void Write(const std::string& relative, const json& data) { Write(relative, data.dump()); }

    Loop loop_;
    Scene& scene_ = loop_.scene();
    std::filesystem::path root_;
    std::filesystem::path previousRoot_;
};

// Ids of objects and components share one number space, and a reference may point ahead: Store's
// Mover names 20, which comes later in the list. Store is active, Till holds a disabled component
// and Back is inactive, which gives three different ways of waking.
const json kStore = json::parse(R"({"objects": [
  {"id": 1, "name": "Store", "tag": "Shop", "layer": 3, "position": [1,2,3], "rotation": [0,90,0], "scale": [2,2,2],
   "components": [{"id": 10, "type": "Mover", "fields": {
      "speed": 4.5, "title": "till", "offset": [1,0,-1], "kind": 1, "steps": [3,1,2],
      "shelf": {"rows": 4, "label": "dairy"},
      "targetObject": {"ref": 2}, "targetTransform": {"ref": 2}, "partner": {"ref": 20},
      "others": [{"ref": 20}, {"ref": 10}, null], "spawn": "prefabs/Crate.json"}}]},
  {"id": 2, "name": "Till", "parent": 1, "position": [0,1,0],
   "components": [{"id": 20, "type": "EarlyMover", "enabled": false, "fields": {"speed": 2, "extra": 7}}]},
  {"id": 3, "name": "Back", "parent": 1, "active": false,
   "components": [{"id": 30, "type": "Mover", "fields": {"speed": 9}}]}
]})");
}  // namespace

TEST_F(SceneFileTest, LoadsObjectsPosesAndEveryKindOfField) {
    ASSERT_TRUE(SceneFile::LoadJson(scene_, kStore));
    GameObject* store = scene_.Find("Store");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->tag(), "Shop");
    EXPECT_EQ(store->layer(), 3);
    EXPECT_TRUE(Approximately(store->transform().position(), {1, 2, 3}));
    EXPECT_TRUE(Approximately(store->transform().localRotation(), EulerToQuat({0, 90, 0})));
    EXPECT_TRUE(Approximately(store->transform().localScale(), {2, 2, 2}));
    GameObject* till = scene_.Find("Store/Till");
    ASSERT_NE(till, nullptr);
    // Children keep their local pose under the parent: 1 up, scaled by 2.
    EXPECT_TRUE(Approximately(till->transform().position(), {1, 4, 3}, 1e-4f));
    EXPECT_FALSE(scene_.Find("Store/Back")->activeSelf());

    auto* mover = store->GetComponent<Mover>();
    auto* early = till->GetComponent<EarlyMover>();
    ASSERT_TRUE(mover && early);
    EXPECT_FLOAT_EQ(mover->speed, 4.5f);
    EXPECT_EQ(mover->title, "till");
    EXPECT_TRUE(Approximately(mover->offset, {1, 0, -1}));
    EXPECT_EQ(mover->kind, Kind::Large);
    EXPECT_EQ(mover->steps, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(mover->shelf.rows, 4);
    EXPECT_EQ(mover->shelf.label, "dairy");
    EXPECT_EQ(mover->targetObject.get(), till);
    // The same id 2 gives the object or its Transform, depending on the type of the field.
    EXPECT_EQ(mover->targetTransform.get(), &till->transform());
    EXPECT_EQ(mover->partner.get(), early);
    ASSERT_EQ(mover->others.size(), 3u);
    EXPECT_EQ(mover->others[0].get(), early);
    EXPECT_EQ(mover->others[1].get(), mover);
    EXPECT_FALSE(mover->others[2]);
    EXPECT_EQ(mover->spawn.path, "prefabs/Crate.json");
    EXPECT_FALSE(early->enabled());
    EXPECT_EQ(early->extra, 7);
    EXPECT_FLOAT_EQ(early->speed, 2);
}

TEST_F(SceneFileTest, EveryCreationRunsInExecutionOrderBeforeAnyStartAndAfterFields) {
    ASSERT_TRUE(SceneFile::LoadJson(scene_, kStore));
    // EarlyMover runs first by execution order; its fields are read before it wakes; the disabled one gets
    // no OnEnable; the inactive object waits.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"Till.Awake speed=2", "Store.Awake speed=4", "Store.OnEnable"}));
    loop_.Step(0.02f, 0);
    EXPECT_EQ(Calls().back(), "Store.Start");
    Calls().clear();
    scene_.Find("Store/Back")->transform().gameObject()->SetActive(true);
    // Back was not woken by the load, so activating it runs Awake first, at once and without a
    // frame; Start is not in the list yet.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Back.Awake speed=9", "Back.OnEnable"}));
}

TEST_F(SceneFileTest, InactiveObjectFoundByPathWakesWhenActivated) {
    ASSERT_TRUE(SceneFile::LoadJson(scene_, kStore));
    // Transform::Find reaches the child although it is inactive, so a caller can activate it.
    GameObject* back = scene_.roots().front()->transform().Find("Back")->gameObject();
    EXPECT_FALSE(back->activeInHierarchy());
    back->SetActive(true);
    EXPECT_NE(std::find(Calls().begin(), Calls().end(), "Back.Awake speed=9"), Calls().end());
}

TEST_F(SceneFileTest, BadEntriesAreLoggedAndTheRestLoads) {
    struct Case {
        const char* name;
        const char* entry;     // one object entry placed before a good object
        const char* expected;  // fragment of the error line
    };
    // Some rows lean on more than the broken entry. "duplicate id" takes id 1 first, and Good,
    // which has the same id, must still load. In "ref of wrong kind" id 5 exists but is the
    // object, not a Mover; in "parent is a component" id 6 exists but belongs to a component.
    const std::vector<Case> cases = {
        {"unknown type", R"({"id": 5, "name": "X", "components": [{"type": "Nope"}]})",
         "unknown component type 'Nope'"},
        {"no type", R"({"id": 5, "name": "X", "components": [{"fields": {}}]})", "has no \"type\""},
        {"unknown field", R"({"id": 5, "components": [{"type": "Mover", "fields": {"sped": 1}}]})",
         "unknown field 'sped'"},
        {"bad field value", R"({"id": 5, "components": [{"type": "Mover", "fields": {"speed": "fast"}}]})",
         "Field 'speed' could not be read"},
        {"bad struct", R"({"id": 5, "components": [{"type": "Mover", "fields": {"shelf": {"rows": 1}}}]})",
         "Field 'shelf' could not be read"},
        {"dangling ref",
         R"({"id": 5, "components": [{"type": "Mover", "fields": {"partner": {"ref": 99}}}]})",
         "reference to id 99"},
        {"malformed ref", R"({"id": 5, "components": [{"type": "Mover", "fields": {"partner": 3}}]})",
         "malformed reference"},
        {"ref of wrong kind",
         R"({"id": 5, "components": [{"type": "Mover", "fields": {"partner": {"ref": 5}}}]})", "is not a "},
        {"entry not an object", R"(42)", "is not a JSON object"},
        {"bad position", R"({"id": 5, "position": [1, "a", 3]})", "bad \"position\""},
        {"bad rotation", R"({"id": 5, "rotation": [1, 2]})", "bad \"rotation\""},
        {"bad layer", R"({"id": 5, "layer": 40})", "range [0...31]"},
        {"duplicate id", R"({"id": 1, "name": "Twin"})", "used twice"},
        {"unknown parent", R"({"id": 5, "parent": 77})", "parent 77"},
        {"parent is a component", R"({"id": 5, "parent": 6, "components": [{"id": 6, "type": "Mover"}]})",
         "parent 6"},
        {"missing template", R"({"id": 5, "template": "prefabs/None.json"})", "prefabs/None.json"},
        {"template not a path", R"({"id": 5, "template": 3})", "is not a path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loop loop;
        LogCapture log;
        const json data = json::parse(
            std::string(R"({"objects": [)") + c.entry +
            R"(, {"id": 1, "name": "Good", "components": [{"type": "Mover", "fields": {"speed": 3}}]}]})");
        // A bad entry does not fail the load: the result stays true and the error is only logged.
        EXPECT_TRUE(SceneFile::LoadJson(loop.scene(), data, "case.json"));
        EXPECT_GE(log.Count(LogLevel::Error, c.expected), 1)
            << (log.Lines().empty() ? "" : log.Lines().back().text);
        GameObject* good = loop.scene().Find("Good");
        ASSERT_NE(good, nullptr);
        ASSERT_NE(good->GetComponent<Mover>(), nullptr);
        EXPECT_FLOAT_EQ(good->GetComponent<Mover>()->speed, 3);
    }
}

TEST_F(SceneFileTest, UnreadableFilesFailWithAnError) {
    // Passed as std::string to pick the overload that writes the text as it is; through json it
    // would be dumped as a quoted string, which is valid JSON.
    Write("scenes/Broken.json", std::string("{\"objects\": [ {\"id\": 1, "));
    Write("scenes/NoList.json", std::string("{\"things\": []}"));
    struct Case {
        const char* path;
        const char* expected;
    };
    for (const Case& c :
         {Case{"scenes/Broken.json", "not valid JSON"}, Case{"scenes/NoList.json", "no \"objects\" list"},
          Case{"scenes/Missing.json", "could not be read"}, Case{"../outside.json", "outside"}}) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        EXPECT_FALSE(SceneFile::Load(scene_, c.path));
        EXPECT_GE(log.Count(LogLevel::Error, c.expected), 1);
    }
    // The four loads share scene_, so this holds only if none of the failed ones left an object
    // behind.
    EXPECT_TRUE(scene_.roots().empty());
}

TEST_F(SceneFileTest, TemplateInstancesTakeOverridesAndNest) {
    Write("prefabs/Crate.json", json::parse(R"({"objects": [
        {"id": 1, "name": "Crate", "position": [5,5,5], "components": [{"id": 2, "type": "Mover", "fields": {"targetObject": {"ref": 3}}}]},
        {"id": 3, "name": "Lid", "parent": 1}]})"));
    Write("prefabs/Pallet.json", json::parse(R"({"objects": [
        {"id": 1, "name": "Pallet"},
        {"id": 2, "template": "prefabs/Crate.json", "parent": 1, "name": "Top", "position": [0,1,0]}]})"));
    // Store.json reaches Crate.json through Pallet.json, and all three files use ids 1 and 2 for
    // different things. What an entry sets beside "template" replaces the template root's own
    // value: Top sits at 0,1,0 instead of Crate's 5,5,5.
    Write("scenes/Store.json", json::parse(R"({"objects": [
        {"id": 1, "name": "Store"},
        {"id": 2, "template": "prefabs/Pallet.json", "parent": 1, "position": [3,0,0], "active": false},
        {"id": 3, "name": "Clerk", "components": [{"type": "Mover", "fields": {"targetObject": {"ref": 2}}}]}]})"));
    ASSERT_TRUE(SceneFile::Load(scene_, "scenes/Store.json"));
    GameObject* pallet = scene_.roots().front()->transform().Find("Pallet")->gameObject();
    EXPECT_FALSE(pallet->activeSelf());
    EXPECT_TRUE(Approximately(pallet->transform().localPosition(), {3, 0, 0}));
    Transform* top = pallet->transform().Find("Top");
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(Approximately(top->localPosition(), {0, 1, 0}));
    // Ids are local to each file: the crate's reference points at its own lid, the clerk's at the pallet.
    EXPECT_EQ(top->gameObject()->GetComponent<Mover>()->targetObject.get(), top->Find("Lid")->gameObject());
    EXPECT_EQ(scene_.Find("Clerk")->GetComponent<Mover>()->targetObject.get(), pallet);
    // Template roots keep their name unless overridden, and get no clone suffix inside files.
    EXPECT_EQ(pallet->name(), "Pallet");
}

TEST_F(SceneFileTest, RecursiveTemplatesAreRefusedAtTheDepthCap) {
    Write("prefabs/Loop.json", json::parse(R"({"objects": [
        {"id": 1, "name": "Loop"}, {"id": 2, "template": "prefabs/Loop.json", "parent": 1}]})"));
    Write("scenes/S.json", json::parse(R"({"objects": [{"template": "prefabs/Loop.json"}]})"));
    LogCapture log;
    ASSERT_TRUE(SceneFile::Load(scene_, "scenes/S.json"));
    EXPECT_EQ(log.Count(LogLevel::Error, "nested deeper than 16"), 1);
    // Each level adds one Loop object and asks for one more level, and the instance entry in
    // S.json makes no object of its own. The number of objects is therefore the number of levels
    // built before the refusal.
    EXPECT_EQ(scene_.AllObjects().size(), static_cast<size_t>(SceneFile::kMaxTemplateDepth));
}

TEST_F(SceneFileTest, InstantiateTemplateWakesAtOnceStartsNextFrameAndRemapsPerCopy) {
    Write("prefabs/Cart.json", json::parse(R"({"objects": [
        {"id": 1, "name": "Cart", "components": [{"id": 2, "type": "Mover", "fields": {"partner": {"ref": 4}, "speed": 6}}]},
        {"id": 3, "name": "Wheel", "parent": 1, "components": [{"id": 4, "type": "EarlyMover"}]},
        {"id": 5, "name": "Extra"}]})"));
    const Template* cart = Templates::Get("prefabs/Cart.json");
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(Templates::Get("prefabs/Cart.json"), cart);
    GameObject* holder = scene_.CreateGameObject("Holder");
    // Starts after Get, so the error counted below is raised by Instantiate: Cart.json has two
    // roots, Cart and Extra, and the second one ends up under the first.
    LogCapture log;
    GameObject* first = Instantiate(*cart, &holder->transform());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Cart(Clone)");
    EXPECT_EQ(first->transform().parent(), &holder->transform());
    EXPECT_EQ(log.Count(LogLevel::Error, "one root object"), 1);
    EXPECT_NE(first->transform().Find("Extra"), nullptr);
    // Wheel goes first by EarlyMover's order even though it is the child, and each component gets
    // Awake and OnEnable together before the next one wakes. The root's name already has its
    // suffix in Awake, and the child gets none.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Wheel.Awake speed=1", "Wheel.OnEnable",
                                                 "Cart(Clone).Awake speed=6", "Cart(Clone).OnEnable"}));
    GameObject* second = Instantiate(TemplateRef{"prefabs/Cart.json"});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->transform().parent(), nullptr);
    for (GameObject* copy : {first, second}) {
        // Each copy's partner must be its own Wheel, not that of the other copy.
        EXPECT_EQ(copy->GetComponent<Mover>()->partner.get(),
                  copy->transform().Find("Wheel")->gameObject()->GetComponent<Mover>());
    }
    Calls().clear();
    loop_.Step(0.02f, 0);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "Cart(Clone).Start"), 2);
}

TEST_F(SceneFileTest, CloneRemapsInsideKeepsOutsideAndCopiesState) {
    GameObject* outside = scene_.CreateGameObject("Outside");
    GameObject* original = scene_.CreateGameObject("Shelf");
    original->transform().setPosition({4, 0, 2});
    original->transform().setLocalEulerAngles({10, 20, 30});
    GameObject* slot = scene_.CreateGameObject("Slot", &original->transform());
    slot->SetActive(false);
    auto* mover = original->AddComponent<Mover>();
    auto* slotMover = slot->AddComponent<EarlyMover>();
    auto* raw = original->AddComponent<Unregistered>();
    raw->value = 5;
    // The references cover what a clone has to tell apart: slot, slotMover and mover lie inside
    // the cloned tree and are remapped to their copies; outside's Transform and Mover lie beyond
    // it and stay as they are; null stays null.
    mover->targetObject = slot;
    mover->targetTransform = &outside->transform();
    mover->partner = slotMover;
    mover->others = {mover, nullptr, outside->AddComponent<Mover>()};
    mover->title = "cold";
    mover->setEnabled(false);

    GameObject* clone = Instantiate(original);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Shelf(Clone)");
    EXPECT_TRUE(Approximately(clone->transform().rotation(), original->transform().rotation()));
    EXPECT_TRUE(Approximately(clone->transform().position(), {4, 0, 2}));
    GameObject* cloneSlot = clone->transform().Find("Slot")->gameObject();
    EXPECT_FALSE(cloneSlot->activeSelf());
    auto* cloneMover = clone->GetComponent<Mover>();
    ASSERT_NE(cloneMover, nullptr);
    EXPECT_NE(cloneMover, mover);
    EXPECT_FALSE(cloneMover->enabled());
    EXPECT_EQ(cloneMover->title, "cold");
    EXPECT_EQ(cloneMover->targetObject.get(), cloneSlot);
    EXPECT_EQ(cloneMover->targetTransform.get(), &outside->transform());
    EXPECT_EQ(cloneMover->partner.get(), cloneSlot->GetComponent<EarlyMover>());
    ASSERT_EQ(cloneMover->others.size(), 3u);
    EXPECT_EQ(cloneMover->others[0].get(), cloneMover);
    EXPECT_FALSE(cloneMover->others[1]);
    EXPECT_EQ(cloneMover->others[2].get(), outside->GetComponent<Mover>());
    // Unregistered types are cloned too (without fields to copy).
    EXPECT_NE(clone->GetComponent<Unregistered>(), nullptr);

    // Under a parent the clone keeps the original's local pose.
    GameObject* under = Instantiate(slot, &outside->transform());
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->transform().parent(), &outside->transform());
    EXPECT_EQ(under->GetComponent<EarlyMover>()->gameObject(), under);
}

TEST_F(SceneFileTest, CloneRefusesNullAndDestroyedOriginals) {
    LogCapture log;
    EXPECT_EQ(Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
    GameObject* doomed = scene_.CreateGameObject("Doomed");
    Destroy(doomed);
    // No frame runs between Destroy and this call, so the original must be refused as soon as it
    // is marked for destruction, not only after a frame has removed it.
    EXPECT_EQ(Instantiate(doomed), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(SceneFileTest, SavedScenesLoadBackTheSame) {
    ASSERT_TRUE(SceneFile::LoadJson(scene_, kStore));
    // Taken from the first scene and compared as a whole below: ids, poses, flags and fields have
    // to match, so two saves of equal scenes must number their objects alike.
    const json written = SceneFile::ToJson(scene_);
    ASSERT_TRUE(SceneFile::Save(scene_, "scenes/Saved.json"));
    Scene other("Other");
    ASSERT_TRUE(SceneFile::Load(other, "scenes/Saved.json"));
    EXPECT_EQ(SceneFile::ToJson(other), written);
    auto* mover = other.Find("Store")->GetComponent<Mover>();
    EXPECT_EQ(mover->partner.get(), other.Find("Store/Till")->GetComponent<EarlyMover>());
}

TEST_F(SceneFileTest, SavingATreeDropsReferencesThatLeaveIt) {
    GameObject* a = scene_.CreateGameObject("A");
    GameObject* b = scene_.CreateGameObject("B");
    a->AddComponent<Mover>()->targetObject = b;
    LogCapture log;
    const json written = SceneFile::ToJson(std::vector<GameObject*>{a});
    // Only A is in the saved tree, so B has no id to write. The key stays, with a null value;
    // written is const, and its operator[] may not be asked for a missing key.
    EXPECT_TRUE(written["objects"][0]["components"][0]["fields"]["targetObject"].is_null());
    EXPECT_EQ(log.Count(LogLevel::Warning, "outside"), 1);
}

// A file names objects and components inside a template instance by a path of child names from the
// instance's id; an optional type picks a component (a derived one too). Paths that lead nowhere are logged.
TEST_F(SceneFileTest, PathReferencesReachIntoTemplateInstances) {
    Write("prefabs/Shelf.json", json::parse(R"({"objects": [
      {"id": 1, "name": "Shelf"},
      {"id": 2, "name": "Board", "parent": 1},
      {"id": 3, "name": "Label", "parent": 2, "components": [{"id": 4, "type": "EarlyMover"}]},
      {"id": 5, "name": "Board", "parent": 1}]})"));
    struct Case {
        const char* name;
        const char* reference;
        const char* expectedObject;  // the object the reference lands on; null: none, with an error
    };
    // The template has two children named Board, and a name leads to the first. Label carries an
    // EarlyMover, which "type": "Mover" accepts, while Board has no component, so the same type
    // finds nothing there.
    const std::vector<Case> cases = {
        {"object by path", R"({"ref": 10, "path": "Board/Label"})", "Label"},
        {"first of a name", R"({"ref": 10, "path": "Board"})", "Board"},
        {"component by type", R"({"ref": 10, "path": "Board/Label", "type": "Mover"})", "Label"},
        {"no such child", R"({"ref": 10, "path": "Board/Sign"})", nullptr},
        {"no such component", R"({"ref": 10, "path": "Board", "type": "Mover"})", nullptr},
        {"unknown start", R"({"ref": 77, "path": "Board"})", nullptr},
        {"malformed", R"({"ref": 10, "path": 3})", nullptr},
        {"extra key", R"({"ref": 10, "path": "Board", "type": "Mover", "x": 1})", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loop loop;
        LogCapture log;
        // The text of the reference decides which field holds it: with a "type" key it goes into
        // partner, a Ref<Mover>, without one into targetTransform.
        const bool component = std::string(c.reference).find("\"type\"") != std::string::npos;
        const std::string field = component ? "partner" : "targetTransform";
        const json data = json::parse(std::string(R"({"objects": [
          {"id": 10, "name": "Instance", "template": "prefabs/Shelf.json"},
          {"id": 11, "name": "User", "components": [{"type": "Mover", "fields": {")") +
                                      field + "\": " + c.reference + "}}]}]}");
        ASSERT_TRUE(SceneFile::LoadJson(loop.scene(), data, "case.json"));
        Mover* user = loop.scene().Find("User")->GetComponent<Mover>();
        ASSERT_NE(user, nullptr);
        const GameObject* landed =
            component ? (user->partner ? user->partner->gameObject() : nullptr)
                      : (user->targetTransform ? user->targetTransform->gameObject() : nullptr);
        if (!c.expectedObject) {
            EXPECT_EQ(landed, nullptr);
            EXPECT_GE(log.Count(LogLevel::Error, "reference"), 1);
            continue;
        }
        ASSERT_NE(landed, nullptr);
        EXPECT_EQ(landed->name(), c.expectedObject);
        // The entry renames the template root to Instance, so Board's parent is Instance and
        // Label's is Board.
        EXPECT_EQ(landed->transform().parent()->gameObject()->name(),
                  std::string(c.expectedObject) == "Board" ? "Instance" : "Board");
        if (std::string(c.name) == "first of a name") {
            // Both Boards have the same name and parent, so the sibling index is what tells them
            // apart.
            EXPECT_EQ(landed->transform().GetSiblingIndex(), 0);
        }
        EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
    }
}
