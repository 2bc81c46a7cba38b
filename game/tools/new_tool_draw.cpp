/*
 * Projects the tip's world position through the mask's camera on each update and scratches at that
 * screen point; a missing mask, tip or camera skips the frame.
 */
#include "game/tools/new_tool_draw.hpp"

#include "engine/render/camera.hpp"

NewToolDraw::NewToolDraw() {
    RegisterOperation("Draw", &NewToolDraw::Draw);
    RegisterOperation("HideTool", &NewToolDraw::HideTool);
}

void NewToolDraw::Draw() {
    engine::ScratchMask* mask = scratchCardManager.get();
    const engine::GameObject* tip = pos.get();
    if (!mask || !tip) return;
    const engine::Camera* camera = mask->camera();
    if (!camera) return;
    mask->ScratchAtScreen(camera->WorldToScreenPoint(tip->transform().position()));
}

void NewToolDraw::HideTool() {
    gameObject().SetActive(false);
}
