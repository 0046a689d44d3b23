#include "world/store/Environment.h"

#include "ExecutionOrder.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/scene/Instantiate.h"
#include "world/stations/PriceLabel.h"
#include "world/store/Grocella.h"

static const auto reg = engine::RegisterComponent<Environment>("Environment")
                            .Order(ExecutionOrder::Environment)
                            .Field("grocella", &Environment::grocella)
                            .Field("CardboxSpawner", &Environment::CardboxSpawner)
                            .Field("PricePrefab", &Environment::PricePrefab);

Grocella* Environment::Store() {
    if (!grocella && scene()) grocella = scene()->FindObjectOfType<Grocella>();
    return grocella.get();
}

void Environment::SaveData(bool force) {
    ++saves;
    if (auto* store = Store()) store->SaveData(force);
}

PriceLabel* Environment::CreatePrice(engine::Transform* parent) {
    const engine::Template* prefab = PricePrefab.get();
    engine::GameObject* made = prefab ? engine::Instantiate(*prefab, parent) : nullptr;
    PriceLabel* label = made ? made->GetComponent<PriceLabel>() : nullptr;
    if (!label) engine::Log::Error("Environment: the price tag template makes no PriceLabel");
    return label;
}

void Environment::AddPriceLabel(ProductData* product, PriceLabel* label) {
    if (product && label) priceLabels[product].emplace_back(label);
}

void Environment::RemovePriceLabel(ProductData* product, PriceLabel* label) {
    const auto found = priceLabels.find(product);
    if (found == priceLabels.end()) return;
    std::erase_if(found->second,
                  [label](const engine::Ref<PriceLabel>& held) { return held.get() == label || !held; });
    if (found->second.empty()) priceLabels.erase(found);
}

void Environment::TurnPriceColliders(bool flag) {
    priceCollidersOn = flag;
    for (const auto& [product, labels] : priceLabels) {
        for (const auto& label : labels) {
            if (label) label->SetColliderEnabled(flag);
        }
    }
}
