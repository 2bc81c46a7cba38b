#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "game/tools/new_drag_drop.hpp"

// The spray of a dragged tool: shown while the tool is dragged, its sound
// started on the first dragging frame and again every clip length after.
// Without a clip it sprays silently; without a tool it does nothing (and says
// so once).
class SprayOnDrag : public engine::Component {
public:
    engine::Ref<NewDragDrop> dragDrag;
    engine::Ref<engine::GameObject> spray;  // optional
    engine::AudioClip audioSpray;
    // Seconds since the clip last started.
    float cooldown = 0.0f;

protected:
    void OnFirstUpdate() override;
    void OnUpdate() override;

private:
    float ClipLength() const { return audioSpray ? audioSpray.length() : 0.0f; }

    bool warnedNoTool_ = false;
};
