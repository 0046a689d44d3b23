/*
 * Registers the component and its productsToSpawn field by name; there is no behaviour here.
 */
#include "demo/GameDeveloperHelper.h"

#include "engine/core/ComponentType.h"

namespace {
const auto reg = engine::RegisterComponent<Managers::GameDeveloperHelper>("GameDeveloperHelper")
                     .Field("productsToSpawn", &Managers::GameDeveloperHelper::productsToSpawn);
}
