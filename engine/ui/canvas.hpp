#pragma once

#include "engine/core/component.hpp"

namespace engine {

// How a canvas would be drawn: over the whole screen, in front of a camera, or
// as a flat object in the world. Nothing is drawn here, so the mode is only
// kept for whoever reads it; hit-testing treats every canvas as screen-wide.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a piece of screen-space UI. One canvas unit is one screen pixel.
// Elements belong to their nearest canvas (self or parents); canvases with a
// higher sorting order draw, and catch the pointer, above lower ones.
class Canvas : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }

private:
    int sortingOrder_ = 0;
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
};

}  // namespace engine
