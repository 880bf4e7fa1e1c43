#pragma once
// What the menus show, for the headless report: the coin counter, each upgrade
// button's texts and overlays, the settings switches and the tutorials shown.
#include <nlohmann/json.hpp>

namespace stackshot {

nlohmann::ordered_json UiSummary();

}  // namespace stackshot
