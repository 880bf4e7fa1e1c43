/*
 * Opens the window, keeps its framebuffer size and turns GLFW callbacks into calls on the Window
 * object. PollEvents is where queued events reach the static lambdas, which find the object
 * through the window's user pointer and forward to the On... methods. Those pass pointer positions
 * to the Input through CursorToScreen, and new sizes to the resize listener. Input and listener
 * are both optional.
 */
#include "engine/platform/Window.h"

#define GLFW_INCLUDE_NONE
#include <GLES3/gl3.h>
#include <GLFW/glfw3.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/input/Input.h"
#include "engine/input/GameViewport.h"
#include "engine/platform/PointerMapping.h"

namespace engine::platform {
namespace {

// `what`, with the library's own words for its latest error when it has any.
std::string Failure(const std::string& what) {
    const char* description = nullptr;
    if (glfwGetError(&description) == GLFW_NO_ERROR) return what;
    return what + ": " + (description ? description : "unknown error");
}

// Mesa's CPU rasterisers: multisampling there costs several times the pixels.
bool SoftwareRenderer() {
    // Needs a current context; without one glGetString gives null and the answer is false.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") || std::strstr(name, "swrast"));
}

}  // namespace

Window::Window(const WindowSettings& s) {
    glfwGetError(nullptr);  // forgets an error from before this window
    if (!glfwInit()) throw WindowError(Failure("cannot open a window (is there a display?)"));
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    glfwWindowHint(GLFW_RESIZABLE, s.resizable ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_VISIBLE, s.visible ? GLFW_TRUE : GLFW_FALSE);
    // Sets only the sample count; the other hints persist between calls, so every attempt asks for
    // the same kind of context. The new context is made current at once for the renderer check and
    // the swap interval.
    auto create = [&](int samples) {
        glfwWindowHint(GLFW_SAMPLES, samples);
        window_ = glfwCreateWindow(s.width, s.height, s.title.c_str(), nullptr, nullptr);
        if (window_) glfwMakeContextCurrent(window_);
    };
    // Without multisampling first: a software renderer would only be slowed down by
    // it, and making its multisampled window first costs it more start-up than the
    // rest of the window. Where the renderer is a GPU's, the window is made again
    // with multisampling (and kept without where no such configuration exists).
    create(0);
    if (window_ && s.samples > 0 && !SoftwareRenderer()) {
        glfwDestroyWindow(window_);
        create(s.samples);
        if (!window_) create(0);
    }
    if (!window_) {
        // Read before glfwTerminate, after which GLFW's error for the failed creation is no longer
        // available.
        const std::string reason = Failure("cannot create an OpenGL ES 3.0 window");
        glfwTerminate();
        throw WindowError(reason);
    }
    glfwSwapInterval(s.vsync ? 1 : 0);
    // Set on the window that was finally kept, and before any callback is installed, because Of
    // dereferences this pointer unchecked.
    glfwSetWindowUserPointer(window_, this);
    // The size callback reports only later changes, so the starting size is fetched here.
    glfwGetFramebufferSize(window_, &fbWidth_, &fbHeight_);

    glfwSetMouseButtonCallback(window_,
                               [](GLFWwindow* w, int button, int action, int) { Of(w).OnMouseButton(button, action); });
    glfwSetCursorPosCallback(window_, [](GLFWwindow* w, double x, double y) { Of(w).OnCursor(x, y); });
    glfwSetFramebufferSizeCallback(window_,
                                   [](GLFWwindow* w, int width, int height) { Of(w).OnFramebufferSize(width, height); });
    // Escape only raises the close flag; the window lives on until its owner sees ShouldClose and
    // destroys it.
    glfwSetKeyCallback(window_, [](GLFWwindow* w, int key, int, int action, int) {
        if (key == GLFW_KEY_ESCAPE && action == GLFW_PRESS) glfwSetWindowShouldClose(w, GLFW_TRUE);
    });
}

Window::~Window() {
    glfwDestroyWindow(window_);
    glfwTerminate();
}

Window& Window::Of(GLFWwindow* w) { return *static_cast<Window*>(glfwGetWindowUserPointer(w)); }

bool Window::ShouldClose() const { return glfwWindowShouldClose(window_); }
void Window::Close() { glfwSetWindowShouldClose(window_, GLFW_TRUE); }
void Window::PollEvents() { glfwPollEvents(); }
void Window::SwapBuffers() { glfwSwapBuffers(window_); }
double Window::Time() const { return glfwGetTime(); }

// Works in two steps: window units to surface pixels with y up, then surface pixels to the game's
// viewport within that surface. The window size is queried on each call, so a resize needs no
// bookkeeping here.
Vector2 Window::CursorToScreen(double x, double y) const {
    int w = 0, h = 0;
    glfwGetWindowSize(window_, &w, &h);
    const Vector2 surface =
        WindowToScreenPixels({static_cast<float>(x), static_cast<float>(y)}, {static_cast<float>(w), static_cast<float>(h)},
                             {static_cast<float>(surfaceWidth()), static_cast<float>(surfaceHeight())});
    return FitGameViewport(surfaceWidth(), surfaceHeight()).FromSurface(surface);
}

int Window::Scaled(int pixels) const {
    // Rounds to the nearest pixel but never below 1: at scale 0.5, 1440 gives 720 and 721 gives
    // 361, while 1 pixel at scale 0.25 still gives 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(pixels) * renderScale_)));
}

void Window::OnMouseButton(int button, int action) {
    if (button != GLFW_MOUSE_BUTTON_LEFT || !input_) return;
    // pointerDown_ pairs the events: a second press while down is dropped, and so is a release
    // whose press was not forwarded.
    if (action == GLFW_PRESS && !pointerDown_) {
        double x = 0, y = 0;
        // The button callback carries no position, so the cursor is asked for it.
        glfwGetCursorPos(window_, &x, &y);
        pointerDown_ = true;
        input_->PointerDown(CursorToScreen(x, y));
    } else if (action == GLFW_RELEASE && pointerDown_) {
        pointerDown_ = false;
        input_->PointerUp();
    }
}

void Window::OnCursor(double x, double y) {
    // Movement counts only as a drag; hovering without the button is not forwarded.
    if (pointerDown_ && input_) input_->PointerMove(CursorToScreen(x, y));
}

void Window::OnFramebufferSize(int width, int height) {
    // Keeps the last real size, so the surface does not collapse while the window is hidden.
    if (width <= 0 || height <= 0) return;  // minimised
    // Stored before the listener runs, so a listener that reads the surface size gets the new one.
    fbWidth_ = width;
    fbHeight_ = height;
    if (onResize_) onResize_(width, height);
}

}  // namespace engine::platform
