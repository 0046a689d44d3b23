/*
 * Runs a four-state show and hide machine around one number, progress_, which Update moves towards
 * 1 or 0. Show and Hide only switch the state and leave progress_ where it is, so a reversal
 * continues from the current look. Apply translates state and progress into the CanvasGroup and
 * the scale, and Finish makes the final state change and raises the closing event. ViewContainer
 * passes each request on to the views it directly owns.
 */
#include "engine/ui/View.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

namespace {
const auto reg = RegisterComponent<View>("View")
                     .Field("animation", &View::animation)
                     .Field("showDuration", &View::showDuration)
                     .Field("hideDuration", &View::hideDuration)
                     .Field("startHidden", &View::startHidden);
const auto regContainer = RegisterComponent<ViewContainer>("ViewContainer").Base<View>();
}  // namespace

// Adds the CanvasGroup on demand, so an object needs none set up beforehand.
CanvasGroup* View::group() {
    CanvasGroup* g = GetComponent<CanvasGroup>();
    return g ? g : gameObject()->AddComponent<CanvasGroup>();
}

void View::Awake() {
    // Show and Hide may run this before the engine does; without the guard the later Awake would
    // reset a view already shown.
    if (initialized_) return;
    initialized_ = true;
    state_ = startHidden ? ViewState::Hidden : ViewState::Visible;
    progress_ = startHidden ? 0.0f : 1.0f;
    Apply();
}

void View::Show() {
    if (!initialized_) Awake();
    if (state_ == ViewState::Showing || state_ == ViewState::Visible) return;
    state_ = ViewState::Showing;
    OnShowStarted.Raise();
    // With no animation the view completes within this call, and both events are raised before it
    // returns.
    if (showDuration <= 0 || animation == Animation::None) progress_ = 1;
    Apply();
    if (progress_ >= 1) Finish();
}

void View::Hide() {
    if (!initialized_) Awake();
    if (state_ == ViewState::Hiding || state_ == ViewState::Hidden) return;
    state_ = ViewState::Hiding;
    OnHideStarted.Raise();
    if (hideDuration <= 0 || animation == Animation::None) progress_ = 0;
    Apply();
    if (progress_ <= 0) Finish();
}

void View::ShowInstantly() {
    Show();
    // Show may already have finished; the check keeps OnShown from being raised twice.
    if (state_ == ViewState::Showing) {
        progress_ = 1;
        Apply();
        Finish();
    }
}

void View::HideInstantly() {
    Hide();
    if (state_ == ViewState::Hiding) {
        progress_ = 0;
        Apply();
        Finish();
    }
}

void View::Update() {
    if (state_ == ViewState::Showing) {
        // The step is the share of the duration that has passed: 0.05 s of a 0.25 s show adds 0.2.
        // The floor prevents a division by zero if the duration is set to 0 midway.
        progress_ = std::min(1.0f, progress_ + Time::unscaledDeltaTime() / std::max(showDuration, 1e-4f));
        Apply();
        if (progress_ >= 1) Finish();
    } else if (state_ == ViewState::Hiding) {
        progress_ = std::max(0.0f, progress_ - Time::unscaledDeltaTime() / std::max(hideDuration, 1e-4f));
        Apply();
        if (progress_ <= 0) Finish();
    }
}

void View::Finish() {
    if (state_ == ViewState::Showing) {
        state_ = ViewState::Visible;
        // Applied again because the state counts too: without a fade, alpha drops to 0 only once
        // the state is Hidden.
        Apply();
        OnShown.Raise();
    } else if (state_ == ViewState::Hiding) {
        state_ = ViewState::Hidden;
        Apply();
        OnHidden.Raise();
    }
}

void View::Apply() {
    CanvasGroup* g = group();
    bool fade = animation == Animation::Fade || animation == Animation::FadeScale;
    bool scale = animation == Animation::Scale || animation == Animation::FadeScale;
    g->alpha = fade ? progress_ : (state_ == ViewState::Hidden ? 0.0f : 1.0f);
    // Input only while on the way in or fully in.
    bool live = state_ == ViewState::Showing || state_ == ViewState::Visible;
    g->interactable = live;
    g->blocksRaycasts = live;
    if (scale) {
        // Scales from 0.85 to 1, so half way is 0.925. This overwrites the object's own local
        // scale.
        float s = 0.85f + 0.15f * progress_;
        transform().setLocalScale({s, s, 1});
    }
}

template <class F>
void ViewContainer::ForChildViews(F&& f) {
    for (View* v : GetComponentsInChildren<View>(true)) {
        // The search includes this container itself, which would otherwise call its own Show
        // without end.
        if (v == this) continue;
        // Only the views whose nearest enclosing container is this one.
        Transform* parent = v->transform().parent();
        // Starts at the parent because a nested container would find itself. If A holds container
        // B and B holds view V, A calls only B, and B passes the request on to V.
        ViewContainer* owner =
            parent ? parent->gameObject()->GetComponentInParent<ViewContainer>(true) : nullptr;
        if (owner == this) f(*v);
    }
}

void ViewContainer::Show() {
    View::Show();
    // Runs even when the container was already visible, so a child hidden on its own is shown
    // again.
    ForChildViews([](View& v) { v.Show(); });
}

void ViewContainer::Hide() {
    View::Hide();
    ForChildViews([](View& v) { v.Hide(); });
}

}  // namespace engine::ui
