/*
 * Keeps an on/off state, shows it by activating a graphic's object, and lets a group hold at most
 * one of its toggles on as they are switched on. State changes go through Toggle::Set, which tells
 * the group when a toggle goes on; the group then switches the others off through their own
 * setters. The group lifts its allowSwitchOff rule while it does so, since Set would otherwise be
 * free to refuse.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace engine::ui {

namespace {
const auto reg = RegisterComponent<Toggle>("Toggle").Base<Selectable>().Field("graphic", &Toggle::graphic);
const auto regGroup =
    RegisterComponent<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}  // namespace

void Toggle::Awake() {
    Selectable::Awake();
    // Brings the graphic in line with the state held before the first change.
    if (graphic) graphic->gameObject()->SetActive(isOn_);
}

void Toggle::OnDestroy() {
    if (group_) group_->UnregisterToggle(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.get() == group) return;
    if (group_) group_->UnregisterToggle(*this);
    group_ = group;
    if (group) {
        group->RegisterToggle(*this);
        // Joining while on switches off the toggle that was on in the new group.
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::setIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    // An unchanged state raises no event, and this also ends the calls between toggle and group.
    if (on == isOn_) return;
    // The last toggle on in a group that must keep one stays on.
    if (!on && group_ && !group_->allowSwitchOff && group_->AnyTogglesOn() &&
        group_->ActiveToggles().size() == 1 && isOn_)
        return;
    // The state is stored before the group and listeners are told, so they already see the new
    // value when they ask.
    isOn_ = on;
    if (graphic) graphic->gameObject()->SetActive(on);
    // The others go off, and raise their events, before this toggle raises its own.
    if (on && group_) group_->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Raise(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    setIsOn(!isOn_);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::none_of(toggles_.begin(), toggles_.end(),
                     [&](const Ref<Toggle>& t) { return t.get() == &toggle; }))
        toggles_.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // References that have become null are swept out on the same pass.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Walks a copy, because listeners run by setIsOn may add or remove toggles and so invalidate
    // iterators into toggles_.
    for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(toggles_)) {
        if (!t || t.get() == &toggle || !t->isOn()) continue;
        bool keep = allowSwitchOff;
        allowSwitchOff = true;  // let the others go off even when switching off is not allowed
        if (notify)
            t->setIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
        // Puts back the configured value after each toggle, so the next pass reads it afresh.
        allowSwitchOff = keep;
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& t : toggles_)
        if (t && t->isOn()) on.push_back(t.get());
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Lifting the rule lets even the last toggle go off, which Set would refuse in a group that
    // must keep one on.
    bool keep = allowSwitchOff;
    allowSwitchOff = true;
    for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(toggles_)) {
        if (!t) continue;
        if (notify)
            t->setIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = keep;
}

}  // namespace engine::ui
