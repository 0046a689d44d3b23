#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/BaseUIScreen.h"
#include "ui/tutorial/ControlsTutorialState.h"

namespace engine {
class GameObject;
}

// The first-run lesson on the controls before the step tutorial: a page asking to look around, then a page
// asking to move; once both were done it hides and starts the tutorial.
class ControlsTutorialScreen : public BaseUIScreen {
public:
    ControlsTutorialState state = ControlsTutorialState::NONE;
    // Engine time of the first look.
    float startTime = 0.0f;
    engine::Ref<engine::GameObject> DragScreen;
    engine::Ref<engine::GameObject> MoveScreen;
    // Seconds a page stays after its gesture began.
    float infoTime = 1.0f;

    void Show() override;
    void Update() override;
    void OnDestroy() override;
    // A drag on the look area.
    void OnDragged(glm::vec2 pos);
    engine::Routine ScheduledHide(float time);

private:
    void Listen(bool on);
    bool listening_ = false;
};
