#pragma once
// The one way the game reads its tuning: the loaded GameConfig, or a new
// asset's defaults when none is loaded (the lookup has logged that). Readers
// never decide a fallback of their own, so every reader sees the same values.
//
// Not here: writing the tuning (nothing does at run time; tests set fields on
// the loaded asset) and the rules its fields must keep (GameConfigFields).
#include "game/core/GameConfig.h"

namespace stackshot {

const GameConfig& Tuning();

}  // namespace stackshot
