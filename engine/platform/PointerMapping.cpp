/*
 * Scales the cursor to framebuffer pixels and flips y: (100, 50) in a 400x300 window over 800x600
 * pixels gives (200, 500).
 */
#include "engine/platform/PointerMapping.h"

namespace engine::platform {

Vector2 WindowToScreenPixels(Vector2 cursor, Vector2 window, Vector2 framebuffer) {
    // Avoids dividing by zero.
    if (window.x <= 0 || window.y <= 0) return {};
    return {cursor.x * framebuffer.x / window.x, (window.y - cursor.y) * framebuffer.y / window.y};
}

}  // namespace engine::platform
