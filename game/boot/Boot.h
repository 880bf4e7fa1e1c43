#pragma once
// Start-up: the asset types, the content, the scenes and their build list.
#include <string>

namespace engine {
class AssetDatabase;
class Runtime;
}  // namespace engine

namespace stackshot {

// Every asset type the game's content may hold, and the current runtime's
// layer names and layout kinds (RegisterLayersAndKinds).
void RegisterAssetTypes(engine::AssetDatabase& database);

// What the current runtime reads and builds levels with besides the asset types:
// the project's layer names and the layout kinds. Each runtime keeps its own, so
// every runtime that loads or builds levels registers them at its start.
void RegisterLayersAndKinds();

// Loads the content directory into `database` (throws engine::AssetError with
// one line naming file, field and what was expected). Assets that read stored
// state do so as they are enabled: the preference store must be installed first.
// What the game plays on with (ContentChecks.h) is logged as a warning.
void LoadContent(engine::AssetDatabase& database, const std::string& contentDir);

// Sets the runtime's build list from the content and registers the builders of
// the main scene and the level scenes.
void InstallScenes(engine::Runtime& runtime, engine::AssetDatabase& database);

}  // namespace stackshot
