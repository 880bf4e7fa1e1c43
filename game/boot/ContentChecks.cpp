#include "game/boot/ContentChecks.h"

#include <algorithm>
#include <set>

#include "engine/assets/AssetDatabase.h"
#include "game/boot/BuildList.h"
#include "game/core/GameConfig.h"
#include "game/levels/LevelLayout.h"
#include "game/levels/LevelSystem.h"

namespace stackshot {
namespace {

class Problems {
public:
    void Add(const engine::Asset& in, const std::string& field, const std::string& what) {
        lines.push_back(in.file + ": field \"" + field + "\": " + what);
    }
    void Add(const std::string& what) { lines.push_back(what); }
    std::vector<std::string> lines;
};

// The tuning's own fields are checked where they are read (GameConfigFields);
// what is left needs the ages it names.
void CheckConfig(const GameConfig& c, Problems& p) {
    for (size_t i = 1; i < c.StickmanDatas.size(); ++i)
        if (c.StickmanDatas[i] && c.StickmanDatas[i - 1] && c.StickmanDatas[i]->Age <= c.StickmanDatas[i - 1]->Age)
            p.Add(c, "StickmanDatas[" + std::to_string(i) + "]", "expected ages in rising order");
}

// Scene "Level{n}" is loaded for the n-th level of the chapters, counted from 1.
void CheckLevels(const engine::AssetDatabase& db, Problems& p, std::vector<std::string>& warnings) {
    const auto lists = db.LoadAll<BuildList>();
    const auto systems = db.LoadAll<LevelSystem>();
    if (lists.size() != 1) return p.Add("content: expected one BuildList, found " + std::to_string(lists.size()));
    // Its loader holds "Game" at build index 0 and "Level{n}" at build index n,
    // and the chapters' loader a level in every chapter: what is left are the
    // rules across files.
    const BuildList& build = *lists.front();
    std::set<std::string> layouts;
    for (const LevelLayout* layout : db.LoadAll<LevelLayout>()) {
        layouts.insert(layout->scene);
        if (std::find(build.scenes.begin(), build.scenes.end(), layout->scene) == build.scenes.end())
            p.Add(*layout, "scene", "\"" + layout->scene + "\" is not in the build list");
    }
    int reached = 0;
    for (const LevelSystem* system : systems) reached = std::max(reached, system->TotalLevelCount());
    const int built = std::max(0, static_cast<int>(build.scenes.size()) - 1);
    if (reached > built)
        warnings.push_back(build.file + ": field \"scenes\": the chapters hold " + std::to_string(reached) +
                           " levels and the build list " + std::to_string(built) + " level scenes: level" +
                           (reached > built + 1 ? "s " + std::to_string(built + 1) + " to " : " ") +
                           std::to_string(reached) + (reached > built + 1 ? " play" : " plays") + " \"Level1\"");
    for (int n = 1; n <= std::min(reached, built); ++n) {
        const std::string scene = "Level" + std::to_string(n);
        if (!layouts.count(scene)) p.Add("content: no LevelLayout lays out \"" + scene + "\"");
    }
    for (size_t i = static_cast<size_t>(reached) + 1; i < build.scenes.size(); ++i)
        p.Add(build, "scenes[" + std::to_string(i) + "]",
              "\"" + build.scenes[i] + "\" is unreachable: the chapters hold " + std::to_string(reached) + " levels");
}

}  // namespace

ContentProblems CheckContent(const engine::AssetDatabase& db) {
    Problems p;
    ContentProblems found;
    for (const GameConfig* config : db.LoadAll<GameConfig>()) CheckConfig(*config, p);
    CheckLevels(db, p, found.warnings);
    found.refused = std::move(p.lines);
    return found;
}

}  // namespace stackshot
