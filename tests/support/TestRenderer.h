#pragma once
#include "engine/core/Log.h"
#include "engine/render/gl/OffscreenRenderer.h"

// The run's one offscreen renderer, made on first use and kept to the end: closing a GL context unloads the
// driver before the leak check. Not available() where no OpenGL 3.3 context can be had.
inline engine::OffscreenRenderer& TestRenderer() {
    static auto* renderer = [] {
        auto* made = new engine::OffscreenRenderer();
        engine::LogCapture quiet;
        made->Init();
        return made;
    }();
    return *renderer;
}
