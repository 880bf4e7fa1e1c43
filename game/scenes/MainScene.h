#pragma once
// The main scene "Game": managers, the runner, the cameras and the user
// interface. Templates are code; tuning comes from the content's assets.
namespace engine {
class AssetDatabase;
}

namespace stackshot {

void BuildMainScene(engine::AssetDatabase& database);

// Registers the track object kinds that level layouts may place, in the
// current runtime.
void RegisterLayoutKinds();

}  // namespace stackshot
