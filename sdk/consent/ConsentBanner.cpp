/*
 * Builds and runs a two-layer consent dialog out of interface objects made in code. Awake builds
 * both layers once and hides them; ShowFirstLayer and ShowSecondLayer then refresh the texts and
 * make one layer active. Service rows are rebuilt at each showing of the second layer, and Save
 * reads their switches back into a list of consents. Clicks only call the public callbacks and
 * leave the layer as it is, so the owner must hide the banner or switch layers itself.
 */
#include "sdk/consent/ConsentBanner.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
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

const auto reg = engine::RegisterComponent<ConsentBanner>("ConsentBanner");

constexpr Color kDim{0, 0, 0, 0.55f};
constexpr Color kPanel{0.97f, 0.97f, 0.95f, 1};
constexpr Color kInk{0.12f, 0.13f, 0.16f, 1};
constexpr Color kAccept{0.16f, 0.55f, 0.32f, 1};
constexpr Color kNeutral{0.80f, 0.81f, 0.84f, 1};
constexpr Color kWhite{1, 1, 1, 1};
// Most service rows the second layer shows; the configuration caps its services at the same count.
constexpr size_t kMaxRows = ConsentSettings::kMaxServices;

std::string GetLocalizedText(const char* key) {
    return engine::Localization::GetLocalizedString("GrocellaLocalization", key);
}

// Compares the whole code, so only "ar" counts as right to left. With no locale selected the
// result is false.
bool RightToLeft() {
    const auto* locale = engine::Localization::SelectedLocale();
    return locale && locale->code == "ar";
}

}  // namespace

// Hide must follow Build, since it acts on the layer objects that Build stores.
void ConsentBanner::Awake() {
    Build();
    Hide();
}

