/*
 * Opens a WebGL 2 context on the page's canvas, makes it current and remembers the drawing
 * buffer's size as last polled. Callers learn of a resize only by polling, while the canvas's box
 * in the viewport is read afresh from the page at each call.
 */
#include "engine/platform/web/WebCanvas.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

// left, top, width, height of the canvas's box in the viewport.
// The bodies of EM_JS are JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(void, stackshot_canvas_rect, (double* out), {
    const r = document.getElementById('canvas').getBoundingClientRect();
    HEAPF64.set([r.left, r.top, r.width, r.height], out >> 3);
});
// clang-format on

namespace engine::platform::web {
namespace {
constexpr const char* kCanvas = "#canvas";
}

WebCanvas::WebCanvas(bool antialias) {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 2;
    attrs.minorVersion = 0;
    attrs.alpha = false;
    attrs.depth = true;
    attrs.stencil = false;
    attrs.antialias = antialias;
    attrs.premultipliedAlpha = false;
    attrs.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ctx = emscripten_webgl_create_context(kCanvas, &attrs);
    // Failure comes back as zero or a negative code. The destructor does not run after this throw,
    // and there is no context to destroy.
    if (ctx <= 0) throw WebGlUnavailable("this browser gives no WebGL 2 context");
    context_ = static_cast<int>(ctx);
    emscripten_webgl_make_context_current(ctx);
    // Gives width() and height() their values before the caller's first poll.
    PollSize();
}

WebCanvas::~WebCanvas() {
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

bool WebCanvas::PollSize() {
    int w = 0, h = 0;
    emscripten_get_canvas_element_size(kCanvas, &w, &h);
    if (w == width_ && h == height_) return false;
    width_ = w;
    height_ = h;
    return true;
}

WebCanvas::CssRect WebCanvas::cssRect() const {
    CssRect r{};
    // The script writes four doubles starting at `left`, so the order and type of CssRect's fields
    // must match its array.
    stackshot_canvas_rect(&r.left);
    return r;
}

}  // namespace engine::platform::web
