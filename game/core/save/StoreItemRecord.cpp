/*
 * Registers StoreItemRecord under its name during static initialisation.
 */
#include "core/save/StoreItemRecord.h"

#include "engine/platform/storage/StorageJson.h"
#include "engine/platform/storage/StorageTypes.h"

namespace {
const engine::RegisterStorageType<StoreItemRecord> reg("StoreItemRecord");
}
