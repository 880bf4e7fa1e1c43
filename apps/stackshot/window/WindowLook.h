#pragma once
// The renderer's settings wherever the binary draws (the window, its
// screenshots, the frame bench): the font and icon atlases are kept between
// runs in the user's cache folder, so only the first run bakes and draws them.
#include "apps/stackshot/Options.h"
#include "engine/render/gl/Renderer.h"

namespace stackshot::app {

inline engine::gl::RendererSettings WindowLook() {
    engine::gl::RendererSettings look;
    look.fontCachePath = DefaultCachePath("font-atlas.bin");
    look.iconCachePath = DefaultCachePath("icon-atlas.bin");
    return look;
}

}  // namespace stackshot::app
