#pragma once
#include "core/save/DataSaver.h"
#include "engine/core/Ref.h"

// Holds the save's writes for its lifetime and sends what was asked as one write at its end, so that changes
// that belong together (a payment and the orders it bought) reach the file together or not at all.
class SaveWriteBatch {
public:
    explicit SaveWriteBatch(DataSaver* saver) : saver_(saver) {
        if (saver) saver->HoldWrites();
    }
    ~SaveWriteBatch() {
        if (DataSaver* saver = saver_.get()) saver->ReleaseWrites();
    }
    SaveWriteBatch(const SaveWriteBatch&) = delete;
    SaveWriteBatch& operator=(const SaveWriteBatch&) = delete;

private:
    engine::Ref<DataSaver> saver_;
};
