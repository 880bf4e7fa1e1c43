#pragma once
// Turns the run's events into one class-wide status that others read without
// subscribing. Class-wide, so it keeps its value across a reload until the new
// scene's GameStatus initialises.
#include <cstdint>

#include "game/core/MonoSingleton.h"

namespace stackshot {

class GameStatus : public MonoSingleton<GameStatus> {
public:
    enum class GameStatusType : int32_t { Menu = 0, Game = 1, MiniGame = 2, Finished = 3 };

    static GameStatusType CurrentStatus() { return currentStatus; }

    void Awake() override;
    void Start() override;

private:
    static inline GameStatusType currentStatus = GameStatusType::Menu;
};

const char* ToString(GameStatus::GameStatusType status);

}  // namespace stackshot
