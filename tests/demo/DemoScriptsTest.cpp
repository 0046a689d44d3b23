/*
 * Runs the demo components inside a real engine loop: the tests build or load objects in the
 * loop's scene, advance whole frames and then read public fields, label text or captured log
 * lines. Components that read their settings on waking are added between BeginDeferAwake and
 * EndDeferAwake, so the settings are in place first. Input is not part of the loop, so the fixture
 * resets it after each test.
 */
#include <gtest/gtest.h>

#include "demo/PlaygroundPlacer.h"
#include "demo/RotateMoveCamera2.h"
#include "demo/_Zel_CharactersScripts/ZelCharactersDemo.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneFile.h"
#include "world/machines/Cup.h"
#include "world/machines/LiquidStream.h"
#include "world/shelves/LayoutInRows.h"

namespace {

struct DemoScene : ::testing::Test {
    engine::Loop loop;
    // Begins the input frame before the step. The mouse loop in the camera test spells out the
    // same order by hand, because it has to set the position between the two calls.
    void Frame() {
        engine::Input::BeginFrame();
        loop.Step(1.0f / 60.0f);
    }
    // The camera test ends with W and D still held down; without the reset they would stay pressed
    // for whatever test runs next.
    void TearDown() override { engine::Input::Reset(); }
};

}  // namespace

// The pitch never leaves -45..45 degrees whatever the mouse does; the yaw is not limited; W and D move a
// fixed step per frame.
TEST_F(DemoScene, DebugCameraClampsPitchAndMovesAFixedStep) {
    auto* rig = loop.scene().CreateGameObject("Rig");
    auto* camera = loop.scene().CreateGameObject("Camera", &rig->transform());
    auto* look = rig->AddComponent<RotateMoveCamera2>();
    look->Camera = camera;
    glm::vec2 mouse{600, 300};
    engine::Input::SetMousePosition(mouse);
    // One frame with the mouse at rest settles the starting position before the large moves begin.
    Frame();
    // Two large steps each way press against both pitch limits, and the last small one moves back
    // off a limit. Each step also goes 2000 sideways, 10000 in all, which must add up to more than
    // one full turn of yaw.
    const float moves[] = {4000, 4000, -9000, -9000, 300};
    for (float dy : moves) {
        mouse += glm::vec2(2000, dy);
        engine::Input::BeginFrame();
        engine::Input::SetMousePosition(mouse);
        loop.Step(1.0f / 60.0f);
        EXPECT_GE(look->rotationY, -45.0f);
        EXPECT_LE(look->rotationY, 45.0f);
    }
    EXPECT_GT(look->rotationX, 360.0f);
    // Euler angles read back in 0 to 360 and with the opposite sign: a rotationY of 30 is expected
    // as 330, and one of -45 as 45.
    EXPECT_FLOAT_EQ(camera->transform().localEulerAngles().x, glm::mod(-look->rotationY + 360.0f, 360.0f));

    engine::Input::SetKey(engine::KeyCode::W, true);
    engine::Input::SetKey(engine::KeyCode::D, true);
    const glm::vec3 start = rig->transform().localPosition();
    for (int i = 0; i < 10; ++i) Frame();
    // Ten frames giving 0.3 means 0.03 a frame. Both axes get the full step although both keys are
    // down, so a diagonal is not shortened.
    EXPECT_NEAR(rig->transform().localPosition().z - start.z, 0.3f, 1e-4f);
    EXPECT_NEAR(rig->transform().localPosition().x - start.x, 0.3f, 1e-4f);
}

