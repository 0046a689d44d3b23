/*
 * Renders off screen into renderbuffers, then copies the result to another framebuffer or to
 * memory. Resize has to succeed first: until then the id is 0 and Bind selects the default
 * framebuffer. ReadPixels goes through BlitTo and a temporary single-sample buffer when this one
 * is multisampled. The methods change the current framebuffer binding and do not restore the
 * earlier one.
 */
#include "engine/render/gl/Framebuffer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {

Framebuffer::~Framebuffer() {
    Release();
}

// Zeroing the names lets Release run twice, as when a failed Resize is followed by the destructor.
void Framebuffer::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = color_ = depth_ = 0;
}

bool Framebuffer::Resize(int width, int height, int samples) {
    width = std::clamp(width, 1, 8192);
    height = std::clamp(height, 1, 8192);
    // The clamped size is compared, so asking for 9000 again matches the stored 8192 and keeps the
    // buffers.
    if (fbo_ && width == width_ && height == height_ && samples == samples_) return true;
    Release();
    width_ = width;
    height_ = height;
    samples_ = samples;
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    if (samples > 1)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    if (samples > 1)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // The default framebuffer is bound again on success and failure alike, so Bind must be called
    // before drawing here.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("Framebuffer incomplete (status " + std::to_string(status) + ")");
        Release();
        return false;
    }
    return true;
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

void Framebuffer::BlitTo(unsigned target, int targetWidth, int targetHeight) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    bool sameSize = targetWidth == width_ && targetHeight == height_;
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, targetWidth, targetHeight, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

std::vector<uint8_t> Framebuffer::ReadPixels() const {
    std::vector<uint8_t> pixels(static_cast<size_t>(width_) * height_ * 4);
    // With no framebuffer the result is all zero bytes, or empty while the size is still 0.
    if (!fbo_) return pixels;
    Framebuffer resolved;
    const Framebuffer* source = this;
    if (samples_ > 1) {
        // Multisampled buffers are resolved into a plain one before reading.
        resolved.Resize(width_, height_, 0);
        BlitTo(resolved.id(), width_, height_);
        source = &resolved;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, source->fbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // OpenGL returns the bottom row first, so rows are swapped in pairs. With height 5, y takes 0
    // and 1, swapping rows 0 and 4, then 1 and 3; row 2 stays.
    size_t row = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> swap(row);
    for (int y = 0; y < height_ / 2; ++y) {
        uint8_t* a = pixels.data() + y * row;
        uint8_t* b = pixels.data() + (height_ - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    return pixels;
}

}  // namespace engine
