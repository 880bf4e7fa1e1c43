#pragma once
// Small builders for user-interface objects, so scene code reads as a layout.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
class Transform;
class Image;
class Text;
class Button;
}  // namespace engine

namespace stackshot::ui {

// A rect anchored at `anchor` (0..1 of the parent) with its pivot `offset` away.
engine::GameObject& Rect(const std::string& name, engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 offset,
                         engine::Vector2 size, bool active = true, engine::Vector2 pivot = {0.5f, 0.5f});
// A rect filling its parent.
engine::GameObject& Fill(const std::string& name, engine::Transform& parent, bool active = true);
// A rect on the screen's safe area, whatever its parent: what is laid out in
// it stays clear of notches and rounded corners. Its parent must fill the screen.
engine::GameObject& SafeFill(const std::string& name, engine::Transform& parent);
engine::Image& AddImage(engine::GameObject& go, engine::Color color, bool raycastTarget = true);
engine::Text& AddText(engine::GameObject& go, const std::string& text, int fontSize, engine::Color color);
engine::Text& Label(const std::string& name, engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 offset,
                    engine::Vector2 size, const std::string& text, int fontSize, engine::Color color);
// A coloured button with a centred caption.
engine::Button& MakeButton(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                           engine::Vector2 offset, engine::Vector2 size, engine::Color color, const std::string& caption,
                           int fontSize = 40);

}  // namespace stackshot::ui
