/*
 * Registers the service record with the storage under its type name.
 */
#include "core/save/ActiveStoreServiceRecord.h"

#include "core/save/SaveJson.h"
#include "engine/platform/storage/StorageTypes.h"

namespace {
const engine::RegisterStorageType<ActiveStoreServiceRecord> reg("ActiveStoreServiceRecord");
}
