#include "engine/renderdata/Material.h"

#include "engine/assets/JsonReader.h"
#include "engine/assets/MathJson.h"

namespace engine {

void LoadMaterial(Material& m, JsonReader& reader) {
    reader.Required("color", m.color);
    reader.Optional("texture", m.texture);
    reader.Optional("mainTextureOffset", m.mainTextureOffset);
    reader.Optional("mainTextureScale", m.mainTextureScale);
}

}  // namespace engine
