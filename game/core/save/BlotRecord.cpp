/*
 * Registers the blot record with the storage under its own name.
 */
#include "core/save/BlotRecord.h"

#include "engine/platform/storage/StorageTypes.h"

namespace {
const engine::RegisterStorageType<BlotRecord> reg("BlotRecord");
}
