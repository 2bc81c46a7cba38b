/*
 * Answers every time query from the current scene's clock, looked up afresh on each call, so
 * results follow a change of scene. The setters filter their input before writing to that same
 * clock.
 */
#include "engine/core/time.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"

namespace engine {

Clock& Time::Current() {
    // Static, so a value written with no current scene is still there for later reads without one.
    static Clock detached;
    Scene* scene = Scene::Current();
    return scene ? scene->clock() : detached;
}

float Time::deltaTime() {
    return static_cast<float>(Current().deltaTime);
}
float Time::time() {
    return static_cast<float>(Current().time);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(Current().unscaledDeltaTime);
}
float Time::unscaledTime() {
    return static_cast<float>(Current().unscaledTime);
}
double Time::timeAsDouble() {
    return Current().time;
}
double Time::unscaledTimeAsDouble() {
    return Current().unscaledTime;
}
int Time::frameCount() {
    return static_cast<int>(Current().frameCount);
}

float Time::timeScale() {
    return Current().timeScale;
}
void Time::SetTimeScale(float scale) {
    // NaN fails the comparison, so it gives 0 just as -2 does.
    Current().timeScale = scale > 0.0f && std::isfinite(scale) ? scale : 0.0f;
}

float Time::fixedDeltaTime() {
    return static_cast<float>(Current().fixedDeltaTime);
}
void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0.0f)) {
        Log::Warning("fixed step must be positive; kept the previous one");
        return;
    }
    Current().fixedDeltaTime = seconds;
}

}  // namespace engine
