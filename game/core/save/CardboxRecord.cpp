/*
 * Registers the cardbox record with the storage under its type name.
 */
#include "core/save/CardboxRecord.h"

#include "core/save/SaveJson.h"
#include "engine/platform/storage/StorageTypes.h"

namespace {
const engine::RegisterStorageType<CardboxRecord> reg("CardboxRecord");
}
