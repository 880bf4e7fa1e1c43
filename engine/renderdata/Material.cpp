#include "engine/renderdata/Material.h"

#include "engine/assets/JsonReader.h"
#include "engine/assets/MathJson.h"

namespace engine {

const std::vector<FieldRule<Material>>& MaterialFields() {
    using M = Material;
    static const std::vector<FieldRule<M>> rules = {
        {.name = "color",
         .member = &M::color,
         .required = true,
         .purpose = "\"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)] from 0 to 1"},
        {.name = "texture",
         .member = &M::texture,
         .purpose = "a drawn texture by name (\"stripes\", \"checker\", ...); empty: plain colour"},
        {.name = "mainTextureOffset", .member = &M::mainTextureOffset, .purpose = "how far the texture is shifted"},
        {.name = "mainTextureScale", .member = &M::mainTextureScale, .purpose = "how often the texture repeats"},
    };
    return rules;
}

void LoadMaterial(Material& m, JsonReader& reader) { ReadFields(reader, m, MaterialFields()); }

}  // namespace engine
