#include "game/ui/LevelTimer.h"

#include <cstdio>

#include "engine/ui/Text.h"
#include "game/core/EventManager.h"

namespace stackshot {

std::string LevelTimer::Format(int32_t totalSeconds) {
    const int32_t minutes = (totalSeconds / 60) % 60;
    const int32_t secs = totalSeconds % 60;
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", static_cast<int>(minutes), static_cast<int>(secs));
    return buffer;
}

void LevelTimer::OnEnable() {
    // Once per life: the panel that holds the clock is hidden and shown again
    // at GameStart itself, and a second subscription would add nothing.
    if (subscribed) return;
    auto* bus = EventManager::Instance();
    if (!bus) return;
    subscribed = true;
    bus->SubscribeEvent(GameEventType::GameStart, [this] { StartTimer(); });
    bus->SubscribeEvent(GameEventType::GameEnd, [this] { StopTimer(); });
}

// A second start restarts the one clock.
void LevelTimer::StartTimer() { timer.Start(1.0, 1.0); }

void LevelTimer::Update() {
    if (timer.Reached()) Tick();
}

void LevelTimer::Tick() {
    ++seconds;
    if (timeTextField) timeTextField->text = Format(seconds);
}

}  // namespace stackshot
