#pragma once
// The developer frame-rate display: frames per second and milliseconds per frame,
// averaged over `updateInterval` seconds of unscaled time, as "FPS: 60 (16.67 ms)".
// With `textMesh` set the text goes there; otherwise the display makes its own
// label when it initialises, styled by `size`, `position` (from the screen's top
// corner on the `alignment` side), and `colour`.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace stackshot {

class FPSDisplay : public engine::Component {
public:
    enum class Alignment { Left = 0, Right = 1 };

    int size = 16;
    engine::Vector2 position{16, 16};
    Alignment alignment = Alignment::Left;
    engine::Color colour{0, 1, 0, 1};
    float updateInterval = 0.5f;
    engine::Text* textMesh = nullptr;

    float fps() const { return fps_; }
    float frameMS() const { return frameMS_; }
    const std::string& text() const { return text_; }

    void Awake() override;
    void Update() override;

private:
    void BuildLabel();
    void Refresh();

    float elapsedIntervalTime = 0;
    int intervalFrameCount = 0;
    float fps_ = 0;
    float frameMS_ = 0;
    std::string text_;
    engine::Text* label_ = nullptr;
};

}  // namespace stackshot
