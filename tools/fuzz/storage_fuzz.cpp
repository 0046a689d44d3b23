// libFuzzer target for the storage loader: any input is either refused with an error or loads into a database
// that writes out and reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/storage/Database.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Database db;
    if (!db.LoadFromText(text)) {
        if (db.lastError().empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const std::string written = db.ToText();
    engine::Database again;
    if (!again.LoadFromText(written) || again.ToText() != written) {
        std::fprintf(stderr, "round trip changed the database: %s\n", again.lastError().c_str());
        std::abort();
    }
    return 0;
}
