/*
 * Stores two counters, two flags and a time span, and names them in one list that SaveRecord uses
 * both to write and to read.
 */
#pragma once
#include "core/save/SaveRecord.h"
#include "core/values/GameTimeSpan.h"

// The save record of the store-dirt rules' state.
class StoreDirtControllerStateRecord : public SaveRecord<StoreDirtControllerStateRecord> {
public:
    // The stored fields, in order.
    template <class Self, class Field>
    static bool Fields(Self& self, Field&& field) {
        // Reading stops at the first field that fails, so this order decides which members have
        // already been replaced by then.
        return field("FloorDirtCounter", self.FloorDirtCounter) &&
               field("ReachedFullDirtyFloor", self.ReachedFullDirtyFloor) &&
               field("FloorFullyCleanedCounter", self.FloorFullyCleanedCounter) &&
               field("LastCleanTime", self.LastCleanTime) &&
               field("DirtyFloorMessageShowed", self.DirtyFloorMessageShowed);
    }

    int FloorDirtCounter = 0;
    bool ReachedFullDirtyFloor = false;
    int FloorFullyCleanedCounter = 0;
    GameTimeSpan LastCleanTime;
    bool DirtyFloorMessageShowed = false;
};
