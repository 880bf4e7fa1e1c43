#pragma once
// The names of every audio clip in the loaded content, which the sound backend
// prepares when it opens. Shared by the desktop window and the page.
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"

namespace stackshot::app {

inline std::vector<std::string> ClipNames() {
    std::vector<std::string> names;
    for (const engine::AudioClip* clip : engine::AssetDatabase::Main().LoadAll<engine::AudioClip>())
        names.push_back(clip->name);
    return names;
}

}  // namespace stackshot::app
