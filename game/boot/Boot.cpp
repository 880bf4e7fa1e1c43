/*
 * Prepares a runtime to play the game's content. RegisterAssetTypes tells the database which
 * loader reads each asset type, LoadContent fills the database and refuses content that fails the
 * checks, and InstallScenes turns the loaded build list and layouts into scene builders. They
 * depend on each other in that order, and the database links them: each step uses what the one
 * before put there.
 */
#include "game/boot/Boot.h"

#include <stdexcept>

#include "engine/assets/AssetDatabase.h"
#include "engine/channels/ChannelRegistration.h"
#include "engine/runtime/Runtime.h"
#include "engine/base/Log.h"
#include "engine/renderdata/Material.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layers.h"
#include "game/boot/BuildList.h"
#include "game/boot/ContentChecks.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/Managers.h"
#include "game/levels/LevelLayout.h"
#include "game/scenes/MinigameKinds.h"
#include "game/feedback/FeedbackRegistration.h"
#include "game/levels/LevelLoader.h"
#include "game/ui/TutorialManager.h"
#include "game/progression/ProgressionRegistration.h"
#include "game/scenes/LevelRoom.h"
#include "game/scenes/MainScene.h"
#include "game/services/ServiceRegistration.h"

namespace stackshot {

void LoadBuildList(BuildList& list, engine::JsonReader& r) {
    r.Required("scenes", list.scenes);
    // The empty test must come first, because front() on an empty vector is undefined.
    if (list.scenes.empty() || list.scenes.front() != LevelLoader::MainSceneName)
        r.Invalid("scenes", "expected the main scene \"Game\" first");
    // The index doubles as the level number: a list of three scenes must read Game, Level1,
    // Level2.
    for (size_t i = 1; i < list.scenes.size(); ++i)
        if (list.scenes[i] != "Level" + std::to_string(i))
            r.Invalid("scenes", "expected \"Level" + std::to_string(i) + "\" at build index " + std::to_string(i) +
                                    ", got \"" + list.scenes[i] + "\"");
}

namespace {
void RegisterLayers() {
    // Project layers; the names bind content and code.
    engine::Layers::SetName(8, "Player");
    engine::Layers::SetName(9, "Gate");
    engine::Layers::SetName(10, "Target");
    engine::Layers::SetName(11, "Bullet");
    engine::Layers::SetName(12, "Ground");
}
}  // namespace

void RegisterLayersAndKinds() {
    RegisterLayers();
    RegisterLayoutKinds();
}

void RegisterAssetTypes(engine::AssetDatabase& db) {
    RegisterLayersAndKinds();
    engine::RegisterChannelAssets(db);
    RegisterProgressionAssets(db);
    RegisterFeedbackAssets(db);
    RegisterUiTypes(db);
    db.RegisterType<engine::Material>("Material", engine::LoadMaterial);
    db.RegisterType<StickmanData>("StickmanData", LoadStickmanData);
    db.RegisterType<GameConfig>("GameConfig", LoadGameConfig);
    db.RegisterType<GameManager>("GameManager");
    db.RegisterType<Managers>("Managers", LoadManagers);
    db.RegisterType<GameLevel>("GameLevel", LoadLevel);
    db.RegisterType<GameLevelSystem>("GameLevelSystem", LoadLevelSystem);
    db.RegisterType<Zoning>("Zoning", LoadZoning);
    db.RegisterType<LevelLoader>("LevelLoader", LoadLevelLoader);
    db.RegisterType<BuildList>("BuildList", LoadBuildList);
    db.RegisterType<LevelLayout>("LevelLayout", LoadLevelLayout);
    RegisterServiceAssets(db);
}

void LoadContent(engine::AssetDatabase& db, const std::string& dir) {
    db.LoadDirectory(dir);
    // A level that loads but cannot be reached or played is refused as well.
    const auto checked = CheckContent(db);
    // Logged before the refusal below, so the warnings appear even when the load throws.
    for (const auto& warning : checked.warnings) engine::Log::Warning(warning);
    const auto& problems = checked.refused;
    // Only the first problem is spelled out; with three, the message ends in "(and 2 more: ...)".
    if (!problems.empty())
        throw engine::AssetError(problems.front() + (problems.size() > 1 ? " (and " + std::to_string(problems.size() - 1) +
                                                                               " more: stackshot validate lists them)"
                                                                         : ""));
}

void InstallScenes(engine::Runtime& rt, engine::AssetDatabase& db) {
    auto lists = db.LoadAll<BuildList>();
    if (lists.empty()) throw engine::AssetError("content: no BuildList asset (the scenes in the build)");
    // Only the first list is used; CheckContent has already refused content that holds any number
    // of lists but one.
    rt.scenes().SetBuildList(lists.front()->scenes);
    // Bullets meet neither each other nor the runner's trigger.
    auto& physics = engine::PhysicsWorld::Of(rt);
    // These numbers repeat the ones named in RegisterLayers, 11 for Bullet and 8 for Player, so a
    // change to either place must be made in both.
    physics.IgnoreLayerCollision(11, 11, true);
    physics.IgnoreLayerCollision(11, 8, true);
    ConfigureAmphoraPieceLayer(physics);
    // Both builders hold the database by reference and run when a scene is built, so it must
    // outlive their registration in the runtime.
    rt.scenes().RegisterBuilder(LevelLoader::MainSceneName, [&db](engine::Scene&) { BuildMainScene(db); });
    // Level scenes share this one builder, which finds the layout by the scene's name each time; a
    // new level needs a layout and a build list entry, but no code here.
    rt.scenes().SetFallbackBuilder([&db](engine::Scene& scene) {
        for (auto* layout : db.LoadAll<LevelLayout>())
            if (layout->scene == scene.name()) {
                BuildLevelScene(*layout);
                MakeRoomForTheRun(scene);
                return;
            }
        // Reached only when no layout names the scene, since a match returns from inside the loop.
        throw std::runtime_error("no layout for scene " + scene.name());
    });
}

}  // namespace stackshot
