/*
 * Polls the watched tool's drag flag every frame; that flag alone shows or hides the spray and
 * paces its sound, with `cooldown` carrying the pacing between frames.
 */
#include "game/tools/spray_on_drag.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/core/audio_manager.hpp"

void SprayOnDrag::OnFirstUpdate() {
    // A full clip length up front lets the first dragging frame pass the test in OnUpdate, so the
    // sound starts at once.
    cooldown = ClipLength();
}

void SprayOnDrag::OnUpdate() {
    const NewDragDrop* tool = dragDrag.get();
    if (!tool) {
        if (!warnedNoTool_)
            engine::Log::Warning("SprayOnDrag on \"" + gameObject().name() + "\": no tool to watch");
        warnedNoTool_ = true;
        return;
    }
    engine::GameObject* shown = spray.get();
    if (!tool->IsDragging) {
        if (shown) shown->SetActive(false);
        // Refilled while idle, so each new drag also begins with sound.
        cooldown = ClipLength();
        return;
    }
    if (shown) shown->SetActive(true);
    cooldown += engine::Time::deltaTime();
    if (cooldown < ClipLength()) return;
    if (audioSpray)
        if (AudioManager* audio = AudioManager::Instance()) audio->Play(audioSpray);
    cooldown = 0.0f;
}
