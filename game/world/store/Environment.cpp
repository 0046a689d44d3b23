#include "world/store/Environment.h"

#include "world/store/Grocella.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Scene.h"

static const auto reg = engine::RegisterComponent<Environment>("Environment")
                            .Order(-80)
                            .Field("grocella", &Environment::grocella);

Grocella* Environment::Store() {
    if (!grocella && scene()) grocella = scene()->FindObjectOfType<Grocella>();
    return grocella.get();
}

void Environment::SaveData(bool force) {
    ++saves;
    if (auto* store = Store()) store->SaveData(force);
}
