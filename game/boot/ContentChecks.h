#pragma once
// Rules that span several content files, checked once every file has loaded:
// the tuning tables fit what uses them, and every level the
// chapters lead to has its scene in the build list and a layout, with nothing
// in the build list that no chapter reaches. Each problem is one line naming
// the file and the field.
#include <string>
#include <vector>

namespace engine { class AssetDatabase; }

namespace stackshot {

std::vector<std::string> CheckContent(const engine::AssetDatabase& db);

}  // namespace stackshot
