#include "world/orders/CartEntry.h"

#include "core/save/SaveJson.h"
#include "engine/platform/storage/StorageTypes.h"

// The stored form of an order line. Its link to the catalogue is in CartEntryProduct.cpp, so that the storage
// and its fuzz target need no catalogue.

namespace {
const engine::RegisterStorageType<CartEntry> reg("CartEntry");
}
