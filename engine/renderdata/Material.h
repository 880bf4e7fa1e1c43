#pragma once
// A material: colour, texture name and the main texture's offset and scale.
// Renderers share materials, so changing one changes every renderer that uses
// it (MeshRenderer::material() makes a renderer its own copy).
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldRules.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class AssetDatabase;
class JsonReader;

class Material : public Asset {
public:
    Color color = Color::White();
    std::string texture;  // name of a procedural texture ("stripes", "checker", ...); empty: plain colour
    Vector2 mainTextureOffset{};
    Vector2 mainTextureScale{1, 1};
};

// The material's fields, read by LoadMaterial and listed in the designers' guide.
const std::vector<FieldRule<Material>>& MaterialFields();
void LoadMaterial(Material& m, JsonReader& reader);

}  // namespace engine
