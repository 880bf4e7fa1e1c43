#include "game/levels/Zoning.h"

#include "engine/assets/JsonReader.h"
#include "engine/assets/MathJson.h"

namespace stackshot {

void ReadJson(const engine::JsonReader& r, Zoning::Zone& z) {
    r.Required("background", z.background);
    r.Required("water", z.water);
    r.Required("fog", z.fog);
}

void LoadZoning(Zoning& zoning, engine::JsonReader& r) { r.Optional("zones", zoning.zones); }

}  // namespace stackshot
