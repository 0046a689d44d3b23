#pragma once
#include "core/save/PoseRecord.h"

// The save record of one floor blot; its own type name keeps it apart in the save file.
class BlotRecord : public PoseRecord {
public:
    using PoseRecord::PoseRecord;
};
