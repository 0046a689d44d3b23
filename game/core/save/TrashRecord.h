#pragma once
#include "core/save/PoseRecord.h"

// The save record of one trash item; its own type name keeps it apart in the save file.
class TrashRecord : public PoseRecord {
public:
    using PoseRecord::PoseRecord;
};
