#pragma once
// The finger on the page: the first touch on the canvas, or the mouse's left
// button where there is no touch, fed to Input as the primary pointer. Positions
// arrive in CSS pixels of the viewport and go on in screen pixels of its drawing
// buffer (origin bottom-left, y up). Further fingers are left out: the game is
// played with one. Browser build only.
#include "engine/math/Vector.h"

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;

namespace engine {
class Input;
}

namespace engine::platform::web {

class WebCanvas;

class WebPointer {
public:
    WebPointer(Input& input, const WebCanvas& canvas);
    ~WebPointer();
    WebPointer(const WebPointer&) = delete;
    WebPointer& operator=(const WebPointer&) = delete;

private:
    static int OnTouch(int type, const EmscriptenTouchEvent* e, void* self);
    static int OnMouse(int type, const EmscriptenMouseEvent* e, void* self);
    Vector2 ToScreen(double clientX, double clientY) const;  // viewport CSS pixels

    Input& input_;
    const WebCanvas& canvas_;
    long finger_ = -1;  // the browser's identifier of the touch that is the pointer
    bool mouseDown_ = false;
};

}  // namespace engine::platform::web
