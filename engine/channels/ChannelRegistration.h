#pragma once
// Makes the channel and variable assets loadable: VoidEventChannel, IntEventChannel,
// FloatEventChannel, IntVariable and FloatVariable (with an optional "value").
namespace engine {

class AssetDatabase;

void RegisterChannelAssets(AssetDatabase& database);

}  // namespace engine
