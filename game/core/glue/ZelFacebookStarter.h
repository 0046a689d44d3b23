#pragma once
#include "engine/core/Component.h"

// Starts the social-network SDK once the consent step is over (with the kept social consent applied before
// and after its start) and reports an app activation at the start and on every resume.
class ZelFacebookStarter : public engine::Component {
public:
    // ConnectFB has run.
    bool connectDone = false;

    void ConnectFB();
    void OnApplicationPause(bool paused) override;
};
