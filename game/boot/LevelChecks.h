#pragma once
// What a level's objects must be once built from its layout, checked by building
// every level in a scratch runtime: gates with their centre and pass trigger,
// minigame areas with their sign and grinder, a finish line, a finish field whose
// last row stands, and a minigame area ahead of every amphora stack (its pieces
// ride the band to one); error lines the objects log while built count as well.
// Each problem is one line naming the file and the object. Uses `db` as the main
// database while it runs.
#include <string>
#include <vector>

namespace engine {
class AssetDatabase;
}

namespace stackshot {

std::vector<std::string> CheckLevelScenes(engine::AssetDatabase& db);

}  // namespace stackshot
