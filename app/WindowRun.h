#pragma once
#include "AppOptions.h"

// Opens the 1280x720 resizable game window on the start scene and runs until it closes (or for the asked
// frames); returns the process exit code. Needs a display.
int RunWindowed(const AppOptions& options);

// Renders what the player sees after the asked frames (1 by default) into the screenshot file, offscreen,
// with or without a display; returns the process exit code.
int RunScreenshot(const AppOptions& options);
