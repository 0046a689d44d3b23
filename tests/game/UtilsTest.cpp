/*
 * Pins down the results of the helpers in MyExtensions and Utils, including their fallbacks for
 * null, empty and out-of-range input. Pure functions are checked through small tables of cases,
 * while helpers that work on objects get a scene built inside the test. Where bad input must be
 * reported, a LogCapture counts the errors, and its scope decides which messages it sees. The
 * random seed, the debug line sink and the input state are global: tests that draw random numbers
 * seed first, and those that touch the sink or the mouse position reset it at their end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/utils/MyExtensions.h"
#include "core/utils/Utils.h"
#include "engine/core/DebugLines.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/ui/UITestScene.h"

using namespace engine;

TEST(MyExtensions, LayerMasks) {
    const int layer6 = MyExtensions::ToMask(6);
    EXPECT_EQ(layer6, 0x40);
    // 38 is 32 + 6, so its low five bits give layer 6 again.
    EXPECT_EQ(MyExtensions::ToMask(38), 0x40);  // only the low five bits of the layer count
    EXPECT_EQ(MyExtensions::ToLayerMask(0x4040), 0x4040);
    // As the rows show, contains means a shared bit and none is its opposite; only means both
    // values are equal; among means shared but not equal; other means the mask has a bit outside
    // the given ones.
    struct Case {
        int mask, bits;
        bool contains, only, none, among, other;
    };
    // 0x4040 holds layers 6 and 14. In the last row two empty masks are equal, so only is true,
    // yet they share no bit, so contains is false and none is true.
    const Case cases[] = {
        {0x4040, 0x40, true, false, false, true, true},
        {0x4040, 0x4040, true, true, false, false, false},
        {0x4040, 0x800, false, false, true, false, true},
        {0, 0, false, true, true, false, false},
    };
    for (const Case& c : cases) {
        // The trace prints decimal numbers, so 0x4040 appears as 16448 in a failure message.
        SCOPED_TRACE(std::to_string(c.mask) + " / " + std::to_string(c.bits));
        EXPECT_EQ(MyExtensions::ContainsLayer(c.mask, c.bits), c.contains);
        EXPECT_EQ(MyExtensions::OnlyLayer(c.mask, c.bits), c.only);
        EXPECT_EQ(MyExtensions::NoLayer(c.mask, c.bits), c.none);
        EXPECT_EQ(MyExtensions::AmongOtherLayers(c.mask, c.bits), c.among);
        EXPECT_EQ(MyExtensions::OtherLayersThan(c.mask, c.bits), c.other);
    }
}

TEST(MyExtensions, VectorsAndTexts) {
    EXPECT_FALSE(MyExtensions::StringHasValue(std::string()));
    // The cast selects the pointer overload, which must accept null.
    EXPECT_FALSE(MyExtensions::StringHasValue(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(MyExtensions::StringHasValue("a"));
    // Height is ignored: the offsets 3 and 4 give 5, whatever the 12 units between the y values.
    EXPECT_FLOAT_EQ(MyExtensions::FlatDistance({0, 5, 0}, {3, -7, 4}), 5.0f);
    // x and z come from the first argument and y from the second.
    EXPECT_EQ(MyExtensions::AlignWithHeight(glm::vec3(1, 2, 3), glm::vec3(9, 8, 7)), glm::vec3(1, 8, 3));
    {
        // A null transform counts as standing at the origin, so only the height 8 survives, and
        // one error is logged. The inner scope keeps that error out of the capture made later in
        // this test.
        LogCapture capture;
        EXPECT_EQ(MyExtensions::AlignWithHeight(static_cast<const Transform*>(nullptr), glm::vec3(9, 8, 7)),
                  glm::vec3(0, 8, 0));
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    }
    struct Case {
        glm::vec3 in;
        int places;
        glm::vec3 out;
    };
    // Halves go to the even digit, not away from zero: 0.125 becomes 0.12 but 1.375 becomes 1.38,
    // and 2.5 becomes 2 while 3.5 becomes 4. These inputs are exact in binary, so they are true
    // ties. The second row shows that the sign makes no difference.
    const Case cases[] = {
        {{0.125f, 1.375f, 2.5f}, 2, {0.12f, 1.38f, 2.5f}},
        {{-0.125f, -1.375f, 0.0f}, 2, {-0.12f, -1.38f, 0.0f}},
        {{2.5f, 3.5f, 0.45f}, 0, {2.0f, 4.0f, 0.0f}},
        {{1234567.0f, 0.1f, 1e-9f}, 3, {1234567.0f, 0.1f, 0.0f}},
        // No digit to drop at these places: the value still goes through its seven significant digits.
        {{1.23456789f, 123456.789f, -12.3456789f}, 8, {1.234568f, 123456.8f, -12.34568f}},
        {{12345678.0f, 3.14159265f, 0.5f}, 28, {12345680.0f, 3.141593f, 0.5f}},
    };
    for (const Case& c : cases) {
        const glm::vec3 r = MyExtensions::RoundToPlaces(c.in, c.places);
        // Compared exactly, not approximately: the result must be the very float that the decimal
        // literal gives.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(r[i], c.out[i]) << c.in[i] << " at " << c.places;
    }
    LogCapture capture;
    // A negative number of places is refused with one error, and the vector comes back unchanged.
    EXPECT_EQ(MyExtensions::RoundToPlaces(glm::vec3(1.555f), -1), glm::vec3(1.555f));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST(MyExtensions, ClampAlphaLeavesTheRendererAlone) {
    Loop loop;
    auto* renderer = loop.scene().CreateGameObject("s")->AddComponent<SpriteRenderer>();
    renderer->color = {0.2f, 0.4f, 0.6f, 1.0f};
    // The second argument is the wanted alpha, followed by the lower and upper limits: 0.9 is cut
    // to 0.5, and below, -1 is raised to 0.1 while 0.3 passes. The colour is returned as a copy,
    // so the renderer's alpha is still 1 at the end.
    EXPECT_EQ(MyExtensions::ClampAlpha(renderer, 0.9f, 0.0f, 0.5f), glm::vec4(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_EQ(MyExtensions::ClampAlpha(renderer, -1.0f, 0.1f, 0.5f).a, 0.1f);
    EXPECT_EQ(MyExtensions::ClampAlpha(renderer, 0.3f, 0.1f, 0.5f).a, 0.3f);
    EXPECT_EQ(renderer->color.a, 1.0f);
}

TEST(MyExtensions, BoxEdgesAsDebugLines) {
    std::vector<DebugLine> lines;
    // The sink is global and the lambda refers to the local vector, which is why it is cleared at
    // the end of the test, before lines goes away.
    DebugLineSink() = [&](const DebugLine& line) { lines.push_back(line); };
    // Centre and half sizes, so the corners lie at plus and minus 1, 2 and 3 and the box has 12
    // edges.
    const Bounds box{{0, 0, 0}, {1, 2, 3}};
    MyExtensions::DrawDebug(box, 4.0f);
    ASSERT_EQ(lines.size(), 12u);
    // Bottom face: along x at low z, blue; along z at high x, red.
    EXPECT_EQ(lines[0].from, glm::vec3(-1, -2, -3));
    EXPECT_EQ(lines[0].to, glm::vec3(1, -2, -3));
    EXPECT_EQ(lines[0].color, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(lines[1].color, glm::vec4(1, 0, 0, 1));
    // Index 4 already belongs to the top face, at y = +2. The order of the edges is part of what
    // is checked.
    EXPECT_EQ(lines[4].from.y, 2.0f);
    EXPECT_EQ(lines[8].color, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(lines[10].color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(lines[0].duration, 4.0f);
    lines.clear();
    MyExtensions::DrawGizmos(box);
    ASSERT_EQ(lines.size(), 12u);
    for (const DebugLine& line : lines) {
        EXPECT_TRUE(line.gizmo);
        EXPECT_EQ(line.color, glm::vec4(1, 0.92156863f, 0.015686275f, 1));
    }
    DebugLineSink() = nullptr;
}

namespace {
class Marker : public Component {};
class Special : public Marker {};
const auto kMarkerReg = RegisterComponent<Marker>("UtilsTestMarker");
// Naming the base is what lets a search for Marker find a Special; several searches below depend
// on it.
const auto kSpecialReg = RegisterComponent<Special>("UtilsTestSpecial").Base<Marker>();
}  // namespace

TEST(MyExtensions, HierarchySearches) {
    Loop loop;
    Scene& scene = loop.scene();
    //   root
    //   ├── a ── a1 (Marker)
    //   └── b ── b1 ── target
    //            └── b2 (Special, tag "Spot")
    GameObject* root = scene.CreateGameObject("root");
    GameObject* a = scene.CreateGameObject("a", &root->transform());
    GameObject* a1 = scene.CreateGameObject("a1", &a->transform());
    GameObject* b = scene.CreateGameObject("b", &root->transform());
    GameObject* b1 = scene.CreateGameObject("b1", &b->transform());
    GameObject* target = scene.CreateGameObject("target", &b1->transform());
    GameObject* b2 = scene.CreateGameObject("b2", &b->transform());
    auto* far = a1->AddComponent<Marker>();
    auto* near = b2->AddComponent<Special>();
    b2->setTag("Spot");

    std::vector<std::string> names;
    for (Transform* t : MyExtensions::GetAllChildren(&root->transform()))
        names.push_back(t->gameObject()->name());
    // Children come before their parent and siblings keep their order; the starting transform
    // itself is left out.
    EXPECT_EQ(names, (std::vector<std::string>{"a1", "a", "target", "b1", "b2", "b"}));
    // Direct children only, so a and b.
    EXPECT_EQ(MyExtensions::GetChildren(&root->transform()).size(), 2u);

    // The sibling subtree of the nearer level wins over the farther one.
    EXPECT_EQ(MyExtensions::GetComponentInParentChildren<Marker>(target), near);
    EXPECT_EQ(MyExtensions::GetComponentInParentChildren(target, ComponentType::Of<Marker>()), near);
    // An inactive object is passed over, so the climb goes on to the root and finds the Marker on
    // a1.
    b2->SetActive(false);
    EXPECT_EQ(MyExtensions::GetComponentInParentChildren<Marker>(target), far);
    b2->SetActive(true);
    // A component on the starting object itself is found first.
    EXPECT_EQ(MyExtensions::GetComponentInParentChildren<Marker>(a1), far);

    // With true the descendants count, and the Special is included through its base. With false
    // the root, which carries no Marker, gives nothing.
    EXPECT_EQ(MyExtensions::GetComponentsImplementing<Marker>(root, true).size(), 2u);
    EXPECT_EQ(MyExtensions::GetComponentsImplementing<Marker>(root, false).size(), 0u);
    EXPECT_EQ(MyExtensions::GetComponentsImplementing<Marker>(a1, false, true).size(), 1u);
    EXPECT_EQ(MyExtensions::GetComponentImplementing<Marker>(b, true), near);
    EXPECT_EQ(MyExtensions::FindChildrenComponentWithTag<Marker>(root, "Spot"), std::vector<Marker*>{near});
    EXPECT_EQ(MyExtensions::GetAnyComponentInChildren(root, {&ComponentType::Of<Special>()}), near);
    // Only a1 lies below a, and its plain Marker does not count as a Special: a derived type
    // answers for its base, not the reverse.
    EXPECT_EQ(MyExtensions::GetAnyComponentInChildren(a, {&ComponentType::Of<Special>()}), nullptr);
}

TEST(MyExtensions, Collections) {
    const std::vector<int> four{10, 20, 30, 40};
    // Indices wrap both ways over four elements: -1 is index 3, 9 is 2 * 4 + 1 and gives index 1,
    // and -9 is -3 * 4 + 3 and gives index 3. A bare % would leave the negative ones negative.
    EXPECT_EQ(MyExtensions::IndexAtLooped(four, -1), 40);
    EXPECT_EQ(MyExtensions::IndexAtLooped(four, 4), 10);
    EXPECT_EQ(MyExtensions::IndexAtLooped(four, 9), 20);
    EXPECT_EQ(MyExtensions::IndexAtLooped(four, -9), 40);
    const std::vector<int> empty;
    const std::vector<int>* none = nullptr;
    // Neither an empty list nor a null one has a valid index, not even 0.
    for (int i : {-1, 0, 1}) {
        EXPECT_FALSE(MyExtensions::InBounds(empty, i));
        EXPECT_FALSE(MyExtensions::InBounds(none, i));
    }
    EXPECT_TRUE(MyExtensions::InBounds(four, 3));
    EXPECT_FALSE(MyExtensions::InBounds(four, 4));
    {
        LogCapture capture;
        // An empty list has nothing to wrap or pick, so each call returns a default int and logs
        // one error.
        EXPECT_EQ(MyExtensions::IndexAtLooped(empty, 2), 0);
        EXPECT_EQ(MyExtensions::PickUpRandom(empty), 0);
        EXPECT_EQ(capture.Count(LogLevel::Error), 2);
    }
    Random::InitState(7);
    std::set<int> picked;
    // With 200 draws over four values, missing one is practically impossible, and the fixed seed
    // makes the outcome repeatable.
    for (int i = 0; i < 200; ++i) picked.insert(MyExtensions::PickUpRandom(four));
    EXPECT_EQ(picked, (std::set<int>{10, 20, 30, 40}));

    std::vector<int> many(50);
    for (int i = 0; i < 50; ++i) many[static_cast<size_t>(i)] = i;
    const auto randomized = MyExtensions::Randomized(many);
    // Building a vector from begin and end is one enumeration; the range-for below is a second one
    // and so gets its own order. With 50 elements, an equal order by chance can be ruled out.
    const std::vector<int> shuffled(randomized.begin(), randomized.end());
    EXPECT_NE(shuffled, many);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), many.begin()));
    // Every enumeration draws a fresh order of the same elements.
    std::vector<int> again;
    for (int value : randomized) again.push_back(value);
    EXPECT_NE(again, shuffled);
    EXPECT_TRUE(std::is_permutation(again.begin(), again.end(), many.begin()));
    const auto noElements = MyExtensions::Randomized(std::vector<int>{});
    EXPECT_TRUE(noElements.begin() == noElements.end());

    EXPECT_TRUE(MyExtensions::Exists(four, [](int v) { return v == 30; }));
    EXPECT_FALSE(MyExtensions::Exists(four, [](int v) { return v == 31; }));
    std::vector<int> indices;
    // The callback receives the value first and the index second: 10 + 0, 20 + 1, 30 + 2, 40 + 3.
    MyExtensions::ForEach(four, [&](int v, int i) { indices.push_back(v + i); });
    EXPECT_EQ(indices, (std::vector<int>{10, 21, 32, 43}));
    EXPECT_EQ(MyExtensions::TupleIdentity(1, std::string("a")), std::make_pair(1, std::string("a")));
}

TEST(Utils, TimeTexts) {
    struct Hour {
        float time;
        const char* text;
    };
    // The rows sit on both sides of each change. Noon is 43200 s (12 * 3600) and stays 12, one
    // o'clock at 46800 s becomes 01, but the hour after midnight is written 00 and not 12.
    for (const Hour& h :
         {Hour{0, "00:00 AM"}, Hour{1800, "00:30 AM"}, Hour{43199, "11:59 AM"}, Hour{43200, "12:00 PM"},
          Hour{46799, "12:59 PM"}, Hour{46800, "01:00 PM"}, Hour{86399, "11:59 PM"}}) {
        EXPECT_EQ(Utils::GetHourTime(h.time), h.text) << h.time;
    }
    struct Minutes {
        float time;
        const char* text;
    };
    // Fractions are dropped, not rounded (59.9 gives 0:59), minutes have no leading zero, and they
    // do not roll over into hours: 3600 s is 60:00.
    for (const Minutes& m : {Minutes{59.9f, "0:59"}, Minutes{125.7f, "2:05"}, Minutes{3600, "60:00"},
                             Minutes{9, "0:09"}, Minutes{10, "0:10"}}) {
        EXPECT_EQ(Utils::FormatTime(m.time), m.text) << m.time;
    }
    // 3725 s is 3600 + 2 * 60 + 5. Literal characters in the format are escaped with a backslash,
    // doubled here for C++, or put in single quotes as in the third call.
    EXPECT_EQ(Utils::GetTimeStringFromSeconds(3725, "hh\\:mm\\:ss"), "01:02:05");
    // 90061 s is 86400 + 3600 + 60 + 1, one of each unit; single letters print without a leading
    // zero.
    EXPECT_EQ(Utils::GetTimeStringFromSeconds(90061, "d\\.h\\:m\\:s"), "1.1:1:1");
    EXPECT_EQ(Utils::GetTimeStringFromSeconds(125, "mm':'ss"), "02:05");
    LogCapture capture;
    // An unsupported run of letters gives an empty text and one error.
    EXPECT_EQ(Utils::GetTimeStringFromSeconds(5, "hhh"), "");
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST(Utils, Numbers) {
    // Angles are brought into the range from -180 up to but not including 180: 190 - 360 is -170,
    // and both 180 and 540 end at -180.
    for (auto [in, out] : std::vector<std::pair<float, float>>{
             {190, -170}, {-190, 170}, {180, -180}, {540, -180}, {0, 0}, {-180, -180}, {359, -1}}) {
        EXPECT_FLOAT_EQ(Utils::GetEuler360Rotation(in), out) << in;
    }
    // The arguments are value, maximum, minimum. The result is not clamped, so 15 of 10 gives 1.5,
    // and reversed limits still work: (2 - 4) / (0 - 4) is 0.5.
    EXPECT_FLOAT_EQ(Utils::NormalizeValue(5, 10, 0), 0.5f);
    EXPECT_FLOAT_EQ(Utils::NormalizeValue(15, 10, 0), 1.5f);
    EXPECT_FLOAT_EQ(Utils::NormalizeValue(2, 0, 4), 0.5f);
    LogCapture capture;
    // Equal limits would divide by zero, so the result is 0 and one error is logged.
    EXPECT_EQ(Utils::NormalizeValue(3, 2, 2), 0.0f);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST(Utils, RandomHelpers) {
    Random::InitState(3);
    std::vector<int> one{1};
    Utils::ShuffleList(one);
    EXPECT_EQ(one, std::vector<int>{1});
    // Every order of three elements comes out of the shuffle.
    std::set<std::vector<int>> orders;
    // Three elements have 3! = 6 orders, and 300 shuffles leave practically no chance of missing
    // one.
    for (int i = 0; i < 300; ++i) {
        std::vector<int> list{1, 2, 3};
        Utils::ShuffleList(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);

    // Repeated because each call draws anew: a chance of 100 must pass every time and one just
    // below 0 must fail every time, whatever is drawn.
    for (int i = 0; i < 100; ++i) {
        EXPECT_TRUE(Utils::HandleRngDraw(100, 0));
        EXPECT_FALSE(Utils::HandleRngDraw(-0.01f, 0));
        EXPECT_TRUE(Utils::HandleRngDraw(0, 2000));  // luck 2000 lowers the bar by 100
        const glm::vec3 p = Utils::GetRandomPositionAroundPoint({1, 2, 3}, 0.5f);
        EXPECT_EQ(p.y, 2.0f);
        // The radius is measured on the ground plane, as the height stays that of the centre; the
        // small margin allows for float rounding.
        EXPECT_LE(MyExtensions::FlatDistance(p, {1, 2, 3}), 0.5f + 1e-5f);
    }
}

TEST(Utils, SceneHelpers) {
    Loop loop;
    GameObject* parent = loop.scene().CreateGameObject("parent");
    for (int i = 0; i < 3; ++i) loop.scene().CreateGameObject("c", &parent->transform());
    Utils::CleanChildrens(&parent->transform());
    // Destruction takes effect in the next step, so all three children are still attached right
    // after the call.
    EXPECT_EQ(parent->transform().childCount(), 3);
    loop.Step(0.02f, 0);
    EXPECT_EQ(parent->transform().childCount(), 0);

    EXPECT_EQ(Utils::GetMainCamera(), nullptr);
    GameObject* cameraObject = loop.scene().CreateGameObject("cam");
    cameraObject->setTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    EXPECT_EQ(Utils::GetMainCamera(), camera);
    // Once the camera is destroyed and the step has run, the lookup must return null and not the
    // old pointer.
    Destroy(cameraObject);
    loop.Step(0.02f, 0);
    EXPECT_EQ(Utils::GetMainCamera(), nullptr);
}

TEST(Utils, PointerOverTheInterface) {
    UITestScene ui;
    GameObject* panel = ui.Element("panel", {100, 100}, {200, 200});
    GameObject* crosshair = ui.Element("crosshair", {500, 500}, {20, 20});
    // Elements on layer 13 do not count as interface, so pointing at the crosshair alone, as in
    // the second case, gives false.
    crosshair->setLayer(13);
    struct Case {
        glm::vec2 pointer;
        bool over;
    };
    for (const Case& c : {Case{{150, 150}, true}, Case{{510, 510}, false}, Case{{900, 900}, false}}) {
        Input::SetMousePosition(c.pointer);
        EXPECT_EQ(Utils::IsInputOverUI(), c.over) << c.pointer.x;
    }
    // An element on layer 13 above an interface element still counts as over the interface.
    crosshair->GetComponent<ui::RectTransform>()->anchoredPosition = {140, 140};
    Input::SetMousePosition({150, 150});
    EXPECT_TRUE(Utils::IsInputOverUI());
    // With the panel hidden only the crosshair is left under the pointer, and the answer turns
    // false.
    panel->SetActive(false);
    EXPECT_FALSE(Utils::IsInputOverUI());
    // The mouse position is global and would otherwise carry over into the next test.
    Input::Reset();
}

TEST(Utils, PointerThroughTheMainCamera) {
    Loop loop;
    LogCapture capture;
    // Without a main camera the ray falls back to the origin and logs one error.
    EXPECT_EQ(Utils::GetMouseRay().origin, glm::vec3(0));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    GameObject* cameraObject = loop.scene().CreateGameObject("cam");
    cameraObject->setTag("MainCamera");
    cameraObject->transform().setPosition({0, 1, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    // The target size makes (400, 300) the exact middle of the screen. The camera stands at z =
    // -10 looking along +z, so the point at depth 10 is (0, 1, 0).
    camera->targetSize = {800, 600};
    Input::SetMousePosition({400, 300});
    EXPECT_EQ(Utils::GetMousePos(), glm::vec3(400, 300, 10));
    // Through the middle of the screen: straight ahead, and the world point 10 in front of the camera.
    const Ray ray = Utils::GetMouseRay();
    EXPECT_TRUE(Approximately(ray.direction, glm::vec3(0, 0, 1), 1e-4f));
    EXPECT_TRUE(Approximately(Utils::GetMouseWorldPos(), glm::vec3(0, 1, 0), 1e-3f));
    Input::Reset();
}
