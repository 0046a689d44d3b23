/*
 * Queues hand-made SDL events, lets Window::PumpEvents drain them, and checks what arrives at a
 * component in the scene, at Input and at the quit flag. It needs a window that can open and is
 * skipped otherwise.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/window/Window.h"

using namespace engine;

namespace {

// Both callbacks write to one list, so the order between focus and pause calls is checked too.
class FocusRecorder : public Component {
public:
    std::vector<std::string> calls;
    void OnApplicationFocus(bool focused) override { calls.push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
};

// SDL copies the event into its queue, so a local is enough.
void PushWindowEvent(Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    SDL_PushEvent(&event);
}

}  // namespace

TEST(WindowEvents, FocusMinimiseAndCloseReachTheLoop) {
    // Kept for the whole run: destroying a GL context leaks inside the software driver.
    static auto* window = new Window();
    if (!window->isOpen()) {
        LogCapture quiet;
        Window::Options options;
        options.hidden = true;
        options.width = 64;
        options.height = 64;
        // The skip returns from the test, so nothing below runs without an open window.
        if (!window->Open(options)) GTEST_SKIP() << "no window system here";
    }
    Loop loop;
    auto* recorder = loop.scene().CreateGameObject("GameFlow")->AddComponent<FocusRecorder>();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);  // repeated: reported once
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_e;
    SDL_PushEvent(&key);
    window->PumpEvents(loop);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));
    EXPECT_FALSE(window->quitRequested());
    // Closing: the focus loss comes before the quit request.
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    window->PumpEvents(loop);
    EXPECT_TRUE(window->quitRequested());
    // The two losses give one "blur", then minimising, restoring and regaining focus give one call
    // each. The last "blur" comes from the close event alone, as no second focus loss was pushed.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"blur", "pause", "resume", "focus", "blur"}));
    // No fixture cleans up here, and E is still down.
    Input::Reset();
}
