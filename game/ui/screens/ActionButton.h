#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"

class ActionData;

// One button of the in-game action row: shows the caption of the action it was given (following language
// changes) and performs that action through the interaction system when the button on its object clicks.
class ActionButton : public engine::Component {
public:
    engine::Ref<engine::ui::Text> ActionName;  // the caption
    // The action the button performs; action assets live for the whole run.
    const ActionData* CurrentAction = nullptr;
    // The caption's entry in the game's table; remade by every Init so only the last action updates it.
    std::unique_ptr<engine::LocalizedString> localizedAction;

    // Listens to the click of the button on the same object.
    void Awake() override;
    void OnDestroy() override;
    void Init(const ActionData* act);
    // The caption's text was loaded or the language changed.
    void ChangedValue(const std::string& s);
    // Bound to the click.
    void PerformAction();

private:
    void ReleaseCaption();
};
