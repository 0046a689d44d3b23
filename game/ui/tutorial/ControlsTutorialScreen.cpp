/*
 * Steps the player through two gestures, looking and then moving, as a state machine that Update
 * advances. Show opens the first page and subscribes to look drags; the first look, by drag or
 * stick, stamps startTime, and the page changes once infoTime has passed. A movement input after
 * that starts a coroutine that hides the screen and hands over to the game's tutorial.
 */
#include "ui/tutorial/ControlsTutorialScreen.h"

#include <glm/geometric.hpp>

#include "core/flow/GameManager.h"
#include "core/input/PlayerControlsInput.h"
#include "core/sound/SoundEngine.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {
const auto reg = engine::RegisterComponent<ControlsTutorialScreen>("ControlsTutorialScreen")
                     .Base<BaseUIScreen>()
                     .Field("DragScreen", &ControlsTutorialScreen::DragScreen)
                     .Field("MoveScreen", &ControlsTutorialScreen::MoveScreen)
                     .Field("infoTime", &ControlsTutorialScreen::infoTime);

void SetActive(const engine::Ref<engine::GameObject>& page, bool on) {
    if (engine::GameObject* object = page.get()) object->SetActive(on);
}
}  // namespace

void ControlsTutorialScreen::Show() {
    BaseUIScreen::Show();
    SetActive(DragScreen, true);
    SetActive(MoveScreen, false);
    Listen(true);
}

void ControlsTutorialScreen::OnDestroy() {
    Listen(false);
}

void ControlsTutorialScreen::Listen(bool on) {
    // Add and Remove stay paired: OnDestroy after the page change finds listening_ already false
    // and does nothing.
    if (on == listening_) return;
    listening_ = on;
    if (on)
        PlayerControlsInput::LookDragged.Add(this, &ControlsTutorialScreen::OnDragged);
    else
        PlayerControlsInput::LookDragged.Remove(this, &ControlsTutorialScreen::OnDragged);
}

void ControlsTutorialScreen::OnDragged(glm::vec2) {
    // Later drags return here, so startTime keeps the moment of the first look.
    if (state != ControlsTutorialState::NONE) return;
    state = ControlsTutorialState::DRAG;
    startTime = engine::Time::time();
}

void ControlsTutorialScreen::Update() {
    // The standard look scheme turns with a stick instead of drags: pushing it counts as the first look.
    if (listening_ && state == ControlsTutorialState::NONE &&
        glm::dot(PlayerControlsInput::LookStick(), PlayerControlsInput::LookStick()) > 0.0f)
        OnDragged(PlayerControlsInput::LookStick());
    // With infoTime 1 and a first look at 10.0, the page changes on the first frame later than
    // 11.0.
    if (state == ControlsTutorialState::DRAG && engine::Time::time() - startTime > infoTime) {
        state = ControlsTutorialState::MOVE;
        Listen(false);
        if (auto* sound = SoundEngine::Instance.get()) sound->PlayUIClip(UIClipType::NOTIFICATION);
        SetActive(DragScreen, false);
        SetActive(MoveScreen, true);
    }
    // Tested in the same frame as the page change, so a player who is already moving goes from
    // DRAG to DONE in one Update.
    if (state == ControlsTutorialState::MOVE) {
        const glm::vec2 move = PlayerControlsInput::Movement();
        if (glm::dot(move, move) > 0.0f) {
            // Leaving MOVE first means the routine is started once, however long the movement
            // lasts.
            state = ControlsTutorialState::DONE;
            StartRoutine(ScheduledHide(infoTime));
        }
    }
}

engine::Routine ControlsTutorialScreen::ScheduledHide(float time) {
    co_await engine::WaitForSeconds(time);
    Hide();
    if (auto* game = GameManager::Instance.get()) game->ShowTutorial();
}
