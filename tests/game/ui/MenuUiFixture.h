#pragma once
// Boots the real game with the menus built into its canvas, as the main scene
// lays them out. Relaunch() starts the application again on the same prefs.
#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIQuery.h"
#include "game/boot/Boot.h"
#include "game/core/SingletonScriptableObject.h"
#include "game/levels/LevelLoader.h"
#include "game/scenes/MenuScene.h"
#include "game/ui/TutorialManager.h"
#include "tests/support/GameFixture.h"

namespace stackshot::test {

class MenuUiFixture : public GameFixture {
protected:
    void BootMenus() {
        db = std::make_unique<engine::AssetDatabase>();
        engine::AssetDatabase::SetMain(db.get());
        SingletonCaches::ResetAll();
        RegisterAssetTypes(*db);
        try {
            RegisterUiTypes(*db);
        } catch (const std::logic_error&) {  // already registered with the game's types
        }
        LoadContent(*db, STACKSHOT_CONTENT_DIR);
        if (db->LoadAll<TutorialManager>().empty())
            db->LoadFile(std::string(STACKSHOT_CONTENT_DIR) + "/tutorials/TutorialManager.json.pending");
        InstallScenes(*rt, *db);
        rt->scenes().LoadScene(LevelLoader::MainSceneName);
        Frames(1);
        if (Find("SettingsButton")) return;  // the main scene builds them itself
        engine::Transform* canvas = &Find("Canvas")->transform();
        BuildMenuUi(*canvas, *canvas->Find("MainMenuPanel/UpgradePanel"), *canvas->Find("InGamePanel"));
    }

    void Relaunch() {
        rt.reset();
        db.reset();
        raised.clear();
        NewRuntime();
        BootMenus();
    }

    engine::GameObject* Find(const std::string& path) { return rt->scenes().GetActiveScene()->Find(path); }
    template <class T>
    T& Get() {
        T* found = rt->scenes().FindObjectOfType<T>(/*includeInactive=*/true);
        if (!found) throw std::runtime_error("no component of the asked type in the scene");
        return *found;
    }
};

}  // namespace stackshot::test
