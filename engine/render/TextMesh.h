#pragma once
// A label in the world (a gate's "+5", a card's count). A line is
// characterSize * fontSize / 10 world units tall, so the defaults give one unit.
// The anchor says which point of the text block sits at the object's position.
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace engine {

class TextMesh : public Component {
public:
    TextMesh() = default;
    explicit TextMesh(std::string s) : text(std::move(s)) {}

    std::string text;
    int fontSize = 10;
    float characterSize = 1;
    Color color = Color::White();
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool faceCamera = false;  // drawn turned towards the camera instead of with the object's rotation
    // World units (object scale not included) the text may take across: wider
    // text is drawn smaller so that it stays on the sign it is written on. 0: no limit.
    float maxWidth = 0;

    float LineHeight() const { return characterSize * static_cast<float>(fontSize) / 10.0f; }
};

}  // namespace engine
