/*
 * Connects two dropdowns and the next and previous buttons to the test characters and accessory
 * packs. An animation choice goes from the dropdown's handler to
 * ChangeAllCharactersAnimationsToID, which passes the state name to the characters and rewrites
 * the label. The buttons only move the dropdown and leave the rest to that handler. Accessory
 * packs are swapped separately, with currentAccessoriesPack remembering which one to hide next.
 */
#include "demo/_Zel_CharactersScripts/ZelCharactersDemo.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"

namespace {
const auto reg = engine::RegisterComponent<ZelCharactersDemo>("ZelCharactersDemo")
                     .Field("animationStatesNames", &ZelCharactersDemo::animationStatesNames)
                     .Field("testCharactersArray", &ZelCharactersDemo::testCharactersArray)
                     .Field("animationsDropdown", &ZelCharactersDemo::animationsDropdown)
                     .Field("accessoriesDropdown", &ZelCharactersDemo::accessoriesDropdown)
                     .Field("animationNameText", &ZelCharactersDemo::animationNameText)
                     .Field("accessoriesPacksArray", &ZelCharactersDemo::accessoriesPacksArray);
}

void ZelCharactersDemo::Start() {
    if (auto* dropdown = animationsDropdown.get()) {
        dropdown->options = animationStatesNames;
        // The value is set silently and before the handler is added; the direct call with id 0
        // below then applies the first animation, and does so even when there is no dropdown.
        dropdown->SetValueWithoutNotify(0);
        dropdown->RefreshShownValue();
        dropdown->onValueChanged.Add(this, &ZelCharactersDemo::AnimationsDropdownValueChanged);
    } else {
        engine::Log::Error("ZelCharactersDemo: no animations dropdown set");
    }
    ChangeAllCharactersAnimationsToID(0);
    if (auto* dropdown = accessoriesDropdown.get())
        dropdown->onValueChanged.Add(this, &ZelCharactersDemo::AccesoriesDropdownValueChanged);
}

// The id indexes animationStatesNames. A bad id, which includes 0 when the list is empty, is
// logged and leaves both characters and label as they were.
void ZelCharactersDemo::ChangeAllCharactersAnimationsToID(int id) {
    const int count = static_cast<int>(animationStatesNames.size());
    if (id < 0 || id >= count) {
        engine::Log::Error("Wrong animationID!!! " + std::to_string(id));
        return;
    }
    const std::string& name = animationStatesNames[static_cast<size_t>(id)];
    for (auto& character : testCharactersArray)
        if (auto* c = character.get()) c->ChangeCharacterAnimation(name);
    if (auto* text = animationNameText.get()) {
        auto* dropdown = animationsDropdown.get();
        // Dropdown values count from zero and the label from one: value 1 of 5 options reads
        // "[2/5]" before the state name.
        const int shown = dropdown ? dropdown->value() : id;
        const size_t options = dropdown ? dropdown->options.size() : animationStatesNames.size();
        text->SetText("[" + std::to_string(shown + 1) + "/" + std::to_string(options) + "] " + name);
    }
}

void ZelCharactersDemo::AnimationsDropdownValueChanged(int value) {
    ChangeAllCharactersAnimationsToID(value);
}

void ZelCharactersDemo::TestAnimationChange() {
    ChangeAllCharactersAnimationsToID(1);
}

void ZelCharactersDemo::AccesoriesDropdownValueChanged(int value) {
    // The old pack is hidden before the new value is checked, so a value without a pack leaves
    // none shown. Choosing the same pack again hides it and shows it once more.
    if (auto* current = currentAccessoriesPack.get()) current->SetAllObjectsVisibility(false);
    engine::Log::Info(std::to_string(value));
    if (value < 0 || value >= static_cast<int>(accessoriesPacksArray.size())) {
        engine::Log::Error("ZelCharactersDemo: no accessory pack " + std::to_string(value));
        currentAccessoriesPack = nullptr;
        return;
    }
    currentAccessoriesPack = accessoriesPacksArray[static_cast<size_t>(value)];
    if (auto* pack = currentAccessoriesPack.get()) pack->SetAllObjectsVisibility(true);
}

void ZelCharactersDemo::OnNextAnimationButtonClick() {
    auto* dropdown = animationsDropdown.get();
    if (!dropdown || dropdown->options.empty()) return;
    const int count = static_cast<int>(dropdown->options.size());
    // Wraps at the end: with 5 options, value 4 would become 5, which is not below the count, so
    // it goes to 0.
    dropdown->setValue(dropdown->value() + 1 >= count ? 0 : dropdown->value() + 1);
}

void ZelCharactersDemo::OnPrevAnimationButtonClick() {
    auto* dropdown = animationsDropdown.get();
    // The empty check matters for the wrap below, where a count of 0 would give the value -1.
    if (!dropdown || dropdown->options.empty()) return;
    const int count = static_cast<int>(dropdown->options.size());
    // With 5 options, going back from value 0 gives -1, which wraps to 4.
    dropdown->setValue(dropdown->value() - 1 < 0 ? count - 1 : dropdown->value() - 1);
}
