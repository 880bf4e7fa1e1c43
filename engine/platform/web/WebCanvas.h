#pragma once
// The page's canvas ("#canvas") with a WebGL 2 context current on it, which is
// what the OpenGL ES 3.0 renderer draws through. The page sizes the canvas's
// drawing buffer (CSS size times device pixel ratio times its render scale);
// this reads that size and says when it changed. Browser build only.
#include <stdexcept>

namespace engine::platform::web {

class WebGlUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class WebCanvas {
public:
    // Throws WebGlUnavailable when the browser gives no WebGL 2 context.
    explicit WebCanvas(bool antialias);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // Reads the drawing buffer's size; true when it differs from the last read.
    bool PollSize();
    int width() const { return width_; }
    int height() const { return height_; }
    // Where the canvas is in the page's viewport, in CSS pixels (pointer
    // positions come in these).
    struct CssRect {
        double left, top, width, height;
    };
    CssRect cssRect() const;

private:
    int context_ = 0;  // EMSCRIPTEN_WEBGL_CONTEXT_HANDLE
    int width_ = 0, height_ = 0;
};

}  // namespace engine::platform::web
