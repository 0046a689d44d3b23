#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "services/behaviours/DownloadedData.h"

namespace orvane {

// The library's persistent download behaviour: GETs an address and hands every result to every subscriber.
// Requests use the deployment's time-outs and body cap, so a stalled or oversized answer ends as a failure.
class OrvaneDataDownloader : public engine::Component {
public:
    engine::Event<const DownloadedData&> OnDataDownloadCompleted;

    // Starts GetData as a routine on this object.
    void Download(std::string dataId, std::string url);
    engine::Routine GetData(std::string dataId, std::string url);
};

}  // namespace orvane
