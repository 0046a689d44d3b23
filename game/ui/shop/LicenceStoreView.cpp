/*
 * Registers the licence grid, which takes its behaviour from StoreView.
 */
#include "ui/shop/LicenceStoreView.h"

#include "engine/core/ComponentType.h"

namespace {
const auto reg = engine::RegisterComponent<LicenceStoreView>("LicenceStoreView").Base<StoreView>();
}
