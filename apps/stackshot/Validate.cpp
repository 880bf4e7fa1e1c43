#include "apps/stackshot/Validate.h"

#include <cstdio>

#include "apps/stackshot/Options.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "game/boot/Boot.h"
#include "game/boot/ContentChecks.h"
#include "game/boot/FieldLists.h"
#include "game/boot/LevelChecks.h"

namespace stackshot::app {

int RunValidate(const Options& o) {
    // Assets read the preferences on load: here the runtime's own in-memory store.
    engine::Runtime runtime;
    if (o.fields) {
        std::printf("%s", FieldListsMarkdown().c_str());
        return 0;
    }
    engine::AssetDatabase db;
    RegisterAssetTypes(db);
    auto problems = db.Validate(o.contentDir);
    if (problems.empty()) {
        // Every file loads on its own: now the rules between files.
        engine::AssetDatabase loaded;
        RegisterAssetTypes(loaded);
        loaded.LoadDirectory(o.contentDir);
        // What the game only warns of at start-up is a problem for the designer.
        auto checked = CheckContent(loaded);
        problems = std::move(checked.refused);
        for (auto& w : checked.warnings) problems.push_back(w);
        for (auto& p : CheckLevelScenes(loaded)) problems.push_back(p);
    }
    for (auto& p : problems) std::printf("%s\n", p.c_str());
    if (problems.empty()) std::printf("content %s: no problems\n", o.contentDir.c_str());
    return problems.empty() ? 0 : 1;
}

}  // namespace stackshot::app
