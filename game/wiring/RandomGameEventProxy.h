#pragma once
// On a counted channel raise (see CountedChannelRaiser.h), runs one randomly
// chosen callback of `onGameEventTriggered` `delay` seconds later. With
// `raiseOnce` it stops listening as it acts and removes its object once the
// call has been made.
#include <functional>
#include <vector>

#include "game/wiring/CountedChannelRaiser.h"

namespace stackshot::framework {

class RandomGameEventProxy : public CountedChannelRaiser {
public:
    float delay = 0;  // seconds, scaled time
    // The wired callbacks; each action runs exactly one of them.
    std::vector<std::function<void()>> onGameEventTriggered;

protected:
    void Act() override;

private:
    void CallOneAtRandom();
};

}  // namespace stackshot::framework
