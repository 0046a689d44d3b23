#include "core/save/ActiveStoreServiceRecord.h"

#include "core/save/SaveJson.h"
#include "engine/platform/storage/StorageTypes.h"

using engine::storage::ReadField;
using engine::storage::WriteField;

namespace {
const engine::RegisterStorageType<ActiveStoreServiceRecord> reg("ActiveStoreServiceRecord");
}

void ActiveStoreServiceRecord::Write(nlohmann::json& body) const {
    body = nlohmann::json::object();
    WriteField(body, "ServiceID", ServiceID);
    WriteField(body, "Start", Start);
    WriteField(body, "End", End);
}

bool ActiveStoreServiceRecord::Read(const nlohmann::json& body, std::string& error) {
    return engine::storage::ExpectObject(body, error) && ReadField(body, "ServiceID", ServiceID, error) &&
           ReadField(body, "Start", Start, error) && ReadField(body, "End", End, error);
}
