/*
 * Steps the game loop by hand and writes mouse input between steps. LoadScene has to build the
 * loop before frames or taps can run, and SeedSave belongs before it, since the scene loads over
 * what the folder holds. Taps on widgets, world points and the screen centre all come down to a
 * screen point given to Tap. Input and events are static and outlive a loop, so they are cleared
 * around each scene.
 */
#include "StartSceneFixture.h"

#include <fstream>

#include "../game/GameFixture.h"
#include "TestDataFolder.h"
#include "core/save/SaveKeys.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/RectTransform.h"
#include "world/player/PlayerManager.h"
#include "world/player/PlayerObject.h"

void StartSceneFixture::SetUp() {
    folder = MakeTestDataFolder();
    GameTest::ClearStaticEvents();
    engine::Input::Reset();
}

void StartSceneFixture::TearDown() {
    // The scene closes first, while its folder and the statics it uses are still there.
    loop.reset();
    engine::Input::Reset();
    GameTest::ClearStaticEvents();
    RemoveTestDataFolder(folder);
}

void StartSceneFixture::SeedSave(const std::function<void(engine::Database&)>& edit) const {
    engine::Database db;
    NewGame::Fill(db);
    db.SetValue<int>(SaveKeys::PlayerTable, SaveKeys::PlayerEntry, SaveKeys::GameRuns, 1);
    // Runs after the defaults, so a test can override them, GameRuns included.
    if (edit) edit(db);
    // The temporary stream closes at the end of this statement, so the file is complete when
    // LoadScene reads it.
    std::ofstream(folder / DataSaver::saveNames[0], std::ios::binary) << db.ToText();
}

bool StartSceneFixture::LoadScene() {
    // Destroys the old loop before making the next, so two scenes never exist together and the
    // clearing below catches what the old one left.
    loop.reset();
    GameTest::ClearStaticEvents();
    engine::Input::Reset();
    loop = std::make_unique<engine::Loop>();
    return engine::SceneFile::Load(loop->scene(), "scenes/Store.json");
}

void StartSceneFixture::Frames(int count, float delta) {
    // Touches neither pointer nor button, so a press made before the call lasts through it, as Tap
    // needs.
    for (int i = 0; i < count; ++i) {
        engine::Input::BeginFrame();
        loop->Step(delta);
    }
}

void StartSceneFixture::Frame(bool pressed, glm::vec2 pointer) {
    engine::Input::BeginFrame();
    engine::Input::SetMousePosition(pointer);
    // Writes only a change, so holding the button over several calls is one press, not one per
    // frame.
    if (pressed != engine::Input::GetMouseButton(0)) engine::Input::SetMouseButton(0, pressed);
    loop->Step(1.0f / 60.0f);
}

void StartSceneFixture::Tap(glm::vec2 point, int after) {
    // The pointer arrives one frame before the press, letting the game see it there first. With
    // the default after, a tap takes 1 + 1 + 2 + 1 + 20 = 25 frames.
    engine::Input::BeginFrame();
    engine::Input::SetMousePosition(point);
    loop->Step(1.0f / 60.0f);
    engine::Input::BeginFrame();
    engine::Input::SetMouseButton(0, true);
    loop->Step(1.0f / 60.0f);
    Frames(2);
    engine::Input::BeginFrame();
    engine::Input::SetMouseButton(0, false);
    loop->Step(1.0f / 60.0f);
    Frames(after);
}

void StartSceneFixture::TapCentre(int after) {
    Tap(Centre(), after);
}

glm::vec2 StartSceneFixture::Centre() const {
    InteractionSystem* interaction = InteractionSystem::Instance.get();
    engine::Camera* camera = interaction ? interaction->PlayerCamera.get() : nullptr;
    return camera ? glm::vec2(camera->pixelWidth() * 0.5f, camera->pixelHeight() * 0.5f)
                  : glm::vec2(640, 360);
}

void StartSceneFixture::TapWorld(const glm::vec3& world) {
    InteractionSystem* interaction = InteractionSystem::Instance.get();
    engine::Camera* camera = interaction ? interaction->PlayerCamera.get() : nullptr;
    ASSERT_NE(camera, nullptr);
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    // A point behind the camera can still yield x and y, so without this check the tap would land
    // somewhere unrelated.
    ASSERT_GT(screen.z, 0.0f) << "in front of the camera";
    Tap({screen.x, screen.y});
}

engine::ui::RectTransform* StartSceneFixture::Widget(const engine::Component* under,
                                                     const std::string& name) {
    // The parent check keeps out elements of the same name on other screens; among several matches
    // the first found wins.
    for (engine::ui::RectTransform* r : loop->scene().FindObjectsOfType<engine::ui::RectTransform>(true))
        if (r->gameObject()->name() == name && r->transform().IsChildOf(&under->transform())) return r;
    ADD_FAILURE() << "no " << name;
    return nullptr;
}

void StartSceneFixture::TapWidget(const engine::Component* under, const std::string& name) {
    // Widget has already reported a missing element, so the tap is just skipped.
    if (auto* r = Widget(under, name)) Tap(r->ScreenRect().center());
}

PlayerObject* StartSceneFixture::Body() const {
    return PlayerManager::Instance ? PlayerManager::Instance->PlayerObject() : nullptr;
}
