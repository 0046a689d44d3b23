#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine::ui {

// A button showing the chosen option; a click opens the list of options below it, a click on an option
// chooses it and closes the list.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    std::vector<std::string> options;
    Ref<Text> captionText;
    float itemHeight = 60;
    float captionFontSize = 32;
    Event<int> onValueChanged;

    int value() const { return value_; }
    void setValue(int v);
    void SetValueWithoutNotify(int v);
    void RefreshShownValue();
    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The option rows while the list is open (for tests and for the tutorial's pointing hand).
    std::vector<Button*> Items() const;

    void OnPointerClick(PointerEventData& data) override;
    void OnDestroy() override;

private:
    void Set(int v, bool notify);
    Ref<GameObject> list_;
    int value_ = 0;
};

}  // namespace engine::ui
