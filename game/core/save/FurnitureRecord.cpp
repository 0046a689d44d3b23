/*
 * Registers FurnitureRecord with the storage during static initialisation, under this type name.
 */
#include "core/save/FurnitureRecord.h"

#include "engine/platform/storage/StorageJson.h"
#include "engine/platform/storage/StorageTypes.h"

namespace {
const engine::RegisterStorageType<FurnitureRecord> reg("FurnitureRecord");
}
