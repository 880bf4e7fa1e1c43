#pragma once
// An environment palette: per-zone camera background, water and fog colours.
// No zone change takes place in play: ShowNextSkin does nothing.
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldRules.h"
#include "engine/math/Color.h"

namespace stackshot {

class Zoning : public engine::Asset {
public:
    static constexpr const char* zoneKey = "_zone_color";
    struct Zone {
        engine::Color background, water, fog;
    };
    std::vector<Zone> zones;
    void ShowNextSkin() {}
};

// A zone's fields, read by ReadJson and listed in the designers' guide.
const std::vector<engine::FieldRule<Zoning::Zone>>& ZoneFields();
void ReadJson(const engine::JsonReader& reader, Zoning::Zone& zone);
void LoadZoning(Zoning& zoning, engine::JsonReader& reader);

}  // namespace stackshot
