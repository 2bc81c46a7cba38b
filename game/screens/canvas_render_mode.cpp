/*
 * Finds the object's canvas lazily and hands it out as a plain pointer.
 */
#include "game/screens/canvas_render_mode.hpp"

engine::Canvas* CanvasRenderMode::ThisCanvas() {
    if (!mThisCanvas) mThisCanvas = GetComponent<engine::Canvas>();
    return mThisCanvas.get();
}
