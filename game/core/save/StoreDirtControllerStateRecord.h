#pragma once
#include "core/values/GameTimeSpan.h"
#include "engine/platform/storage/StorageValue.h"

// The save record of the store-dirt rules' state.
class StoreDirtControllerStateRecord : public engine::StorageValue {
public:
    void Write(nlohmann::json& body) const override;
    bool Read(const nlohmann::json& body, std::string& error) override;

    int FloorDirtCounter = 0;
    bool ReachedFullDirtyFloor = false;
    int FloorFullyCleanedCounter = 0;
    GameTimeSpan LastCleanTime;
    bool DirtyFloorMessageShowed = false;
};
