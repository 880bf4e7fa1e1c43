#pragma once
// Marks where a level's conveyor band runs: band objects land at its x, just
// above its height, and ride along z.
#include "engine/math/Vector.h"
#include "game/core/MonoSingleton.h"

namespace stackshot {

class BandManager : public MonoSingleton<BandManager> {
public:
    static constexpr float kLandingHeight = 0.3f;  // above the band, where objects land

    engine::Vector3 GetBandPosition() const;
};

}  // namespace stackshot
