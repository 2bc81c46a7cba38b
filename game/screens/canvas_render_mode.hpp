#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/canvas.hpp"

// Gives access to the canvas on its own object, looked up on first read and
// kept; while none is found it is looked up again at every read.
class CanvasRenderMode : public engine::Component {
public:
    engine::Ref<engine::Canvas> mThisCanvas;
    // Nothing reads it.
    engine::RenderMode mode = engine::RenderMode::ScreenSpaceOverlay;

    engine::Canvas* ThisCanvas();
    void RenderCamera() {}
};
