#pragma once
// Draws every frame of a runtime in its render phase, so that end-of-frame work
// runs after the picture is made, as on a device. Needs a GL context current;
// shared by the desktop window and the page.
#include <cstddef>

#include "engine/runtime/Runtime.h"
#include "engine/input/GameViewport.h"
#include "engine/input/Screen.h"
#include "engine/render/IconBook.h"
#include "engine/render/RenderList.h"
#include "engine/render/SceneView.h"
#include "engine/render/gl/Renderer.h"
#include "engine/ui/UISystem.h"

namespace stackshot::app {

class FrameRenderer {
public:
    FrameRenderer(engine::Runtime& rt, engine::gl::Renderer& renderer) : rt_(rt), renderer_(renderer) {
        list_.Reserve(kReservedDraws);
        hook_ = rt.AddHook(engine::Phase::Render, [this] {
            engine::ExtractSceneView(list_);
            renderer_.PrepareIcons(rt_.Service<engine::IconBook>());
            const engine::GameViewport v =
                surface_ ? engine::FitGameViewport(surfaceWidth_, surfaceHeight_)
                         : engine::GameViewport{0, 0, engine::Screen::width(), engine::Screen::height()};
            renderer_.Render(list_, &rt_.Service<engine::UISystem>(), v.width, v.height, v.x, v.y);
        });
    }
    // The framebuffer's size, when the game's screen is only a part of it.
    void SetSurface(int width, int height) {
        surface_ = true;
        surfaceWidth_ = width;
        surfaceHeight_ = height;
    }
    ~FrameRenderer() { rt_.RemoveHook(hook_); }
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

private:
    static constexpr size_t kReservedDraws = 4096;

    engine::Runtime& rt_;
    engine::gl::Renderer& renderer_;
    engine::RenderList list_;
    engine::Runtime::HookId hook_;
    bool surface_ = false;
    int surfaceWidth_ = 0, surfaceHeight_ = 0;
};

}  // namespace stackshot::app
