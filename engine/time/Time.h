#pragma once
// Frame time. The game reads these through the static accessors; they refer
// to the current runtime. Inside fixed steps, DeltaTime() is the fixed step.
namespace engine {

struct Clock {
    float deltaTime = 0;  // scaled time of this frame (or of this fixed step)
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 1.0f / 60.0f;
    float timeScale = 1;
    double time = 0;  // scaled seconds since start, at this frame
    double unscaledTime = 0;
    double fixedTime = 0;
    long frameCount = 0;
    bool inFixedStep = false;
    float frameDeltaTime = 0;  // this frame's scaled delta (kept during fixed steps)
};

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static double Now();  // scaled seconds since start
    static double UnscaledNow();
    static long FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static void SetFixedDeltaTime(float step);
};

}  // namespace engine
