/*
 * Runs a sprite bubble that follows a target. StickTo sets the camera, target and parts, ExpressAs
 * plays the show animation behind ThinkAbout, Say and Alert, and LateUpdate moves the bubble
 * through Place. Showing and hiding share ongoingTween, and each kills the earlier animation
 * before it starts its own. The mood routine feeds random thoughts into the same path, with
 * sprites and mood icons coming from EmojiManager. StickTo has to run before the first LateUpdate,
 * because a bubble without a target destroys itself.
 */
#include "world/customers/EmojiBubble.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "world/customers/EmojiManager.h"
#include "world/interaction/InteractionSystem.h"

namespace {
const auto reg = engine::RegisterComponent<EmojiBubble>("EmojiBubble")
                     .Field("canvaObjectScale", &EmojiBubble::canvaObjectScale)
                     .Field("alwaysOnScreen", &EmojiBubble::alwaysOnScreen);

constexpr float kSwap = 0.25f;
constexpr float kIconGrow = 0.5f;
constexpr float kZero = 1e-10f;

// Compares the squared length, so a vector shorter than 0.00001 counts as zero. Place relies on
// this both to tell that no position is frozen and to avoid normalizing a direction that has no
// length.
bool IsZero(const glm::vec3& v) {
    return glm::dot(v, v) < kZero;
}
}  // namespace

EmojiBubble::EmojiBubble() {
    parameters = {
        {EmojiType::THOUGHT_BACKGROUND, {-0.285f, 0.15f, 0.0f}, {0.0f, 0.2f, 0.0f}, {{3.072f, 2.5680003f}}},
        {EmojiType::MENTION_BACKGROUND, {-0.02f, -0.25f, -0.15f}, {-1.34f, -0.14f, 0.0f}, {{2.68f, 2.24f}}},
        {EmojiType::ALERT_BACKGROUND, {0.0f, 0.15f, 0.0f}, {0.0f, 0.2f, 0.0f}, {{2.016f, 2.576f}}},
    };
}

// Prefers the player's camera and falls back to the main one when there is no interaction system
// or it has no camera.
void EmojiBubble::StickTo(engine::Transform* target, bool onScreen) {
    const auto* interaction = InteractionSystem::Instance.get();
    cameraToFace =
        interaction && interaction->PlayerCamera ? interaction->PlayerCamera.get() : engine::Camera::main();
    targetToFollow = target;
    // The constructor adds no layout row for NONE, so this creates the part but leaves
    // offsetToTarget as it was until a real background is set.
    SetBackground(EmojiType::NONE, onScreen);
    SetIcon(EmojiType::NONE, onScreen);
    // Place leaves the scale alone when alwaysOnScreen is false, so such a bubble stays at zero
    // size until ExpressAs grows it.
    transform().setLocalScale(glm::vec3(0.0f));
    alwaysOnScreen = onScreen;
}

// Creates the part on the first call and keeps it in object; later calls reuse it, and their
// onScreen has no effect on the order. The background gets 0 and the icon 1, or 100 and 101 on
// screen, so the icon draws over its own background.
engine::SpriteRenderer* EmojiBubble::MakePart(const char* name, int order, bool onScreen,
                                              engine::Ref<engine::GameObject>& object) {
    if (!object) {
        object = scene()->CreateGameObject(name, &transform());
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        renderer->sortingOrder = order + (onScreen ? 100 : 0);
    }
    return object->GetComponent<engine::SpriteRenderer>();
}

void EmojiBubble::SetBackground(EmojiType backgroundEmoji, bool onScreen) {
    engine::SpriteRenderer* renderer = MakePart("Background", 0, onScreen, backgroundObject);
    if (!backgroundRenderer) {
        backgroundRenderer = renderer;
        renderer->drawMode = engine::SpriteDrawMode::Sliced;
        renderer->flipX = renderer->flipY = false;
    }
    if (auto* emojis = EmojiManager::Instance.get()) {
        // A kind without a sprite keeps the previous background image, whereas SetIcon clears the
        // icon in that case.
        if (auto sprite = emojis->EmojiTypeToSprite(backgroundEmoji)) renderer->sprite = sprite;
    }
    shownBackground = backgroundEmoji;
    for (const EmojiParameters& row : parameters) {
        if (row.background != backgroundEmoji) continue;
        // The icon does not exist yet when StickTo sets the first background.
        if (iconObject) iconObject->transform().setLocalPosition(row.iconOffset);
        if (!row.size.empty()) renderer->size = row.size.front();
        offsetToTarget = row.offsetToTarget;
        break;
    }
}

