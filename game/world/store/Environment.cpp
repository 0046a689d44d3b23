#include "world/store/Environment.h"

#include "ExecutionOrder.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Scene.h"
#include "world/store/Grocella.h"

static const auto reg = engine::RegisterComponent<Environment>("Environment")
                            .Order(ExecutionOrder::Environment)
                            .Field("grocella", &Environment::grocella)
                            .Field("CardboxSpawner", &Environment::CardboxSpawner);

Grocella* Environment::Store() {
    if (!grocella && scene()) grocella = scene()->FindObjectOfType<Grocella>();
    return grocella.get();
}

void Environment::SaveData(bool force) {
    ++saves;
    if (auto* store = Store()) store->SaveData(force);
}
