#pragma once
// Money picked up on the track shows on its way to the coin counter: a few
// coins rise from where the tower stands on the screen and fly to the
// counter's icon (through the scene's CurrencyMovementHandler, which also
// chimes as they land). It only shows; the money is paid by the pickup.
#include "engine/scene/Component.h"

namespace stackshot {

class MoneyCoinFlights : public engine::Component {
public:
    int coinsPerPickup = 4;

    void Start() override;
    // Sends the coins of one pickup.
    void Fly();
};

}  // namespace stackshot
