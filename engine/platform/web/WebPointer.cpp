/*
 * Merges the browser's touch and mouse events into one stream of presses, moves and releases for
 * Input. The static handlers get the object back through the callback data, and `finger_` and
 * `mouseDown_` record which device holds the pointer. A touch takes the pointer from the mouse,
 * and the mouse is ignored while a finger holds it. Positions pass through ToScreen before Input
 * sees them.
 */
#include "engine/platform/web/WebPointer.h"

#include <emscripten/html5.h>

#include "engine/input/GameViewport.h"
#include "engine/input/Input.h"
#include "engine/platform/PointerMapping.h"
#include "engine/platform/web/WebCanvas.h"

namespace engine::platform::web {
namespace {
constexpr const char* kCanvas = "#canvas";
constexpr int kLeftButton = 0;
}  // namespace

// The browser keeps `this` as callback data, so the object must stay at one address while
// registered; `input` and `canvas` must outlive it.
WebPointer::WebPointer(Input& input, const WebCanvas& canvas) : input_(input), canvas_(canvas) {
    emscripten_set_touchstart_callback(kCanvas, this, true, &WebPointer::OnTouch);
    emscripten_set_touchmove_callback(kCanvas, this, true, &WebPointer::OnTouch);
    emscripten_set_touchend_callback(kCanvas, this, true, &WebPointer::OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, true, &WebPointer::OnTouch);
    emscripten_set_mousedown_callback(kCanvas, this, true, &WebPointer::OnMouse);
    // Moves and the release anywhere on the page, so a drag that leaves the
    // canvas still ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &WebPointer::OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &WebPointer::OnMouse);
}

// A null callback removes the handler, so no later event reaches a destroyed object. Targets and
// event types mirror the constructor's.
WebPointer::~WebPointer() {
    emscripten_set_touchstart_callback(kCanvas, nullptr, true, nullptr);
    emscripten_set_touchmove_callback(kCanvas, nullptr, true, nullptr);
    emscripten_set_touchend_callback(kCanvas, nullptr, true, nullptr);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, true, nullptr);
    emscripten_set_mousedown_callback(kCanvas, nullptr, true, nullptr);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
}

Vector2 WebPointer::ToScreen(double clientX, double clientY) const {
    // Read for each position, as scrolling or layout can move the box; the buffer's size is the
    // one from the last PollSize. With the box's left at 100, a clientX of 300 becomes 200 within
    // the canvas.
    const WebCanvas::CssRect r = canvas_.cssRect();
    const Vector2 buffer{static_cast<float>(canvas_.width()), static_cast<float>(canvas_.height())};
    const Vector2 at{static_cast<float>(clientX - r.left), static_cast<float>(clientY - r.top)};
    // The game's screen may be only the middle of a wide canvas, as in the window.
    return FitGameViewport(canvas_.width(), canvas_.height())
        .FromSurface(WindowToScreenPixels(at, {static_cast<float>(r.width), static_cast<float>(r.height)}, buffer));
}

int WebPointer::OnTouch(int type, const EmscriptenTouchEvent* e, void* data) {
    auto& self = *static_cast<WebPointer*>(data);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list also holds fingers that are merely resting; only those this event is about
        // count.
        if (!t.isChanged) continue;
        const Vector2 at = self.ToScreen(static_cast<double>(t.clientX), static_cast<double>(t.clientY));
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            if (self.finger_ >= 0) continue;
            if (self.mouseDown_) {  // a touch takes over from the mouse
                self.mouseDown_ = false;
                // Releases the mouse's press first, so Input never gets two presses in a row.
                self.input_.PointerUp();
            }
            self.finger_ = t.identifier;
            self.input_.PointerDown(at);
        } else if (t.identifier == self.finger_) {
            // Whatever is not a move here is an end or a cancel, and both release. A second finger
            // already down does not inherit the pointer: its moves match no identifier, and only a
            // new touchstart claims it.
            if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                self.input_.PointerMove(at);
            } else {
                self.input_.PointerUp();
                self.finger_ = -1;
            }
        }
    }
    return true;  // no scrolling, zooming or emulated mouse events
}

int WebPointer::OnMouse(int type, const EmscriptenMouseEvent* e, void* data) {
    auto& self = *static_cast<WebPointer*>(data);
    // False leaves the event to the browser's default handling.
    if (self.finger_ >= 0) return false;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        if (e->button != kLeftButton || self.mouseDown_) return false;
        self.mouseDown_ = true;
        self.input_.PointerDown(self.ToScreen(static_cast<double>(e->clientX), static_cast<double>(e->clientY)));
        return true;
    }
    // Moves and releases come from the whole window, so those without a press begun on the canvas
    // are dropped here.
    if (!self.mouseDown_) return false;
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        self.input_.PointerMove(self.ToScreen(static_cast<double>(e->clientX), static_cast<double>(e->clientY)));
    } else if (e->button == kLeftButton) {
        // Another button's release during a drag does not get here, so the drag goes on.
        self.mouseDown_ = false;
        self.input_.PointerUp();
    }
    return true;
}

}  // namespace engine::platform::web