// Meant to run once per banner: a second run would add another pair of layers and append their
// captions again. A RectTransform or Canvas already on the object is kept with its own settings.
void ConsentBanner::Build() {
    GameObject* root = gameObject();
    if (!root->GetComponent<RectTransform>()) root->AddComponent<RectTransform>()->Stretch();
    if (!root->GetComponent<engine::ui::Canvas>())
        root->AddComponent<engine::ui::Canvas>()->sortingOrder = 1000;

    // Makes one captioned button and appends its text and its key to captions_ and captionKeys_
    // together, so that equal indexes belong together when Localize fills them in. The caption
    // stays unset until then.
    auto button = [&](GameObject* parent, const char* name, const char* key, glm::vec2 position, Color color,
                      Color ink) {
        GameObject* o = Child(parent, name);
        Place(o, {0.5f, 0}, {0.5f, 0}, position, {380, 96});
        Box(o, color);
        auto* control = o->AddComponent<engine::ui::Button>();
        captions_.push_back(Label(o, "Caption", 34, engine::ui::TextAlignment::Center, ink));
        captionKeys_.push_back(key);
        return engine::Ref<engine::ui::Button>(control);
    };

    // First layer: the screen dimmed, a wide panel at the bottom.
    GameObject* first = Child(root, "FirstLayer");
    Place(first, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Box(first, kDim);
    firstLayer_ = first;
    GameObject* panel = Child(first, "Panel");
    Place(panel, {0.5f, 0}, {0.5f, 0}, {0, 40}, {1500, 500}, {0.5f, 0});
    Box(panel, kPanel);
    GameObject* titleArea = Child(panel, "Title");
    Place(titleArea, {0, 1}, {1, 1}, {0, -40}, {-120, 70}, {0.5f, 1});
    firstTitle_ = Label(titleArea, "Text", 50, engine::ui::TextAlignment::Left, kInk);
    GameObject* bodyArea = Child(panel, "Body");
    Place(bodyArea, {0, 1}, {1, 1}, {0, -130}, {-120, 200}, {0.5f, 1});
    firstBody_ = Label(bodyArea, "Text", 32, engine::ui::TextAlignment::TopLeft, kInk);
    denyAll_ = button(panel, "DenyAll", "CONSENT_DENY_ALL", {-420, 100}, kNeutral, kInk);
    settings_ = button(panel, "Settings", "CONSENT_SETTINGS", {0, 100}, kNeutral, kInk);
    acceptAll_ = button(panel, "AcceptAll", "CONSENT_ACCEPT_ALL", {420, 100}, kAccept, kWhite);

    // Second layer: a tall panel in the middle with one switch per service.
    GameObject* second = Child(root, "SecondLayer");
    Place(second, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Box(second, kDim);
    secondLayer_ = second;
    GameObject* sheet = Child(second, "Panel");
    Place(sheet, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1300, 980});
    Box(sheet, kPanel);
    GameObject* secondTitleArea = Child(sheet, "Title");
    Place(secondTitleArea, {0, 1}, {1, 1}, {0, -36}, {-120, 70}, {0.5f, 1});
    secondTitle_ = Label(secondTitleArea, "Text", 50, engine::ui::TextAlignment::Left, kInk);
    GameObject* secondBodyArea = Child(sheet, "Body");
    Place(secondBodyArea, {0, 1}, {1, 1}, {0, -116}, {-120, 60}, {0.5f, 1});
    secondBody_ = Label(secondBodyArea, "Text", 30, engine::ui::TextAlignment::Left, kInk);
    GameObject* list = Child(sheet, "Services");
    // The 560 here is the height that ShowSecondLayer divides among its rows, so the two numbers
    // must change together.
    Place(list, {0, 1}, {1, 1}, {0, -190}, {-120, 560}, {0.5f, 1});
    serviceList_ = list;
    secondDenyAll_ = button(sheet, "DenyAll", "CONSENT_DENY_ALL", {-420, 90}, kNeutral, kInk);
    save_ = button(sheet, "Save", "CONSENT_SAVE", {0, 90}, kNeutral, kInk);
    secondAcceptAll_ = button(sheet, "AcceptAll", "CONSENT_ACCEPT_ALL", {420, 90}, kAccept, kWhite);

    // The callback is looked up at click time, so it may be assigned after Awake; while it is
    // unset, the click does nothing. The accept and deny buttons of both layers share their
    // callbacks.
    acceptAll_->onClick.Add(this, [this] {
        if (onAcceptAll) onAcceptAll();
    });
    secondAcceptAll_->onClick.Add(this, [this] {
        if (onAcceptAll) onAcceptAll();
    });
    denyAll_->onClick.Add(this, [this] {
        if (onDenyAll) onDenyAll();
    });
    secondDenyAll_->onClick.Add(this, [this] {
        if (onDenyAll) onDenyAll();
    });
    settings_->onClick.Add(this, [this] {
        if (onOpenSettings) onOpenSettings();
    });
    save_->onClick.Add(this, [this] {
        std::vector<ServiceConsent> chosen;
        // A switch that no longer exists is left out, while the shared index keeps the others
        // paired with their template ids.
        for (size_t i = 0; i < toggles_.size(); ++i)
            if (auto* toggle = toggles_[i].get()) chosen.push_back({toggleTemplateIds_[i], toggle->isOn()});
        if (onSave) onSave(chosen);
    });
}

// Runs at each showing and not in Build, so the wording follows the locale selected at that
// moment.
void ConsentBanner::Localize() {
    const bool rtl = RightToLeft();
    auto set = [rtl](engine::ui::Text* text, const std::string& value) {
        if (!text) return;
        text->SetText(value);
        text->isRightToLeftText = rtl;
        // Only left-aligned texts are mirrored; the centred button captions keep their alignment.
        if (rtl && text->alignment == engine::ui::TextAlignment::Left)
            text->alignment = engine::ui::TextAlignment::Right;
        if (rtl && text->alignment == engine::ui::TextAlignment::TopLeft)
            text->alignment = engine::ui::TextAlignment::TopRight;
    };
    set(firstTitle_.get(), GetLocalizedText("CONSENT_TITLE"));
    set(firstBody_.get(), GetLocalizedText("CONSENT_BODY"));
    set(secondTitle_.get(), GetLocalizedText("CONSENT_SETTINGS_TITLE"));
    set(secondBody_.get(), GetLocalizedText("CONSENT_SETTINGS_BODY"));
    for (size_t i = 0; i < captions_.size(); ++i)
        set(captions_[i].get(),
            engine::Localization::GetLocalizedString("GrocellaLocalization", captionKeys_[i]));
}

// The layer references are tested because they are empty before Build and may outlive their
// objects.
void ConsentBanner::ShowFirstLayer() {
    Localize();
    if (firstLayer_) firstLayer_->SetActive(true);
    if (secondLayer_) secondLayer_->SetActive(false);
    layer_ = Layer::First;
}

void ConsentBanner::ShowSecondLayer(const ConsentSettings& settings,
                                    const std::vector<ServiceConsent>& current) {
    Localize();
    // The rows are made again each time: the configuration may differ between shows.
    for (auto& row : rows_)
        if (row) engine::Destroy(row.get());
    // The three lists are cleared together, because toggles_ and toggleTemplateIds_ are matched by
    // index and rows_ holds the objects just destroyed.
    rows_.clear();
    toggles_.clear();
    toggleTemplateIds_.clear();
    const size_t rows = std::min(settings.services.size(), kMaxRows);
    // Rows are 100 high until they no longer fit into 560: five rows keep 100 each, seven get 560
    // / 7 = 80. The test for zero avoids dividing by no rows.
    const float rowHeight = rows > 0 ? std::min(100.0f, 560.0f / static_cast<float>(rows)) : 100.0f;
    for (size_t i = 0; i < rows; ++i) {
        const auto& service = settings.services[i];
        GameObject* row = Child(serviceList_.get(), "Service " + service.name);
        // Each row starts one rowHeight below the last and is 10 shorter than that, which leaves a
        // gap between rows.
        Place(row, {0, 1}, {1, 1}, {0, -rowHeight * static_cast<float>(i)}, {0, rowHeight - 10}, {0.5f, 1});
        Box(row, {0.91f, 0.92f, 0.93f, 1});
        rows_.emplace_back(row);
        GameObject* nameArea = Child(row, "Name");
        Place(nameArea, {0, 0}, {1, 1}, {-60, 0}, {-200, 0});
        auto* name = Label(nameArea, "Text", 34, engine::ui::TextAlignment::Left, kInk);
        name->SetText(service.name);
        GameObject* box = Child(row, "Switch");
        Place(box, {1, 0.5f}, {1, 0.5f}, {-70, 0}, {64, 64});
        Box(box, kWhite);
        auto* toggle = box->AddComponent<engine::ui::Toggle>();
        GameObject* check = Child(box, "On");
        Place(check, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {44, 44});
        auto* mark = Box(check, kAccept);
        // The mark lies over the box, so it must not catch the pointer itself; the click then goes
        // to the switch beneath it.
        mark->raycastTarget = false;
        // Assigned before the state is set below, so that the toggle already has its mark by then.
        toggle->graphic = mark;
        check->SetActive(false);
        // Matched by template id, not by position, so the two lists may be in different orders. If
        // an id occurs twice in current, the first entry counts.
        const auto it = std::find_if(current.begin(), current.end(), [&](const ServiceConsent& c) {
            return c.templateId == service.templateId;
        });
        // The end test comes first, so a service without a stored consent starts off. Setting it
        // without notification keeps the starting state from passing for a change by the player.
        toggle->SetIsOnWithoutNotify(it != current.end() && it->status);
        toggles_.emplace_back(toggle);
        toggleTemplateIds_.push_back(service.templateId);
    }
    if (firstLayer_) firstLayer_->SetActive(false);
    if (secondLayer_) secondLayer_->SetActive(true);
    layer_ = Layer::Second;
}

// Rows and switches are kept, so serviceToggles() still returns them until the second layer is
// shown again.
void ConsentBanner::Hide() {
    if (firstLayer_) firstLayer_->SetActive(false);
    if (secondLayer_) secondLayer_->SetActive(false);
    layer_ = Layer::None;
}

// Switches that no longer exist are skipped, so a position in the result equals the service's
// position only while all of them are alive.
std::vector<engine::ui::Toggle*> ConsentBanner::serviceToggles() const {
    std::vector<engine::ui::Toggle*> out;
    for (const auto& toggle : toggles_)
        if (toggle) out.push_back(toggle.get());
    return out;
}

}  // namespace sdk
