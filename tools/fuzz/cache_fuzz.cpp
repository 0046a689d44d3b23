// libFuzzer target for the content cache reader: any bytes are either refused (foreign, or damaged with a
// reason) or read into assets that write back to exactly the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "services/content/ContentCacheFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const orvane::ContentCacheFile::Outcome outcome = orvane::ContentCacheFile::Read(bytes);
    switch (outcome.status) {
        case orvane::ContentCacheFile::Status::Foreign:
            if (!outcome.assets.empty()) std::abort();
            break;
        case orvane::ContentCacheFile::Status::Damaged:
            if (outcome.message.empty() || !outcome.assets.empty())
                std::abort();  // a refusal always says why
            break;
        case orvane::ContentCacheFile::Status::Read:
            if (orvane::ContentCacheFile::Write(outcome.assets) != bytes) {
                std::fprintf(stderr, "the cache changed on a round trip\n");
                std::abort();
            }
            break;
    }
    return 0;
}
