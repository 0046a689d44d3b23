#pragma once
#include <functional>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace engine {

class Loop;

// An SDL window with an OpenGL 3.3 core context. Without a display SDL's offscreen driver is used, so a
// hidden window still gives a context for offscreen rendering.
class Window {
public:
    struct Options {
        std::string title = "Grocella";
        int width = 1280;
        int height = 720;
        bool resizable = true;
        bool hidden = false;
        bool vsync = true;
    };

    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False (logged) when no window or context can be made.
    bool Open(const Options& options);
    void Close();
    bool isOpen() const { return window_ != nullptr; }
    void MakeCurrent();
    void SwapBuffers();

    // Drains the event queue: input goes to Input, focus and minimise to the loop's focus and pause, a close
    // reports focus lost and then asks to quit. Starts the input frame first.
    void PumpEvents(Loop& loop);
    bool quitRequested() const { return quit_; }
    int drawableWidth() const { return width_; }
    int drawableHeight() const { return height_; }
    // Every SDL event is offered here first (the UI toolkit listens for text and wheel events).
    std::function<void(const SDL_Event&)> eventHook;

    // True when the process may show a window on a display (X11 or Wayland is set up).
    static bool HasDisplay();

private:
    void HandleEvent(const SDL_Event& event, Loop& loop);
    void UpdateSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoStarted_ = false;
    bool quit_ = false;
    bool focused_ = true;
    bool minimised_ = false;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
