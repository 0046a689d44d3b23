/*
 * Owns the SDL video subsystem, the window and its GL context, and turns SDL events into calls on
 * Input, Screen and Loop. Open builds the three in that order; Close takes them down in reverse
 * and copes with missing parts, so the failure paths and the destructor share it. PumpEvents is
 * the per-frame entry and passes each event through eventHook to HandleEvent. width_ and height_
 * hold the drawable size in pixels, and pointer and touch positions are converted with them.
 */
#include "engine/window/Window.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/window/Screen.h"

namespace engine {

// A variable that is set but empty counts as no display.
bool Window::HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

Window::~Window() {
    Close();
}

bool Window::Open(const Options& options) {
    Close();
    // SDL picks its driver while the subsystem starts, so the hint must come first. A driver named
    // in the environment is left to win.
    if (!HasDisplay() && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Video could not start: ") + SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    // SDL reads these attributes when it creates the window and context, so setting them later
    // would have no effect on this window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!window_) {
        // The SDL error is logged before Close, whose own SDL calls could replace it.
        Log::Error(std::string("Window could not be made: ") + SDL_GetError());
        Close();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        Log::Error(std::string("OpenGL context could not be made: ") + SDL_GetError());
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // The swap interval applies to the current context, hence the call after SDL_GL_MakeCurrent.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    quit_ = false;
    // With high DPI allowed, the drawable can have more pixels than the requested width and
    // height, so the real size is read back.
    UpdateSize();
    // A hidden window leaves Screen's size as it was.
    if (!options.hidden) Screen::SetSize(width_, height_);
    return true;
}

void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    // SDL counts subsystem starts, so the flag pairs one quit with one successful start; a
    // repeated Close does nothing.
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

void Window::MakeCurrent() {
    if (window_ && context_) SDL_GL_MakeCurrent(window_, context_);
}

void Window::SwapBuffers() {
    if (window_) SDL_GL_SwapWindow(window_);
}

void Window::UpdateSize() {
    if (!window_) return;
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
}

void Window::PumpEvents(Loop& loop) {
    // Runs even without a window, so the input frame still advances when headless.
    Input::BeginFrame();
    if (!window_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (eventHook) eventHook(event);
        HandleEvent(event, loop);
    }
}

// focused_ and minimised_ remember what the loop was last told, so repeated events do not report
// the same change twice.
void Window::HandleEvent(const SDL_Event& event, Loop& loop) {
    // Converts window units to drawable pixels and flips y. For a 1280x720 window with a 2560x1440
    // drawable the scale is 2, so (100, 50) becomes (200, 1340). The scale comes from the widths
    // and serves both axes; a zero width falls back to 1.
    auto pointer = [this](int x, int y) {
        // SDL counts from the top; the engine's screen points count from the bottom.
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        float scale = w > 0 ? static_cast<float>(width_) / static_cast<float>(w) : 1.0f;
        return glm::vec2(x * scale, height_ - y * scale);
    };
    switch (event.type) {
        case SDL_QUIT:
            if (focused_) loop.SetFocus(false);
            focused_ = false;
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    // Closing the last window can bring SDL_QUIT as well; the focused_ check keeps
                    // the loop from hearing of the lost focus twice.
                    if (focused_) loop.SetFocus(false);
                    focused_ = false;
                    quit_ = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (!focused_) loop.SetFocus(true);
                    focused_ = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (focused_) loop.SetFocus(false);
                    focused_ = false;
                    // Key releases that happen while another window has the focus do not arrive
                    // here, so held input would otherwise stay down.
                    Input::ReleaseAll();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    if (!minimised_) loop.SetPause(true);
                    minimised_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    if (minimised_) loop.SetPause(false);
                    minimised_ = false;
                    // The window may come back at another size, so the drawable is measured again.
                    UpdateSize();
                    Screen::SetSize(width_, height_);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                // One resize by the user can send both events; handling it twice just sets the
                // same size again.
                case SDL_WINDOWEVENT_RESIZED:
                    UpdateSize();
                    Screen::SetSize(width_, height_);
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            // Auto-repeat is skipped, so a held key counts as one press.
            if (!event.key.repeat) Input::SetKey(KeyFromSdl(event.key.keysym.sym), true);
            break;
        case SDL_KEYUP:
            Input::SetKey(KeyFromSdl(event.key.keysym.sym), false);
            break;
        case SDL_MOUSEMOTION:
            // SDL also reports touches as mouse events. Those are ignored because the finger cases
            // below already deliver them.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Input::SetMousePosition(pointer(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            // The position goes in before the button, so a click is seen where it happened even
            // without a motion event before it.
            Input::SetMousePosition(pointer(event.button.x, event.button.y));
            // SDL numbers buttons 1 left, 2 middle, 3 right; the engine 0 left, 1 right, 2 middle.
            {
                int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                             : event.button.button == SDL_BUTTON_RIGHT  ? 1
                             : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                        : -1;
                // Other buttons map to -1 and are dropped, though their position has been taken.
                if (button >= 0) Input::SetMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_MOUSEWHEEL:
            Input::AddScroll({event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions run from 0 to 1 from the top left. In a 2560x1440 drawable, (0.25,
            // 0.25) becomes (640, 1080).
            glm::vec2 position{event.tfinger.x * width_, (1.0f - event.tfinger.y) * height_};
            int64_t id = static_cast<int64_t>(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN)
                Input::TouchDown(id, position);
            else if (event.type == SDL_FINGERMOTION)
                Input::TouchMove(id, position);
            else
                Input::TouchUp(id, position);
            break;
        }
        default:
            break;
    }
}

}  // namespace engine
