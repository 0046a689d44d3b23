#pragma once
#include "AppOptions.h"

// Opens the 1280x720 resizable game window on the start scene and runs until it closes (or for the asked
// frames); returns the process exit code. Needs a display.
int RunWindowed(const AppOptions& options);

// Renders what the player sees into the screenshot file, offscreen, with or without a display, after the
// asked frames (1 by default) and, in a scene with the game flow, not before the game has started and its
// screens have settled; returns the process exit code.
int RunScreenshot(const AppOptions& options);
