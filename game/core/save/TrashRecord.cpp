/*
 * Registers TrashRecord under its own name during static initialisation.
 */
#include "core/save/TrashRecord.h"

#include "engine/platform/storage/StorageTypes.h"

namespace {
const engine::RegisterStorageType<TrashRecord> reg("TrashRecord");
}
