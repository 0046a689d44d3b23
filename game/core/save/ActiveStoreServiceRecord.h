#pragma once
#include <string>

#include "core/values/GameTimeSpan.h"
#include "engine/platform/storage/StorageValue.h"

// The save record of one running time-based store service.
class ActiveStoreServiceRecord : public engine::StorageValue {
public:
    ActiveStoreServiceRecord() = default;
    ActiveStoreServiceRecord(std::string serviceId, GameTimeSpan start, GameTimeSpan end)
        : ServiceID(std::move(serviceId)), Start(start), End(end) {}

    void Write(nlohmann::json& body) const override;
    bool Read(const nlohmann::json& body, std::string& error) override;

    std::string ServiceID;  // the service's id
    GameTimeSpan Start;     // game instant the service started
    GameTimeSpan End;       // game instant it runs out
};
