#pragma once
// Makes the publisher services' assets loadable: the reporters, the ad providers
// and the service identifiers.
namespace engine {
class AssetDatabase;
}

namespace stackshot {

void RegisterServiceAssets(engine::AssetDatabase& database);

}  // namespace stackshot