// The placer fills every spot once, even when it stays enabled; a layout without spots only writes its
// closing line; no layout logs and places nothing.
TEST_F(DemoScene, PlacerFillsTheSpotsOnce) {
    struct Case {
        bool layout;
        const char* spotTag;
        int spawned;
    };
    // Six is 2 rows times 3 columns. In the last case the tag only serves the trace text, as there
    // is no layout to give it to.
    for (const Case& c : {Case{true, "Spot", 6}, Case{true, "Untagged", 0}, Case{false, "Spot", 0}}) {
        SCOPED_TRACE(std::string(c.layout ? "layout " : "no layout ") + c.spotTag);
        // Opened before the objects are made, so lines written while they wake are counted; a
        // fresh capture per case keeps the counts apart.
        engine::LogCapture log;
        // Shelves of earlier cases stay in the scene with their placers enabled, so a placer that
        // filled its spots again would also upset the counts of a later case.
        auto* templ = loop.scene().CreateGameObject("Crate");
        templ->SetActive(false);
        loop.scene().BeginDeferAwake();
        auto* shelf = loop.scene().CreateGameObject("Shelf");
        if (c.layout) {
            auto* layout = shelf->AddComponent<LayoutInRows>();
            layout->numberOfRows = 2;
            layout->numberOfColumns = 3;
            layout->assignTag = c.spotTag;
        }
        auto* placer = shelf->AddComponent<PlaygroundPlacer>();
        placer->templateObject = templ;
        loop.scene().EndDeferAwake();
        for (int i = 0; i < 5; ++i) Frame();
        EXPECT_TRUE(placer->latch);
        if (!c.layout) {
            EXPECT_EQ(log.Count(engine::LogLevel::Error, "no row layout"), 1);
            continue;
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "Spawned Crate"), c.spawned);
        // With no spots the closing line is still expected once, as "Spawned 0 elements".
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "Spawned " + std::to_string(c.spawned) + " elements"), 1);
    }
}

// Next wraps from the last animation to the first, previous from the first to the last; bad animation ids and
// accessory indexes log and change nothing.
TEST_F(DemoScene, CharacterDemoWrapsAndGuardsItsIndexes) {
    loop.scene().BeginDeferAwake();
    auto* root = loop.scene().CreateGameObject("Demo");
    auto* dropdownObject = loop.scene().CreateGameObject("Animations", &root->transform());
    auto* dropdown = dropdownObject->AddComponent<engine::ui::Dropdown>();
    auto* label = loop.scene().CreateGameObject("Name", &root->transform())->AddComponent<engine::ui::Text>();
    auto* packObject = loop.scene().CreateGameObject("Hats", &root->transform());
    auto* hat = loop.scene().CreateGameObject("Hat", &packObject->transform());
    auto* pack = packObject->AddComponent<ZelTestAccessoriesPack>();
    pack->gameObjectsArray = {hat};
    auto* demo = root->AddComponent<ZelCharactersDemo>();
    demo->animationStatesNames = {"Idle", "Walk", "Wave"};
    demo->animationsDropdown = dropdown;
    demo->animationNameText = label;
    demo->accessoriesPacksArray = {pack};
    loop.scene().EndDeferAwake();
    Frame();
    // The label counts from one while the dropdown value counts from zero.
    EXPECT_EQ(label->text(), "[1/3] Idle");
    EXPECT_FALSE(hat->activeSelf());
    demo->OnPrevAnimationButtonClick();
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(label->text(), "[3/3] Wave");
    demo->OnNextAnimationButtonClick();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(label->text(), "[1/3] Idle");

    engine::LogCapture log;
    // These lie just outside the valid range 0 to 2, one on each side.
    for (int id : {-1, 3}) demo->ChangeAllCharactersAnimationsToID(id);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Wrong animationID!!!"), 2);
    EXPECT_EQ(label->text(), "[1/3] Idle");
    demo->AccesoriesDropdownValueChanged(0);
    EXPECT_TRUE(hat->activeSelf());
    // There is one pack, so only index 0 has one. Each of these indexes logs an error, and the hat
    // shown before is off afterwards.
    for (int index : {1, -2}) demo->AccesoriesDropdownValueChanged(index);
    EXPECT_FALSE(hat->activeSelf());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no accessory pack"), 2);
}

// The pour demo stands a coffee cup under the machine's spout and the stream fills it.
TEST_F(DemoScene, PourDemoFillsACupUnderTheSpout) {
    ASSERT_TRUE(engine::SceneFile::Load(loop.scene(), "scenes/demo/PourStream.json"));
    // Sixty frames of 1/60 make one simulated second, long enough for a visible level and too
    // short for a full cup.
    for (int i = 0; i < 60; ++i) Frame();
    const std::vector<Cup*> cups = loop.scene().FindObjectsOfType<Cup>();
    ASSERT_EQ(cups.size(), 1u);
    EXPECT_GT(cups[0]->level, 0.2f);
    EXPECT_LT(cups[0]->level, 0.95f);
    const std::vector<LiquidStream*> streams = loop.scene().FindObjectsOfType<LiquidStream>();
    ASSERT_EQ(streams.size(), 1u);
    EXPECT_EQ(streams[0]->containerBeingFilled.get(), cups[0]);
}
