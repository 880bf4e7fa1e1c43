#include "game/boot/LevelChecks.h"

#include <algorithm>
#include <functional>

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/boot/Boot.h"
#include "game/core/SingletonScriptableObject.h"
#include "game/finish/FinishObject.h"
#include "game/finish/MiniGameArea.h"
#include "game/levels/LevelLayout.h"
#include "game/track/AmphoraParent.h"
#include "game/track/Gate.h"

namespace stackshot {
namespace {

// Hit points no tower of this game takes down in one pass ("10k" on the hexagon).
constexpr int kUnbreakableRow = 10000;

// Where an object sits in its level, for the message.
std::string PathOf(const engine::Transform& t) {
    std::string path = t.gameObject().name();
    for (const engine::Transform* p = t.parent(); p && p->parent(); p = p->parent())
        path = p->gameObject().name() + "/" + path;
    return path;
}

template <class T>
std::vector<T*> All(engine::Scene& scene) {
    std::vector<T*> found;
    // Inactive objects are included, so a part that starts switched off is still checked and not
    // taken for missing.
    scene.FindObjectsOfType(found, /*includeInactive=*/true);
    return found;
}

using Problem = std::function<void(const std::string&)>;

void CheckObjects(engine::Scene& scene, const Problem& problem) {
    for (Gate* gate : All<Gate>(scene)) {
        if (!gate->GateCenter()) problem("gate \"" + PathOf(gate->transform()) + "\" has no centre");
        if (!gate->gateCollider) problem("gate \"" + PathOf(gate->transform()) + "\" has no pass trigger");
    }
    // Starts far below ordinary positions, so in a level without any minigame area the amphora
    // stacks are reported too.
    float lastArea = -1e30f;
    for (MiniGameArea* area : All<MiniGameArea>(scene)) {
        if (!area->textMesh) problem("minigame area \"" + PathOf(area->transform()) + "\" has no sign");
        if (!area->Grinder()) problem("minigame area \"" + PathOf(area->transform()) + "\" has no grinder");
        lastArea = std::max(lastArea, area->transform().position().z);
    }
    // Only the farthest area matters: with areas at z 40 and 90, a stack at 60 passes and one at
    // 95 is reported.
    for (AmphoraParent* stack : All<AmphoraParent>(scene))
        if (stack->transform().position().z > lastArea)
            problem("amphora stack \"" + PathOf(stack->transform()) +
                    "\" has no minigame area ahead: its pieces would ride the band to nowhere");

    bool finishLine = false;
    for (engine::Collider* c : All<engine::Collider>(scene)) finishLine |= c->gameObject().CompareTag("Finish");
    if (!finishLine) problem("no FinishLine: the run never reaches its finish");
    const auto hexagons = All<FinishObject>(scene);
    // Ends the function here, because without hexagons there is no last row to measure and weakest
    // would keep its huge starting value.
    if (hexagons.empty()) {
        problem("no FinishField: nothing ends the run in a win");
        return;
    }
    // The run is won by touching a standing hexagon: the farthest row must outlast any tower.
    float farthest = -1e30f;
    for (FinishObject* h : hexagons) farthest = std::max(farthest, h->transform().position().z);
    int weakest = 1 << 30;
    // Hexagons within 0.01 of the farthest z form the last row, which allows for rounding in their
    // positions. The weakest one decides: a row of 10000 and 500 hit points is reported with 500.
    for (FinishObject* h : hexagons)
        if (h->transform().position().z >= farthest - 0.01f) weakest = std::min(weakest, h->objHealth);
    if (weakest < kUnbreakableRow)
        problem("the finish field's last row has " + std::to_string(weakest) + " hit points; at least " +
                std::to_string(kUnbreakableRow) + " keep a strong tower from running past the field");
}

void CheckLevel(engine::AssetDatabase& db, const LevelLayout& layout, std::vector<std::string>& problems) {
    auto problem = [&](const std::string& what) { problems.push_back(layout.file + ": " + what); };
    engine::LogCapture log;
    {
        engine::Runtime rt;
        // The objects read their tuning from the main database while they are built,
        // and find their layers by name.
        engine::AssetDatabase::SetMain(&db);
        RegisterLayersAndKinds();
        rt.scenes().SetBuildList({layout.scene});
        rt.scenes().RegisterBuilder(layout.scene, [&layout](engine::Scene&) { BuildLevelScene(layout); });
        rt.scenes().LoadScene(layout.scene);
        CheckObjects(*rt.scenes().GetActiveScene(), problem);
    }
    // What the objects themselves logged while built, woken and torn down counts too, once a line.
    std::vector<std::string> seen;
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Error && std::find(seen.begin(), seen.end(), line.text) == seen.end()) {
            seen.push_back(line.text);
            problem("while building: " + line.text);
        }
}

}  // namespace

std::vector<std::string> CheckLevelScenes(engine::AssetDatabase& db) {
    // Each level in a runtime of its own, so nothing cached outlives its check.
    std::vector<std::string> problems;
    for (const LevelLayout* layout : db.LoadAll<LevelLayout>()) CheckLevel(db, *layout, problems);
    return problems;
}

}  // namespace stackshot
