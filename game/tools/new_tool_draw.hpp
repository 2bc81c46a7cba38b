#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/scratch/scratch_mask.hpp"

// A tool tip that scratches the current card under it on every frame, pressed
// or not: it touches the card only where the player drags the tool over it.
// Consecutive tip positions are joined, as the brush joins a stroke, so a tool
// picked up and put down elsewhere over the card scratches the line between.
class NewToolDraw : public engine::Component {
public:
    // The tip; without one the tool scratches nothing.
    engine::Ref<engine::GameObject> pos;
    // The card being worked; each card that becomes active hands its mask over.
    engine::Ref<engine::ScratchMask> scratchCardManager;

    NewToolDraw();

    void Draw();
    void HideTool();

protected:
    void OnUpdate() override { Draw(); }
};
