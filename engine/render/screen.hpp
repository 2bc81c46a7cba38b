#pragma once

// The screen of the current scene, in pixels. Each scene starts with a portrait
// phone screen of 1080 x 1920 that does not report its dots per inch (0); tests
// and the app set what they need before the first frame.
//
//   engine::Screen::Set(2560, 1600, 0);   // a tablet that reports no density

namespace engine {

class Scene;

struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 0.0f;  // 0: unknown
};

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // Non-positive sizes are refused (cameras divide by them); a negative
    // density is taken as unknown.
    static void Set(int width, int height, float dpi = 0.0f);
    static void SetDpi(float dpi);

    // The screen of a given scene (cameras of that scene read it).
    static ScreenState& Of(Scene& scene);
    // The current scene's screen, or a detached default with no scene.
    static ScreenState& Current();
};

}  // namespace engine
