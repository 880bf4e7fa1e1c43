/*
 * Reads a small JSON object through a JsonReader into a Material, then compares the colour,
 * texture name, offset and scale with the text.
 */
#include <gtest/gtest.h>

#include "engine/assets/JsonReader.h"
#include "engine/renderdata/Material.h"

namespace stackshot::test {
using namespace engine;
namespace {

TEST(RenderMaterial, LoadsColourTextureAndItsPlacement) {
    const auto json = nlohmann::json::parse(
        R"({"color": "#ff0000", "texture": "chevrons", "mainTextureOffset": [0, 0.5], "mainTextureScale": [2, 1]})");
    JsonReadContext context;
    JsonReader reader(json, "m.json", context);
    Material m;
    LoadMaterial(m, reader);
    reader.CheckUnknownFields();
    // The pair ff becomes 1 and each 00 becomes 0.
    EXPECT_EQ(m.color, (Color{1, 0, 0}));
    EXPECT_EQ(m.texture, "chevrons");
    EXPECT_EQ(m.mainTextureOffset, (Vector2{0, 0.5f}));
    EXPECT_EQ(m.mainTextureScale, (Vector2{2, 1}));
}

}  // namespace
}  // namespace stackshot::test
