/*
 * Ties the type names used by the asset database to their loaders, and looks up an upgrade track
 * by its save key.
 */
#include "game/progression/ProgressionRegistration.h"

#include "engine/assets/AssetDatabase.h"
#include "game/progression/Currency.h"
#include "game/progression/UpgradePart.h"

namespace stackshot {

void RegisterProgressionAssets(engine::AssetDatabase& db) {
    db.RegisterType<Currency>("Currency", LoadCurrency);
    db.RegisterType<UpgradePart>("UpgradePart", LoadUpgradePart);
}

UpgradePart* FindUpgradeBySaveKey(const engine::AssetDatabase& db, std::string_view saveKey) {
    // Each call scans the tracks anew; the comparison is exact, including case.
    for (auto* part : db.LoadAll<UpgradePart>())
        if (part->saveKey == saveKey) return part;
    return nullptr;
}

}  // namespace stackshot
