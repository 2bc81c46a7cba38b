/*
 * Answers screen size and density from state held per scene; getters and setters alike go through
 * Current, so they follow whichever scene is current at the call.
 */
#include "engine/render/screen.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"

namespace engine {

ScreenState& Screen::Of(Scene& scene) {
    return scene.Module<ScreenState>();
}

ScreenState& Screen::Current() {
    // Shared by calls made with no current scene; nothing here copies its values into a scene.
    static ScreenState detached;
    Scene* s = Scene::Current();
    return s ? Of(*s) : detached;
}

int Screen::width() {
    return Current().width;
}

int Screen::height() {
    return Current().height;
}

float Screen::dpi() {
    return Current().dpi;
}

void Screen::Set(int width, int height, float dpi) {
    if (width <= 0 || height <= 0) {
        Log::Error("Screen::Set: width and height must be positive; the screen was left as it was");
        return;
    }
    ScreenState& s = Current();
    s.width = width;
    s.height = height;
    SetDpi(dpi);
}

void Screen::SetDpi(float dpi) {
    Current().dpi = dpi > 0.0f ? dpi : 0.0f;
}

}  // namespace engine
