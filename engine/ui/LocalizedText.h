#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/localization/Localization.h"

namespace engine::ui {

// Keeps the text element on its object showing one entry of a string table in the selected locale: set
// when the object is created, and again when the tables finish loading or the locale changes.
class LocalizedText : public Component {
public:
    std::string table;  // empty: the first table of the locale list
    std::string key;

    void Awake() override;
    void OnDestroy() override;
    // Points the text at another entry and shows it at once.
    void SetKey(const std::string& newKey);

private:
    void Show(const std::string& text);
    LocalizedString entry_;
};

}  // namespace engine::ui
