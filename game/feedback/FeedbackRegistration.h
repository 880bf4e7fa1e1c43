#pragma once
namespace engine {
class AssetDatabase;
}

namespace stackshot {

// The asset types of sound and effects: sound clips ("AudioClip").
void RegisterFeedbackAssets(engine::AssetDatabase& database);

}  // namespace stackshot
