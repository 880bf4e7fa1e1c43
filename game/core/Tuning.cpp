#include "game/core/Tuning.h"

namespace stackshot {

const GameConfig& Tuning() {
    // One set of defaults for the whole game, never written.
    static const GameConfig defaults;
    const GameConfig* config = GameConfig::Instance();
    return config ? *config : defaults;
}

}  // namespace stackshot
