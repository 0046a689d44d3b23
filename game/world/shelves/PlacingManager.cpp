/*
 * Keeps one set of layout templates and gives each holder its own copies of the kinds it supports.
 * A holder such as Shelf calls Initialize when it is created, keeps the returned list, and later
 * hands it to FindSpots together with a product's layout types. Find and FindSpots are static and
 * read only the list they are given, so they need no manager instance.
 */
#include "world/shelves/PlacingManager.h"

#include <string>

#include "ExecutionOrder.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/scene/Instantiate.h"
#include "world/shelves/ShelfPlacing.h"

static const auto reg = engine::RegisterComponent<PlacingManager>("PlacingManager")
                            .Order(ExecutionOrder::PlacingManager)
                            .Field("layoutTemplates", &PlacingManager::layoutTemplates);

namespace {
std::string Name(ShelfPlacingType type) {
    return std::string(EnumName(type));
}
}  // namespace

void PlacingManager::Awake() {
    Singleton<PlacingManager>::Awake();
    // A manager that is not the current Instance gathers nothing, and a list filled in beforehand
    // is left as it is.
    if (Instance.get() != this || !layoutTemplates.empty()) return;
    for (ShelfPlacing* layout : GetComponentsInChildren<ShelfPlacing>(true))
        layoutTemplates.emplace_back(layout);
}

ShelfPlacing* PlacingManager::TemplateOf(ShelfPlacingType type) const {
    for (const auto& layout : layoutTemplates) {
        if (layout && layout->placingType == type) return layout.get();
    }
    return nullptr;
}

std::vector<engine::Ref<ShelfPlacing>> PlacingManager::Initialize(
    const std::vector<ShelfPlacingType>& availableTypes, engine::Transform* parent) {
    std::vector<engine::Ref<ShelfPlacing>> copies;
    for (ShelfPlacingType type : availableTypes) {
        ShelfPlacing* source = TemplateOf(type);
        if (!source) {
            engine::Log::Error("Placing " + Name(type) + " has not been added to PlacingManager");
            // The result then has fewer entries than availableTypes, so an index does not tell the
            // type; Find compares placingType instead.
            continue;
        }
        engine::GameObject* copy = engine::Instantiate(source->gameObject(), parent);
        if (!copy) continue;
        // The copy has to be active even when its template is kept switched off.
        copy->SetActive(true);
        if (auto* placing = copy->GetComponent<ShelfPlacing>()) copies.emplace_back(placing);
    }
    return copies;
}

ShelfPlacing* PlacingManager::Find(const std::vector<engine::Ref<ShelfPlacing>>& shelfLayouts,
                                   ShelfPlacingType shelfPlacingType, bool suggestOnFailure) {
    for (const auto& layout : shelfLayouts) {
        if (layout && layout->placingType == shelfPlacingType) return layout.get();
    }
    if (suggestOnFailure) {
        std::string held;
        for (const auto& layout : shelfLayouts) {
            if (!layout) continue;
            if (!held.empty()) held += ", ";
            held += Name(layout->placingType);
        }
        engine::Log::Warning("No layout " + Name(shelfPlacingType) + " here; the holder has: " + held);
    }
    return nullptr;
}

std::vector<engine::Ref<engine::Transform>> PlacingManager::FindSpots(
    const std::vector<engine::Ref<ShelfPlacing>>& shelfLayouts,
    const std::vector<ShelfPlacingType>& shelfPlacingType) {
    // The product's order decides, not the holder's: for types A, B and a holder listing B, A, the
    // spots of A are returned. A single miss is not logged, since a later type may still match. A
    // matching layout ends the search even if it has no spots.
    for (ShelfPlacingType type : shelfPlacingType) {
        if (ShelfPlacing* layout = Find(shelfLayouts, type, false)) return layout->spots;
    }
    std::string names;
    for (ShelfPlacingType type : shelfPlacingType) {
        if (!names.empty()) names += ", ";
        names += Name(type);
    }
    engine::Log::Error("Failed to find " + names);
    return {};
}
