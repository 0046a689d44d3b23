#pragma once
#include "services/OrvaneSettings.h"

// The test binary's configuration host: a server on 127.0.0.1 that serves a plain configuration to every test
// that starts the game, so that no test depends on the network or sees the library's offline failure; and test
// ids for the two ad networks, as a deployment's settings file would give.
class ServicesEnvironment {
public:
    // The settings pointing at that server; tests that change the settings put these back when done.
    static const orvane::DeploymentSettings& Deployment();
};