void EmojiBubble::SetIcon(EmojiType icon, bool onScreen) {
    engine::SpriteRenderer* renderer = MakePart("Icon", 1, onScreen, iconObject);
    if (!iconRenderer) iconRenderer = renderer;
    auto* emojis = EmojiManager::Instance.get();
    renderer->sprite = emojis ? emojis->EmojiTypeToSprite(icon) : nullptr;
    shownEmoji = icon;
}

// With a duration of 6 the sequence takes 0.25 s to shrink, 0.25 s to grow, 0.5 s for the icon, 6
// s of waiting and 0.25 s to shrink again, 7.25 s in all. The callbacks hold a Ref and test it,
// since the bubble may be gone when they run.
void EmojiBubble::ExpressAs(EmojiType emoji, EmojiType backgroundEmoji, float duration) {
    ongoingTween.Kill();
    engine::Transform* self = &transform();
    engine::Ref<EmojiBubble> bubble = this;
    engine::SequenceHandle show = engine::Tweens::Sequence(self);
    show.Append(engine::Tweens::Scale(self, 0.0f, kSwap).SetEase(engine::Ease::OutQuint))
        .AppendCallback([bubble, backgroundEmoji] {
            if (!bubble) return;
            bubble->SetBackground(backgroundEmoji, false);
            // Keeps the old icon from showing on the new background while the bubble grows; the
            // new icon is set only after that and then scales up by itself.
            if (bubble->iconObject) bubble->iconObject->transform().setLocalScale(glm::vec3(0.0f));
        })
        .Append(engine::Tweens::Scale(self, canvaObjectScale, kSwap).SetEase(engine::Ease::OutBounce))
        .AppendCallback([bubble, emoji] {
            if (bubble) bubble->SetIcon(emoji, false);
        });
    // Tested while the sequence is being built, so the icon part must already exist for its growth
    // to be included.
    if (iconObject)
        show.Append(engine::Tweens::Scale(&iconObject->transform(), 1.0f, kIconGrow)
                        .SetEase(engine::Ease::OutBounce));
    // With zero or a negative duration the bubble stays until another call replaces or hides it.
    if (duration > 0) {
        show.AppendInterval(duration)
            .Append(engine::Tweens::Scale(self, 0.0f, kSwap).SetEase(engine::Ease::OutQuint))
            .AppendCallback([bubble] {
                if (bubble) bubble->shownEmoji = EmojiType::NONE;
            });
    }
    show.OnComplete([bubble] {
        if (bubble) bubble->ongoingTween.Reset();
    });
    ongoingTween = show;
}

void EmojiBubble::ThinkAbout(EmojiType emoji, float duration) {
    if (emoji == EmojiType::NONE) return Hide();
    ExpressAs(emoji, EmojiType::THOUGHT_BACKGROUND, duration);
}

void EmojiBubble::Say(EmojiType emoji, float duration) {
    if (emoji == EmojiType::NONE) return Hide();
    ExpressAs(emoji, EmojiType::MENTION_BACKGROUND, duration);
}

void EmojiBubble::Alert(EmojiType emoji, float duration) {
    if (emoji == EmojiType::NONE) return Hide();
    ExpressAs(emoji, EmojiType::ALERT_BACKGROUND, duration);
}

// Clears shownEmoji at once, before the shrinking ends, while the timed hide in ExpressAs clears
// it afterwards. The onComplete callback is run even if the bubble itself has gone by then.
void EmojiBubble::Hide(std::function<void()> onComplete) {
    ongoingTween.Kill();
    shownEmoji = EmojiType::NONE;
    engine::Ref<EmojiBubble> bubble = this;
    ongoingTween = engine::Tweens::Scale(&transform(), 0.0f, kSwap)
                       .SetEase(engine::Ease::OutQuint)
                       .OnComplete([bubble, done = std::move(onComplete)] {
                           if (bubble) bubble->ongoingTween.Reset();
                           if (done) done();
                       });
}

void EmojiBubble::DestroyEmoji(bool instant) {
    if (bubbleDestroyed) return;
    bubbleDestroyed = true;
    // The mood loop must stop first: its next thought would kill the hide animation whose
    // completion destroys the object.
    StopMoodExpression();
    if (instant) {
        ongoingTween.Kill();
        engine::Destroy(gameObject());
        return;
    }
    engine::Ref<engine::GameObject> self = gameObject();
    Hide([self] {
        if (self) engine::Destroy(self.get());
    });
}

