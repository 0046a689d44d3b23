#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine::ui {

class CanvasGroup;

enum class ViewState { Hidden, Showing, Visible, Hiding };

// A panel that shows and hides itself with a short animation (fade, scale or both), through the states
// hidden, showing, visible and hiding. A hide during a show turns back from where the show had got to and
// ends hidden; a show during a hide turns back and ends visible: the state asked last wins. Repeating the
// request in progress changes nothing. The object stays active throughout; a hidden view draws nothing and
// takes no input.
class View : public Component {
public:
    enum class Animation { None, Fade, Scale, FadeScale };

    Animation animation = Animation::Fade;
    float showDuration = 0.25f;  // unscaled seconds
    float hideDuration = 0.2f;
    bool startHidden = true;

    Event<> OnShowStarted;
    Event<> OnShown;
    Event<> OnHideStarted;
    Event<> OnHidden;

    void Awake() override;
    void Update() override;

    virtual void Show();
    virtual void Hide();
    // Jumps to the end state without animation (raising the same events).
    void ShowInstantly();
    void HideInstantly();

    ViewState state() const { return state_; }
    bool IsVisibleOrShowing() const { return state_ == ViewState::Showing || state_ == ViewState::Visible; }
    float progress() const { return progress_; }  // 0 hidden .. 1 visible

private:
    void Apply();
    void Finish();
    CanvasGroup* group();

    ViewState state_ = ViewState::Visible;
    float progress_ = 1;
    bool initialized_ = false;
};

// A view that shows and hides the views inside it together with itself.
class ViewContainer : public View {
public:
    void Show() override;
    void Hide() override;

private:
    template <class F>
    void ForChildViews(F&& f);
};

}  // namespace engine::ui
