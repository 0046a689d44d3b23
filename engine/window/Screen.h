#pragma once

namespace engine {

// Size of the drawable area in pixels: the window's when there is one, else the headless default 1280x720.
class Screen {
public:
    static int width() { return size().width; }
    static int height() { return size().height; }
    static float dpi() { return size().dpi; }
    static void SetSize(int width, int height) {
        size().width = width > 0 ? width : 1;
        size().height = height > 0 ? height : 1;
    }
    static void SetDpi(float dpi) { size().dpi = dpi > 0 ? dpi : 96.0f; }

private:
    struct State {
        int width = 1280;
        int height = 720;
        float dpi = 96.0f;
    };
    static State& size() {
        static State state;
        return state;
    }
};

}  // namespace engine