// Ends any earlier mood before drawing, so at most one loop runs. A mood listed twice is twice as
// likely, and an empty list leaves the bubble without a mood.
void EmojiBubble::ExpressYourFeeling(const std::vector<MoodType>& mood) {
    StopMoodExpression();
    if (mood.empty()) return;
    currentMood = mood[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(mood.size())))];
    if (currentMood != MoodType::NEUTRAL) moodRoutine_ = StartRoutine(MoodLoop());
}

// With the default times, thoughts start at 6, 24 and 42 s and so on. Both times are read anew at
// each wait, so a change to the shared values applies from the next one.
engine::Routine EmojiBubble::MoodLoop() {
    co_await engine::WaitForSeconds(expressMoodForSeconds);
    while (true) {
        ExpressFeelingLoop();
        co_await engine::WaitForSeconds(expressMoodEverySeconds);
    }
}

void EmojiBubble::ExpressFeelingLoop() {
    auto* emojis = EmojiManager::Instance.get();
    ThinkAbout(emojis ? emojis->DrawEmojiBasedOnMood(currentMood) : EmojiType::NONE, expressMoodForSeconds);
}

// Stops only future thoughts; one already on show plays to its end.
void EmojiBubble::StopMoodExpression() {
    currentMood = MoodType::NEUTRAL;
    if (moodRoutine_) StopRoutine(moodRoutine_);
    moodRoutine_ = {};
}

void EmojiBubble::SetAlpha(float alpha) {
    if (iconRenderer) iconRenderer->color.a = alpha;
    if (backgroundRenderer) backgroundRenderer->color.a = alpha;
}

// Runs after the target has moved in Update. Once removal has begun the bubble is no longer
// placed, so it shrinks where it was, and Place can count on a live target.
void EmojiBubble::LateUpdate() {
    if (bubbleDestroyed) return;
    engine::Transform* target = targetToFollow.get();
    if (!target) {
        DestroyEmoji(false);
        return;
    }
    Place();
}

void EmojiBubble::Place() {
    engine::Camera* camera = cameraToFace.get();
    if (!camera) {
        transform().setPosition(targetToFollow->position() + offsetToTarget);
        return;
    }
    engine::Transform& eye = camera->transform();
    // Turning the offset with the camera keeps the bubble on the same side of the target as the
    // player sees it, from wherever they look.
    const glm::vec3 offset = eye.TransformVector(offsetToTarget);
    glm::vec3 p;
    if (!alwaysOnScreen) {
        p = targetToFollow->position() + offset;
    } else {
        // While a position is frozen it replaces the live target, so the margin test below judges
        // the spot where the bubble was pinned.
        const glm::vec3 base =
            IsZero(lastKnownTargetPosition) ? targetToFollow->position() : lastKnownTargetPosition;
        p = base + offset;
        glm::vec3 s = camera->WorldToScreenPoint(p);
        const float width = static_cast<float>(camera->pixelWidth());
        // On a screen 1920 pixels wide, x from just above 50 to just below 1870 needs no
        // correction.
        if (s.x > kScreenMargin && s.x < width - kScreenMargin) {
            // The alpha drops below 1 only in the branch that also freezes a position, so only
            // then is it restored here.
            if (!IsZero(lastKnownTargetPosition)) {
                lastKnownTargetPosition = glm::vec3(0.0f);
                SetAlpha(1.0f);
            }
        } else {
            // Only x is moved; y and depth go back into the world point as they came.
            s.x = std::clamp(s.x, kScreenMargin, width - kScreenMargin);
            p = camera->ScreenToWorldPoint(s);
            const float h = glm::distance(eye.position(), p);
            if (h < 1.0f) {
                if (IsZero(lastKnownTargetPosition)) lastKnownTargetPosition = targetToFollow->position();
                const glm::vec3 towards = p - eye.position();
                // Holds the bubble one unit from the eye, using the view direction when the point
                // coincides with the eye.
                p = eye.position() + (IsZero(towards) ? eye.forward() : glm::normalize(towards));
            } else {
                lastKnownTargetPosition = glm::vec3(0.0f);
            }
            // Uses the distance measured before the push outwards: at 0.4 the bubble is 40%
            // opaque, and from 1 on it is fully opaque.
            SetAlpha(std::clamp(h, 0.0f, 1.0f));
        }
        const float g = glm::distance(eye.position(), p);
        // Growth with distance keeps the apparent size steady between 3 and 12 units. At the
        // default scale, 3 units or less gives 0.13, 6 gives 0.26, and 12 or more stays at 0.52.
        transform().setLocalScale(
            glm::vec3(g > 3.0f ? canvaObjectScale * std::min(g / 3.0f, 4.0f) : canvaObjectScale));
    }
    transform().setPosition(p);
    transform().setRotation(eye.rotation());
}
