/*
 * Forwards Time's static accessors to the clock of whichever runtime is current at the moment of
 * the call; nothing is cached here, and the two setters store their argument in that clock
 * unchanged.
 */
#include "engine/time/Time.h"

#include "engine/runtime/Runtime.h"

namespace engine {

static Clock& C() { return Runtime::Current().clock(); }

float Time::DeltaTime() { return C().deltaTime; }
float Time::UnscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return C().fixedDeltaTime; }
double Time::Now() { return C().time; }
double Time::UnscaledNow() { return C().unscaledTime; }
long Time::FrameCount() { return C().frameCount; }
float Time::TimeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) { C().timeScale = scale; }
void Time::SetFixedDeltaTime(float step) { C().fixedDeltaTime = step; }

}  // namespace engine
