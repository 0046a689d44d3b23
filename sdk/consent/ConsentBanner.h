#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "sdk/consent/ConsentSettings.h"
#include "sdk/consent/ConsentTypes.h"

namespace sdk {

// The consent platform's own layers, drawn with the interface toolkit on a canvas above the game: the first
// layer (banner with accept all, deny all and settings) and the second layer (one switch per service, save,
// accept all, deny all). It only reports the player's clicks; the platform decides what they mean.
class ConsentBanner : public engine::Component {
public:
    enum class Layer { None, First, Second };

    // The player's answers.
    std::function<void()> onAcceptAll;
    std::function<void()> onDenyAll;
    std::function<void()> onOpenSettings;
    // Second layer saved: the switches' states, one per configured service in order.
    std::function<void(const std::vector<ServiceConsent>&)> onSave;

    void Awake() override;
    void ShowFirstLayer();
    // Switches start at the given consents (services not listed start off).
    void ShowSecondLayer(const ConsentSettings& settings, const std::vector<ServiceConsent>& current);
    void Hide();
    Layer layer() const { return layer_; }

    // The controls, for the window's pointer and for tests.
    engine::ui::Button* acceptAllButton() const { return acceptAll_.get(); }
    engine::ui::Button* denyAllButton() const { return denyAll_.get(); }
    engine::ui::Button* settingsButton() const { return settings_.get(); }
    engine::ui::Button* saveButton() const { return save_.get(); }
    engine::ui::Button* secondAcceptAllButton() const { return secondAcceptAll_.get(); }
    engine::ui::Button* secondDenyAllButton() const { return secondDenyAll_.get(); }
    std::vector<engine::ui::Toggle*> serviceToggles() const;
    engine::ui::Text* titleText() const { return firstTitle_.get(); }

private:
    void Build();
    void Localize();
    engine::Ref<engine::GameObject> firstLayer_;
    engine::Ref<engine::GameObject> secondLayer_;
    engine::Ref<engine::GameObject> serviceList_;
    engine::Ref<engine::ui::Text> firstTitle_, firstBody_, secondTitle_, secondBody_;
    engine::Ref<engine::ui::Button> acceptAll_, denyAll_, settings_, save_, secondAcceptAll_, secondDenyAll_;
    std::vector<engine::Ref<engine::ui::Text>> captions_;
    std::vector<std::string> captionKeys_;
    std::vector<engine::Ref<engine::GameObject>> rows_;
    std::vector<engine::Ref<engine::ui::Toggle>> toggles_;
    std::vector<std::string> toggleTemplateIds_;
    Layer layer_ = Layer::None;
};

}  // namespace sdk
