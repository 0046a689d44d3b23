/*
 * Plays one ad at a time over the game and reports its start, its full play and its closing
 * through the callbacks of the presentation it was given. Awake builds the widgets once and hides
 * them; Open fills them in and starts the clock, and Update advances it and redraws. The close
 * button, a scripted early exit, the automatic end without a render backend and a new Open all
 * leave through Finish, which hides the panel and reports the closing.
 */
#include "sdk/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "sdk/OverlayWidgets.h"

namespace sdk {

namespace {

using widgets::Box;
using widgets::Child;
using widgets::Label;
using widgets::Place;

using engine::GameObject;
using engine::ui::Color;
using engine::ui::RectTransform;
using engine::ui::TextAlignment;

const auto reg = engine::RegisterComponent<AdOverlay>("AdOverlay");

constexpr Color kBackdrop{0.02f, 0.02f, 0.03f, 1};
constexpr Color kInterstitialAccent{0.93f, 0.42f, 0.18f, 1};
constexpr Color kRewardedAccent{0.20f, 0.62f, 0.36f, 1};
constexpr Color kCard{0.10f, 0.11f, 0.15f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kSoft{0.78f, 0.80f, 0.86f, 1};
constexpr Color kBar{0.25f, 0.26f, 0.30f, 1};
constexpr Color kCorner{0, 0, 0, 0.65f};

}  // namespace

// Reuses the overlay while the caller's reference still resolves, so repeated ads share one set of
// widgets. The new object is marked to outlive scene changes, because an ad may still be running
// when the game switches scene.
AdOverlay* AdOverlay::Ensure(engine::Ref<AdOverlay>& stored, const char* objectName) {
    if (auto* overlay = stored.get()) return overlay;
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) {
        engine::Log::Warning(std::string("[Ads SDK] no scene to show ") + objectName + " in");
        return nullptr;
    }
    GameObject* host = scene->CreateGameObject(objectName);
    host->DontDestroyOnLoad();
    auto* overlay = host->AddComponent<AdOverlay>();
    stored = overlay;
    return overlay;
}

void AdOverlay::Awake() {
    Build();
    if (panel_) panel_->SetActive(false);
}

// Creates the whole widget tree and keeps references to the parts that Open and Refresh change
// later. The root's transform and canvas are added only if missing, so an object that already has
// them does not get a second one.
void AdOverlay::Build() {
    GameObject* root = gameObject();
    if (!root->GetComponent<RectTransform>()) root->AddComponent<RectTransform>()->Stretch();
    // Above the game's screens and the consent layer.
    if (!root->GetComponent<engine::ui::Canvas>())
        root->AddComponent<engine::ui::Canvas>()->sortingOrder = 2000;

    GameObject* panel = Child(root, "Ad");
    Place(panel, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // The backdrop takes every touch: nothing of the game under the ad reacts.
    Box(panel, kBackdrop);
    panel_ = panel;

    GameObject* card = Child(panel, "Creative");
    Place(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {1180, 700});
    Box(card, kCard);
    GameObject* stripe = Child(card, "Accent");
    Place(stripe, {0, 1}, {1, 1}, {0, 0}, {0, 180}, {0.5f, 1});
    accent_ = Box(stripe, kInterstitialAccent);
    // A product shot of sorts: three crates of colour.
    const Color crates[] = {{0.85f, 0.20f, 0.22f, 1}, {0.98f, 0.78f, 0.20f, 1}, {0.36f, 0.70f, 0.30f, 1}};
    // The x offsets come out as -220, 0 and 220; with crates 170 wide, that leaves gaps of 50
    // between them.
    for (int i = 0; i < 3; ++i) {
        GameObject* crate = Child(card, "Crate" + std::to_string(i));
        Place(crate, {0.5f, 0.5f}, {0.5f, 0.5f}, {-220.0f + 220.0f * static_cast<float>(i), -20}, {170, 170});
        Box(crate, crates[i]);
    }
    GameObject* headline = Child(stripe, "Headline");
    headline->AddComponent<RectTransform>()->Stretch();
    headline_ = Label(headline, "Text", 76, TextAlignment::Center, kWhite);
    headline_->SetText("Test Ad");
    GameObject* kind = Child(card, "Kind");
    Place(kind, {0, 0}, {1, 0}, {0, 70}, {-80, 70}, {0.5f, 0});
    kind_ = Label(kind, "Text", 40, TextAlignment::Center, kSoft);

    GameObject* network = Child(panel, "Network");
    Place(network, {0, 1}, {0, 1}, {40, -30}, {700, 60}, {0, 1});
    network_ = Label(network, "Text", 34, TextAlignment::Left, kSoft);
    GameObject* reward = Child(panel, "Reward");
    Place(reward, {0.5f, 1}, {0.5f, 1}, {0, -30}, {700, 60}, {0.5f, 1});
    reward_ = Label(reward, "Text", 38, TextAlignment::Center, kWhite);

    // Top right: the seconds left, replaced by the close control when the ad may be closed.
    GameObject* countdownBox = Child(panel, "Countdown");
    Place(countdownBox, {1, 1}, {1, 1}, {-40, -30}, {110, 110}, {1, 1});
    Box(countdownBox, kCorner);
    countdownBox_ = countdownBox;
    countdown_ = Label(countdownBox, "Text", 52, TextAlignment::Center, kWhite);
    GameObject* close = Child(panel, "Close");
    // Same place and size as the countdown box, since Refresh shows one or the other and never
    // both.
    Place(close, {1, 1}, {1, 1}, {-40, -30}, {110, 110}, {1, 1});
    Box(close, kWhite);
    close_ = close->AddComponent<engine::ui::Button>();
    Label(close, "Text", 60, TextAlignment::Center, kBackdrop)->SetText("X");
    close_->onClick.Add(this, [this] { Close(); });

    GameObject* bar = Child(panel, "Progress");
    Place(bar, {0, 0}, {1, 0}, {0, 0}, {0, 16}, {0.5f, 0});
    Box(bar, kBar);
    GameObject* fill = Child(bar, "Fill");
    fill->AddComponent<RectTransform>()->Stretch();
    progress_ = Box(fill, kInterstitialAccent);
    // The filled type lets Refresh draw the progress by setting fillAmount between 0 and 1.
    progress_->type = engine::ui::Image::Type::Filled;
    progress_->fillAmount = 0;
}

// Closes a running ad first, so its owner gets onClosed before its callbacks are replaced. The
// clock and the watched flag must start afresh here, because Finish leaves both as they were.
void AdOverlay::Open(AdPresentation presentation) {
    if (open_) Finish();
    presentation_ = std::move(presentation);
    // The length is made non-negative before it serves as the upper bound below, because
    // std::clamp needs a lower bound no greater than the upper one. A length of 5 with a close
    // time of 10 becomes 5 and 5, an ad that cannot be skipped.
    presentation_.seconds = std::max(0.0f, presentation_.seconds);
    presentation_.closableAfter = std::clamp(presentation_.closableAfter, 0.0f, presentation_.seconds);
    open_ = true;
    watched_ = false;
    elapsed_ = 0;
    const Color accent = presentation_.rewarded ? kRewardedAccent : kInterstitialAccent;
    if (accent_) accent_->color = accent;
    if (progress_) progress_->color = accent;
    if (network_) network_->SetText(presentation_.network + "  |  Ad");
    if (kind_) kind_->SetText(presentation_.rewarded ? "Rewarded video" : "Interstitial");
    if (panel_) panel_->SetActive(true);
    Refresh();
    // Called last, when the panel is active and the texts are set, so the callback sees a fully
    // opened ad.
    if (presentation_.onStarted) presentation_.onStarted();
}

// The clock usually runs a little past the end within a frame: 5.02 seconds into a 5-second ad
// gives 0, not -0.02.
float AdOverlay::SecondsLeft() const {
    return open_ ? std::max(0.0f, presentation_.seconds - elapsed_) : 0.0f;
}

bool AdOverlay::Closable() const {
    return open_ && elapsed_ >= presentation_.closableAfter;
}

// Uses unscaled time, so an ad keeps running while the game's time scale is zero.
void AdOverlay::Update() {
    if (!open_) return;
    elapsed_ += engine::Time::unscaledDeltaTime();
    if (!watched_ && elapsed_ >= presentation_.seconds) {
        // Set before the callback runs, so the full play is reported once per ad and a close made
        // from inside the callback already counts as watched.
        watched_ = true;
        if (presentation_.onWatched) presentation_.onWatched();
    }
    // The callback above may have closed the ad; its presentation is then empty and there is
    // nothing left to draw or close.
    if (!open_) return;
    Refresh();
    const bool nobodyWatches = engine::RenderSystem::backend() == nullptr;
    // A scripted player who leaves early closes as soon as the control shows, or, where the ad has none
    // before its end, leaves at once as with the system's back key.
    const bool skippable = presentation_.closableAfter < presentation_.seconds;
    // A rewarded ad of 15 seconds closable after 5 ends here on the first frame at or past 5
    // seconds, while an ad of 5 closable after 5 ends on its first update. If one long frame has
    // already carried the ad to its end, this branch is passed over and the ad counts as watched.
    if (presentation_.closeEarly && !watched_ && (Closable() || !skippable))
        Finish();
    else if (watched_ && nobodyWatches)
        Finish();
}

// Derives every changing widget from the clock and the flags, so it can be called at any time
// while an ad is open.
void AdOverlay::Refresh() {
    const bool closable = Closable();
    if (countdownBox_) countdownBox_->SetActive(!closable);
    if (close_) close_->gameObject()->SetActive(closable);
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when the time is really over.
    if (countdown_) countdown_->SetText(std::to_string(static_cast<int>(std::ceil(SecondsLeft()))));
    // An ad of zero length shows a full bar, which avoids dividing by zero.
    if (progress_)
        progress_->fillAmount =
            presentation_.seconds > 0 ? std::min(1.0f, elapsed_ / presentation_.seconds) : 1.0f;
    if (reward_) {
        if (!presentation_.rewarded)
            reward_->SetText("");
        else if (watched_)
            reward_->SetText("Reward earned");
        else
            reward_->SetText("Reward in " + std::to_string(static_cast<int>(std::ceil(SecondsLeft()))) +
                             " s");
    }
}

// Checks the time again instead of relying on the button being hidden, since closeButton() hands
// the button to other code that may fire its click early.
void AdOverlay::Close() {
    if (Closable()) Finish();
}

// The open flag is cleared before the callback, so an Open made from inside it does not finish the
// same ad twice. With no ad open this only hides the panel, as no callback is left to run.
void AdOverlay::Finish() {
    open_ = false;
    if (panel_) panel_->SetActive(false);
    // Moved out first: the answer may open the next ad.
    auto onClosed = std::move(presentation_.onClosed);
    // Empties the old presentation before the callback, so that a new ad opened there is not wiped
    // afterwards.
    presentation_ = {};
    if (onClosed) onClosed(watched_);
}

}  // namespace sdk
