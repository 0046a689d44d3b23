#pragma once
#include <string>
#include <vector>

#include "demo/_Zel_CharactersScripts/ZelTestAccessoriesPack.h"
#include "demo/_Zel_CharactersScripts/ZelTestCharacter.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

// The character-pack demo: a dropdown of animation states played on every test character, next and previous
// buttons that wrap, and a dropdown of accessory packs of which one is shown.
class ZelCharactersDemo : public engine::Component {
public:
    std::vector<std::string> animationStatesNames;
    std::vector<engine::Ref<ZelTestCharacter>> testCharactersArray;
    engine::Ref<engine::ui::Dropdown> animationsDropdown;
    engine::Ref<engine::ui::Dropdown> accessoriesDropdown;
    engine::Ref<engine::ui::Text> animationNameText;
    std::vector<engine::Ref<ZelTestAccessoriesPack>> accessoriesPacksArray;
    engine::Ref<ZelTestAccessoriesPack> currentAccessoriesPack;

    void Start() override;
    void ChangeAllCharactersAnimationsToID(int id);
    void AnimationsDropdownValueChanged(int value);
    void TestAnimationChange();
    void AccesoriesDropdownValueChanged(int value);
    void OnNextAnimationButtonClick();
    void OnPrevAnimationButtonClick();
};
