/*
 * Registers the engine's audio clip loader with the asset database under the name "AudioClip".
 */
#include "game/feedback/FeedbackRegistration.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"

namespace stackshot {

void RegisterFeedbackAssets(engine::AssetDatabase& db) {
    db.RegisterType<engine::AudioClip>("AudioClip", engine::LoadAudioClip);
}

}  // namespace stackshot
