#include "apps/stackshot/Validate.h"

#include <cstdio>

#include "apps/stackshot/Options.h"
#include "engine/assets/AssetDatabase.h"
#include "game/boot/Boot.h"

namespace stackshot::app {

int RunValidate(const Options& o) {
    engine::AssetDatabase db;
    RegisterAssetTypes(db);
    auto problems = db.Validate(o.contentDir);
    for (auto& p : problems) std::printf("%s\n", p.c_str());
    if (problems.empty()) std::printf("content %s: no problems\n", o.contentDir.c_str());
    return problems.empty() ? 0 : 1;
}

}  // namespace stackshot::app
