/*
 * Moves a cup's level by increments and has the filler reshape the liquid. Fill serves Refresh and
 * Empty too: both set the level first, then call it with an increment of 0.
 */
#include "world/machines/Cup.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "world/capabilities/IFiller.h"
#include "world/furniture/Furniture.h"

static const auto reg = engine::RegisterComponent<Cup>("Cup").Field("level", &Cup::level);

void Cup::Awake() {
    fillableComponent = gameObject()->GetComponentInChildren<IFiller>(true);
}

void Cup::SetSubstance(engine::Material* material) {
    if (IFiller* filler = fillableComponent.get()) filler->SetMaterial(material);
}

bool Cup::Fill(float increment) {
    level = std::clamp(level + increment, 0.0f, 1.0f);
    IFiller* filler = fillableComponent.get();
    // Only past this point, once the filler reports the end of filling, do the full flag and the
    // furniture record change; without a filler the result is false.
    if (!filler || !filler->Calculate(level)) return false;
    fullEnought = level > kFullEnough;
    if (Furniture* piece = furniture()) {
        // front() below needs an entry, so an empty record gets one first.
        if (piece->refillLevel->empty()) piece->refillLevel->push_back(0.0f);
        piece->refillLevel->front() = level;
        piece->SaveData(false);
    }
    return true;
}

void Cup::Refresh() {
    if (Furniture* piece = furniture(); piece && !piece->refillLevel->empty())
        level = std::clamp(piece->refillLevel->front(), 0.0f, 1.0f);
    Fill(0.0f);
}

void Cup::Empty() {
    level = 0.0f;
    if (Furniture* piece = furniture(); piece && !piece->refillLevel->empty())
        piece->refillLevel->front() = 0.0f;
    Fill(0.0f);
}
