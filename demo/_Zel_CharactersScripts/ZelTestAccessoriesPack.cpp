/*
 * Switches a pack's objects on or off together, skipping empty references. The pack hides itself
 * in Start, so one shown before its own Start has run is hidden again by it.
 */
#include "demo/_Zel_CharactersScripts/ZelTestAccessoriesPack.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace {
const auto reg = engine::RegisterComponent<ZelTestAccessoriesPack>("ZelTestAccessoriesPack")
                     .Field("gameObjectsArray", &ZelTestAccessoriesPack::gameObjectsArray);
}

void ZelTestAccessoriesPack::Start() {
    SetAllObjectsVisibility(false);
}

void ZelTestAccessoriesPack::SetAllObjectsVisibility(bool visible) {
    for (auto& object : gameObjectsArray)
        if (auto* o = object.get()) o->SetActive(visible);
}
