/*
 * Small builders for canvas objects, layered on one another. A rect is either placed at a point
 * with a fixed size or stretched over its parent; images, text and buttons are components added to
 * such an object. Callers get back a reference and can set whatever else they need on it.
 */
#include "game/scenes/UiBuilders.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/ui/SafeArea.h"

namespace stackshot::ui {

engine::GameObject& Rect(const std::string& name, engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 offset,
                         engine::Vector2 size, bool active, engine::Vector2 pivot) {
    auto& go = engine::GameObject::Create(name, &parent, active);
    auto& r = go.AddComponent<engine::UIRect>();
    // Both anchors on one point, so the rect keeps its own size and doesn't stretch with the
    // parent as Fill's does.
    r.anchorMin = r.anchorMax = anchor;
    r.pivot = pivot;
    r.sizeDelta = size;
    go.transform().SetLocalPosition({offset.x, offset.y, 0});
    return go;
}

engine::GameObject& Fill(const std::string& name, engine::Transform& parent, bool active) {
    auto& go = engine::GameObject::Create(name, &parent, active);
    go.AddComponent<engine::UIRect>().Stretch();
    return go;
}

engine::GameObject& SafeFill(const std::string& name, engine::Transform& parent) {
    auto& go = Fill(name, parent);
    go.AddComponent<SafeArea>();
    return go;
}

engine::Image& AddImage(engine::GameObject& go, engine::Color color, bool raycastTarget) {
    auto& img = go.AddComponent<engine::Image>();
    img.color = color;
    img.raycastTarget = raycastTarget;
    return img;
}

engine::Text& AddText(engine::GameObject& go, const std::string& text, int fontSize, engine::Color color) {
    auto& t = go.AddComponent<engine::Text>(text);
    t.fontSize = fontSize;
    t.color = color;
    return t;
}

engine::Text& Label(const std::string& name, engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 offset,
                    engine::Vector2 size, const std::string& text, int fontSize, engine::Color color) {
    return AddText(Rect(name, parent, anchor, offset, size), text, fontSize, color);
}

engine::Button& MakeButton(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                           engine::Vector2 offset, engine::Vector2 size, engine::Color color, const std::string& caption,
                           int fontSize) {
    auto& go = Rect(name, parent, anchor, offset, size);
    // The image and the button share one object; `color` tints the image, while the caption is
    // white whatever is passed.
    AddImage(go, color);
    auto& button = go.AddComponent<engine::Button>();
    // The caption is a child that stretches over the button, so a change of the button's size
    // carries the text area along.
    auto& captionGo = Fill("Caption", go.transform());
    AddText(captionGo, caption, fontSize, engine::Color::White());
    return button;
}

}  // namespace stackshot::ui
