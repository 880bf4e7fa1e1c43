#pragma once
// The main scene "Game": managers, the runner, the cameras and the user
// interface. Templates are code; tuning comes from the content's assets.
namespace engine { class AssetDatabase; }

namespace stackshot {

void BuildMainScene(engine::AssetDatabase& database);

// The track object kinds that level layouts may place.
void RegisterLayoutKinds();

}  // namespace stackshot
