/*
 * Sets the current runtime's target to 60 frames a second.
 */
#include "game/core/GameSettings.h"

#include "engine/runtime/Runtime.h"

namespace stackshot {

void GameSettings::Start() { engine::Runtime::Current().SetTargetFrameRate(60); }

}  // namespace stackshot
