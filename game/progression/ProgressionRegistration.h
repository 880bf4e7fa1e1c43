#pragma once
// The asset types of money and upgrades, and how to find a track.
#include <string_view>

namespace engine {
class AssetDatabase;
}

namespace stackshot {

class UpgradePart;

// "Currency" and "UpgradePart".
void RegisterProgressionAssets(engine::AssetDatabase& database);

// The first upgrade track stored under `saveKey`, or null.
UpgradePart* FindUpgradeBySaveKey(const engine::AssetDatabase& database, std::string_view saveKey);

}  // namespace stackshot
