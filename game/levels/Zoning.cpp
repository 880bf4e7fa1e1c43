/*
 * Reads the colour palette of the zones: LoadZoning takes the optional "zones" list, and ReadJson
 * fills one zone from its rule table.
 */
#include "game/levels/Zoning.h"

#include "engine/assets/JsonReader.h"

namespace stackshot {

// A colour added to Zone needs a rule here to be read; the table is built once, so the returned
// reference stays valid.
const std::vector<engine::FieldRule<Zoning::Zone>>& ZoneFields() {
    using Z = Zoning::Zone;
    static const std::vector<engine::FieldRule<Z>> rules = {
        {.name = "background",
         .member = &Z::background,
         .required = true,
         .purpose = "its sky colour (kept only: no zone change takes place in play)"},
        {.name = "water", .member = &Z::water, .required = true, .purpose = "its water colour"},
        {.name = "fog", .member = &Z::fog, .required = true, .purpose = "its fog colour"},
    };
    return rules;
}

void ReadJson(const engine::JsonReader& r, Zoning::Zone& z) { engine::ReadFields(r, z, ZoneFields()); }

void LoadZoning(Zoning& zoning, engine::JsonReader& r) { r.Optional("zones", zoning.zones); }

}  // namespace stackshot
