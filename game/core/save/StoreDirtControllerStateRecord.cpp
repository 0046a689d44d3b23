/*
 * Registers StoreDirtControllerStateRecord under its name during static initialisation.
 */
#include "core/save/StoreDirtControllerStateRecord.h"

#include "core/save/SaveJson.h"
#include "engine/platform/storage/StorageTypes.h"

namespace {
const engine::RegisterStorageType<StoreDirtControllerStateRecord> reg("StoreDirtControllerStateRecord");
}
