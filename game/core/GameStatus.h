#pragma once
// Turns the run's events into one status of the runtime that others read
// without subscribing. The runtime's, not the component's, so it keeps its value
// across a reload until the new scene's GameStatus initialises.
#include <cstdint>

#include "game/core/MonoSingleton.h"

namespace stackshot {

class GameStatus : public MonoSingleton<GameStatus> {
public:
    enum class GameStatusType : int32_t { Menu = 0, Game = 1, MiniGame = 2, Finished = 3 };

    static GameStatusType CurrentStatus();

    void Awake() override;
    void Start() override;
};

const char* ToString(GameStatus::GameStatusType status);

}  // namespace stackshot
