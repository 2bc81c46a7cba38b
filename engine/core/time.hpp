#pragma once

namespace engine {

// The clocks of one scene. Kept in double so that sums of exactly representable
// steps (1/64 s) stay exact for the length of any run; Time hands out floats
// because that is what game code stores.
struct Clock {
    double time = 0.0;  // game time: advances by real delta * time scale
    double deltaTime = 0.0;
    double unscaledTime = 0.0;  // real time
    double unscaledDeltaTime = 0.0;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0.0;
    double fixedAccumulator = 0.0;
    float timeScale = 1.0f;
    long frameCount = 0;  // frames begun; the first Step is frame 1
};

// Static view of the current scene's clock, the way game code reads time. With
// no current scene it reads (and writes) a detached default clock.
class Time {
public:
    static float deltaTime();
    static float time();
    static float unscaledDeltaTime();
    static float unscaledTime();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static int frameCount();

    static float timeScale();
    // 0 stops game time; negative, infinite and NaN values are taken as 0.
    // Applies from the next frame.
    static void SetTimeScale(float scale);

    static float fixedDeltaTime();
    // Non-positive steps are refused (they would never end a frame's fixed loop).
    static void SetFixedDeltaTime(float seconds);

    // The frame-rate cap and vertical-sync count are app-wide: AppSettings.

    static Clock& Current();
};

}  // namespace engine
