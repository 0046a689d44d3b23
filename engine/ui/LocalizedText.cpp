/*
 * Binds a Text component to a string table entry. Awake subscribes Show and applies the key,
 * SetKey points the entry elsewhere, and later changes arrive through Show until OnDestroy
 * unsubscribes it.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {
const auto reg = RegisterComponent<LocalizedText>("LocalizedText")
                     .Field("table", &LocalizedText::table)
                     .Field("key", &LocalizedText::key);
}

void LocalizedText::Awake() {
    entry_.StringChanged.Add(this, &LocalizedText::Show);
    SetKey(key);
}

void LocalizedText::OnDestroy() {
    entry_.StringChanged.Remove(this, &LocalizedText::Show);
}

void LocalizedText::SetKey(const std::string& newKey) {
    key = newKey;
    // An empty key leaves the current entry and label untouched.
    if (key.empty()) return;
    std::string tableName = table;
    // The table field stays empty, so the next call picks the first table afresh.
    if (tableName.empty() && !Localization::Tables().empty()) tableName = Localization::Tables().front();
    entry_.SetReference(tableName, key);
    Show(entry_.GetLocalizedString());
}

void LocalizedText::Show(const std::string& text) {
    if (Text* label = GetComponent<Text>())
        label->SetText(text);
    else
        Log::Error("LocalizedText: " + gameObject()->name() + " has no text element");
}

}  // namespace engine::ui
