#pragma once
#include "AppOptions.h"

// Runs the game without a window or audio device: loads the start scene, runs the asked frames with a fixed
// frame time, and returns the process exit code.
int RunHeadless(const AppOptions& options);
