#pragma once
#include <string>

#include "core/save/SaveRecord.h"
#include "core/values/GameTimeSpan.h"

// The save record of one running time-based store service.
class ActiveStoreServiceRecord : public SaveRecord<ActiveStoreServiceRecord> {
public:
    ActiveStoreServiceRecord() = default;
    ActiveStoreServiceRecord(std::string serviceId, GameTimeSpan start, GameTimeSpan end)
        : ServiceID(std::move(serviceId)), Start(start), End(end) {}

    // The stored fields, in order.
    template <class Self, class Field>
    static bool Fields(Self& self, Field&& field) {
        return field("ServiceID", self.ServiceID) && field("Start", self.Start) && field("End", self.End);
    }

    std::string ServiceID;  // the service's id
    GameTimeSpan Start;     // game instant the service started
    GameTimeSpan End;       // game instant it runs out
};
