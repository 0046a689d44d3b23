#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// An OpenGL framebuffer object with a colour and a depth-stencil buffer; needs a current context.
class Framebuffer {
public:
    Framebuffer() = default;
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    // Makes (or remakes) the buffers at this size; samples > 1 makes a multisampled target.
    bool Resize(int width, int height, int samples = 0);
    void Bind() const;
    int width() const { return width_; }
    int height() const { return height_; }
    unsigned id() const { return fbo_; }
    // Copies the colour into another framebuffer (0 is the window), scaling to its size.
    void BlitTo(unsigned target, int targetWidth, int targetHeight) const;
    // RGBA8 pixels, top row first (the order image files use).
    std::vector<uint8_t> ReadPixels() const;

private:
    void Release();
    unsigned fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0, samples_ = 0;
};

}  // namespace engine
