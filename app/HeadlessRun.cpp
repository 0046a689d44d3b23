#include "HeadlessRun.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/SceneFile.h"
#include "engine/web/WebRequest.h"

namespace {
volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) {
    stopRequested = 1;
}
}  // namespace

// Longest the end of a run waits for downloads still running.
constexpr int kMaxDownloadWaitSeconds = 60;

int RunHeadless(const AppOptions& options) {
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    if (!options.dataDir.empty()) engine::DataFolder::Set(options.dataDir);
    // No audio device is opened headless; sources keep their playing state on the null backend.
    engine::AudioMixer::Instance().UseNullBackend();
    engine::Loop loop;
    engine::Time::setTargetFrameRate(60);
    if (!engine::SceneFile::Load(loop.scene(), options.scene)) {
        std::fprintf(stderr, "grocella: the start scene %s could not be loaded\n", options.scene.c_str());
        return 1;
    }
    loop.quitRequested = [] { return stopRequested != 0; };
    const float frameTime = 1.0f / 60.0f;
    if (options.frames >= 0) {
        loop.Run(options.frames, frameTime);
    } else {
        while (!stopRequested) loop.Step(frameTime);
    }
    // Frames run faster than the wall clock, downloads do not: the run lets the ones it started end (each is
    // bounded by its own time-outs) so that their outcome is part of it.
    const auto waitUntil = std::chrono::steady_clock::now() + std::chrono::seconds(kMaxDownloadWaitSeconds);
    while (engine::Web::Pending() > 0 && !stopRequested && std::chrono::steady_clock::now() < waitUntil) {
        loop.Step(frameTime);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Leaving the game is a focus loss first, so exit saves run.
    loop.SetFocus(false);
    engine::Log::Info("Ran " + std::to_string(engine::Time::frameCount()) + " frames headless");
    return 0;
}
