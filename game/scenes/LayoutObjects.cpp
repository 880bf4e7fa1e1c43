/*
 * Small building blocks that the layout kinds share: one makes the label for error messages, one
 * the inactive root of a placed object, and the rest add a single component or child and return it
 * for further changes. Builders start from PlaceInactive and hang everything else on its result.
 */
#include "game/scenes/LayoutObjects.h"

#include "engine/assets/JsonReader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/levels/LevelLayout.h"

namespace stackshot {

std::string ObjectLabel(const engine::JsonReader& r) {
    const auto& json = r.Json();
    // A missing key and a value that is not a string both give an empty text. The key is checked
    // first because a const json must not be indexed with one it lacks.
    auto text = [&json](const char* key) -> std::string {
        return json.contains(key) && json[key].is_string() ? json[key].get<std::string>() : "";
    };
    const std::string kind = text("kind"), name = text("name");
    // An unnamed object repeats its kind: a "Gate" without a name gives ` (Gate "Gate")`.
    return " (" + kind + " \"" + (name.empty() ? kind : name) + "\")";
}

engine::GameObject& PlaceInactive(const PlacedObject& o, engine::Transform& root, const char* tag) {
    auto& go = engine::GameObject::Create(o.name, &root, false);
    go.transform().SetLocalPosition(o.position);
    go.transform().SetLocalEulerAngles(o.rotation);
    if (tag) go.SetTag(tag);
    return go;
}

void SetLayerByName(engine::GameObject& go, const char* layer) {
    // Zero is a valid layer, so only a negative index counts as unknown.
    if (int index = engine::Layers::NameToLayer(layer); index >= 0) go.SetLayer(index);
}

engine::BoxCollider& StandingBox(engine::GameObject& go, engine::Vector3 size, bool trigger) {
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    // A box 3 high is centred at 1.5 and so spans y 0 to 3.
    box.SetCenter({0, size.y / 2, 0});
    box.SetIsTrigger(trigger);
    return box;
}

engine::BlobShadow& GroundShadow(engine::GameObject& go, float radius, float darkness, float fadeHeight) {
    auto& shadow = go.AddComponent<engine::BlobShadow>();
    shadow.radius = radius;
    shadow.darkness = darkness;
    shadow.fadeHeight = fadeHeight;
    return shadow;
}

engine::MeshRenderer& Mesh(engine::GameObject& go, engine::MeshKind kind, engine::Vector3 scale, engine::Vector3 offset,
                           engine::Color color, const char* texture) {
    auto& renderer = go.AddComponent<engine::MeshRenderer>(kind);
    renderer.meshScale = scale;
    renderer.meshOffset = offset;
    auto& material = renderer.material();
    material.color = color;
    material.texture = texture;
    return renderer;
}

engine::TextMesh& Label(engine::GameObject& parent, const char* name, engine::Vector3 at, int fontSize,
                        engine::Color color) {
    auto& go = engine::GameObject::Create(name, &parent.transform());
    go.transform().SetLocalPosition(at);
    auto& text = go.AddComponent<engine::TextMesh>();
    text.fontSize = fontSize;
    text.color = color;
    text.faceCamera = true;
    return text;
}

}  // namespace stackshot
