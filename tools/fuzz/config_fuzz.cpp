// libFuzzer target for the remote configuration reader and parser: any text is either refused with a reason
// or read into a document that writes out and reads back to the same document, and the parse never fails
// badly.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "services/config/ConfigurationJson.h"
#include "services/config/ConfigurationParser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    orvane::ConfigurationJson document;
    std::vector<std::string> wrongTypes;
    std::string error;
    if (!orvane::ConfigurationJson::Read(text, document, wrongTypes, error)) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const std::string written = document.ToJson().dump();
    orvane::ConfigurationJson again;
    std::vector<std::string> againWrong;
    if (!orvane::ConfigurationJson::Read(written, again, againWrong, error) ||
        again.ToJson().dump() != written || !againWrong.empty()) {
        std::fprintf(stderr, "the document changed on a round trip: %s\n", error.c_str());
        std::abort();
    }
    orvane::Configuration configuration;
    if (orvane::ConfigurationParser::Parse(document, configuration)) {
        if (!configuration.Metadata || configuration.Metadata->size() != document.meta.size() ||
            configuration.AdsNetworks.size() != document.networks.size())
            std::abort();  // a successful parse keeps every network and metadata entry
    }
    return 0;
}
