#pragma once
// The desktop window: GLFW with an OpenGL ES 3.0 context created through EGL
// (what Mesa offers everywhere, Xvfb included), current on the calling thread
// while the window lives. One window per process.
//
// The mouse's left button is the primary pointer: presses, drags and releases
// go to the Input given to SetInput, in screen pixels. Escape closes the window.
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/math/Vector.h"

struct GLFWwindow;

namespace engine {
class Input;
}

namespace engine::platform {

class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowSettings {
    int width = 720, height = 1280;  // window units; portrait by default
    std::string title = "Stackshot";
    bool visible = true;
    bool resizable = true;
    bool vsync = true;
    int samples = 4;  // multisampling of the framebuffer (0: none)
};

class Window {
public:
    // Throws WindowError with GLFW's reason (no display, no OpenGL ES 3.0).
    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool ShouldClose() const;
    void Close();
    void PollEvents();
    void SwapBuffers();

    int framebufferWidth() const { return fbWidth_; }
    int framebufferHeight() const { return fbHeight_; }
    // The surface the game is drawn on, in pixels: the framebuffer times the render
    // scale (0 < scale <= 1); pointer positions are mapped to the game's part of it.
    void SetRenderScale(float scale) { renderScale_ = scale; }
    int surfaceWidth() const { return Scaled(fbWidth_); }
    int surfaceHeight() const { return Scaled(fbHeight_); }

    void SetInput(Input* input) { input_ = input; }
    // Runs with the new framebuffer size whenever it changes.
    void SetResizeListener(std::function<void(int, int)> fn) { onResize_ = std::move(fn); }

    // Seconds since the window opened, from a monotonic clock.
    double Time() const;

private:
    static Window& Of(GLFWwindow* w);
    Vector2 CursorToScreen(double x, double y) const;
    void OnMouseButton(int button, int action);
    void OnCursor(double x, double y);
    void OnFramebufferSize(int width, int height);
    int Scaled(int pixels) const;

    GLFWwindow* window_ = nullptr;
    Input* input_ = nullptr;
    bool pointerDown_ = false;
    int fbWidth_ = 0, fbHeight_ = 0;
    float renderScale_ = 1;
    std::function<void(int, int)> onResize_;
};

}  // namespace engine::platform
