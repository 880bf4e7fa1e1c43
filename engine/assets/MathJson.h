#pragma once
// Content forms of the math types: vectors as [x, y(, z)] arrays, colours as
// "#rrggbb" / "#rrggbbaa" strings or [r, g, b(, a)] arrays of 0..1.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class JsonReader;

void ReadJson(const JsonReader& reader, Vector2& out);
void ReadJson(const JsonReader& reader, Vector3& out);
void ReadJson(const JsonReader& reader, Color& out);

}  // namespace engine
