/*
 * Measures the frame rate over an interval and writes it to a label. Awake takes the given text or
 * builds one and shows the starting values; Update gathers frames and time, and recalculates at
 * the end of each interval.
 */
#include "game/services/FPSDisplay.h"

#include <cstdio>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

namespace stackshot {
namespace {
constexpr engine::Vector2 kLabelSize{200, 100};

float RoundTo2(float v) { return engine::Mathf::RoundToEven(v * 100.0f) / 100.0f; }

// At most two decimals, without trailing zeros: 60, 16.5, 16.67.
std::string Plain(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(v));
    std::string s(buffer);
    if (s.find('.') != std::string::npos) {
        // "60.00" becomes "60." and then loses its point below; "16.50" becomes "16.5".
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
    }
    return s;
}
}  // namespace

void FPSDisplay::Awake() {
    if (textMesh) label_ = textMesh;
    else BuildLabel();
    Refresh();
}

void FPSDisplay::BuildLabel() {
    const bool right = alignment == Alignment::Right;
    auto& go = engine::GameObject::Create("FPSText", &transform());
    auto& rect = go.AddComponent<engine::UIRect>();
    // Anchor and pivot share the same top corner, so position is an inward margin: on the right,
    // (10, 5) becomes (-10, -5).
    rect.anchorMin = rect.anchorMax = rect.pivot = {right ? 1.0f : 0.0f, 1.0f};
    rect.sizeDelta = kLabelSize;
    go.transform().SetLocalPosition({right ? -position.x : position.x, -position.y, 0});
    auto& label = go.AddComponent<engine::Text>();
    label.fontSize = size;
    label.color = colour;
    label.alignment = right ? engine::TextAnchor::UpperRight : engine::TextAnchor::UpperLeft;
    label_ = &label;
}

void FPSDisplay::Update() {
    ++intervalFrameCount;
    // Unscaled time, so slowing or pausing the game does not distort the figures.
    elapsedIntervalTime += engine::Time::UnscaledDeltaTime();
    // The second test prevents a division by zero when updateInterval is 0 and no time has passed.
    if (elapsedIntervalTime < updateInterval || elapsedIntervalTime <= 0) return;
    const auto frames = static_cast<float>(intervalFrameCount);
    // 30 frames in 0.5 seconds give 60 here and 16.67 ms below.
    fps_ = RoundTo2(frames / elapsedIntervalTime);
    frameMS_ = RoundTo2(elapsedIntervalTime * 1000.0f / frames);
    elapsedIntervalTime = 0;
    intervalFrameCount = 0;
    Refresh();
}

// The text changes only at the end of an interval, so it is only built then.
void FPSDisplay::Refresh() {
    text_ = "FPS: " + Plain(fps_) + " (" + Plain(frameMS_) + " ms)";
    if (label_) label_->text = text_;
}

}  // namespace stackshot
