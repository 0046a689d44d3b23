/*
 * Registers SettingsRecord under its name during static initialisation.
 */
#include "core/save/SettingsRecord.h"

#include "engine/platform/storage/StorageJson.h"
#include "engine/platform/storage/StorageTypes.h"

namespace {
const engine::RegisterStorageType<SettingsRecord> reg("SettingsRecord");
}
