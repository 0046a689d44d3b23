#pragma once
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenRef.h"
#include "world/customers/EmojiParameters.h"
#include "world/customers/EmojiType.h"
#include "world/customers/MoodType.h"

namespace engine {
class Camera;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

// One sprite bubble: a background (thought, mention or alert) with an icon, following a target and facing
// the camera; shows and hides with short scale animations and may think about its mood now and then.
class EmojiBubble : public engine::Component {
public:
    // Pixels an always-on-screen bubble keeps inside each side of the screen.
    static constexpr float kScreenMargin = 50.0f;

    // The running show or hide animation.
    engine::TweenRef ongoingTween;
    engine::Ref<engine::Camera> cameraToFace;
    engine::Ref<engine::Transform> targetToFollow;
    // Uniform scale of the shown bubble.
    float canvaObjectScale = 0.13f;
    // Removal has begun.
    bool bubbleDestroyed = false;
    // The background layouts.
    std::vector<EmojiParameters> parameters;
    // The current offset from the target along the camera's axes.
    glm::vec3 offsetToTarget{0.0f};
    engine::Ref<engine::GameObject> iconObject;
    engine::Ref<engine::GameObject> backgroundObject;
    engine::Ref<engine::SpriteRenderer> iconRenderer;
    engine::Ref<engine::SpriteRenderer> backgroundRenderer;
    // The mood being expressed; NEUTRAL: none.
    MoodType currentMood = MoodType::NEUTRAL;
    // Period of mood thoughts, and first delay and length of one, shared by all bubbles.
    static inline float expressMoodEverySeconds = 18.0f;
    static inline float expressMoodForSeconds = 6.0f;
    // Kept within the screen's horizontal margins.
    bool alwaysOnScreen = false;
    // A frozen target position while pinned near the camera; zero: none.
    glm::vec3 lastKnownTargetPosition{0.0f};

    EmojiBubble();
    void LateUpdate() override;

    void StickTo(engine::Transform* target, bool onScreen);
    void SetBackground(EmojiType backgroundEmoji, bool onScreen);
    void SetIcon(EmojiType icon, bool onScreen);
    // Shrinks, swaps to the new content, grows; hides again after duration seconds when duration > 0.
    void ExpressAs(EmojiType emoji, EmojiType backgroundEmoji, float duration);
    // A thought, a mention or an alert of the emoji; NONE hides the bubble.
    void ThinkAbout(EmojiType emoji, float duration);
    void Say(EmojiType emoji, float duration);
    void Alert(EmojiType emoji, float duration);
    void Hide(std::function<void()> onComplete = {});
    // Only the first call acts; instant destroys now, otherwise after hiding.
    void DestroyEmoji(bool instant);
    // Picks one of the moods; any but NEUTRAL is thought about after 6 s and then every 18 s.
    void ExpressYourFeeling(const std::vector<MoodType>& mood);
    void ExpressFeelingLoop();
    void StopMoodExpression();

    // The content shown last (NONE once hidden) and its background, for what a player would see.
    EmojiType shownEmoji = EmojiType::NONE;
    EmojiType shownBackground = EmojiType::NONE;

private:
    engine::Routine MoodLoop();
    void Place();
    void SetAlpha(float alpha);
    engine::SpriteRenderer* MakePart(const char* name, int order, bool onScreen,
                                     engine::Ref<engine::GameObject>& object);

    engine::RoutineHandle moodRoutine_;
};
