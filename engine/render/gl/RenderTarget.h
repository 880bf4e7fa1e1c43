#pragma once
// An offscreen framebuffer (colour and depth) of a fixed size, for frames that
// are read back rather than shown: their size and contents do not depend on
// the window or on a window manager.
#include <cstdint>
#include <vector>

#include "engine/render/gl/Gl.h"

namespace engine::gl {

class RenderTarget {
public:
    // Throws RendererError when the driver cannot make it.
    RenderTarget(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    void Bind() const;
    static void BindWindow();
    // RGBA rows from the bottom up.
    void ReadPixels(std::vector<uint8_t>& rgba) const;
    // Copies the frame over the whole window of `width` x `height` pixels,
    // stretched with linear filtering (a frame drawn at a lower render scale),
    // and leaves the window bound.
    void BlitToWindow(int width, int height) const;

    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_, height_;
    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
};

}  // namespace engine::gl
