/*
 * Runs the clean-up as a chain of tweens whose callbacks pass control on. StartTrash arms the
 * object; ClearnTrash disarms it and starts one scale tween per existing group, and the completion
 * of the last one started calls FlyAway, whose move tween ends the chain. The callbacks hold an
 * engine::Ref and test it first, because the component may be gone by the time a tween finishes.
 */
#include "game/tasks/tarsk/trash.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/tasks/global/task_support.hpp"

namespace Tarsk {

using engine::Tweens;

Trash::Trash() {
    RegisterOperation("StartTrash", &Trash::StartTrash);
    RegisterOperation("ClearnTrash", &Trash::ClearnTrash);
}

void Trash::Warn(const std::string& text) const {
    engine::Log::Warning("Trash \"" + gameObject().name() + "\": " + text);
}

void Trash::SetCollider(bool on, const char* step) {
    if (engine::Collider2D* collider = GetComponent<engine::Collider2D>())
        collider->SetEnabled(on);
    else
        Warn(std::string("has no 2D collider to switch ") + (on ? "on" : "off") + " at " + step);
}

void Trash::StartTrash() {
    onStart.Invoke();
    TaskSupport::SetActive(circleMark, true);
    SetCollider(true, "StartTrash");
}

void Trash::ClearnTrash() {
    SetCollider(false, "ClearnTrash");
    TaskSupport::PlayAudio(audioSource);
    TaskSupport::SetActive(circleMark, false);

    // Ends up holding the tween of the last group that exists. A missing group still uses up its
    // k: with only groups 0 and 2 present, group 2 gets order 997 and starts at 0.2 s.
    engine::Tween lastPop;
    for (std::size_t k = 0; k < trashGroups.size(); ++k) {
        engine::GameObject* group = trashGroups[k].get();
        if (!group) {
            Warn("trash group " + std::to_string(k) + " is missing");
            continue;
        }
        if (auto* renderer = group->GetComponent<engine::SpriteRenderer>())
            renderer->SetSortingOrder(kTopSortingOrder - static_cast<int>(k));
        else
            Warn("trash group \"" + group->name() +
                 "\" has no sprite renderer; it is neither sorted nor faded");
        lastPop = Tweens::Scale(group->transform(), kPoppedScale, kPopSeconds)
                      .SetEase(engine::Ease::OutBack)
                      .SetDelay(kPopStagger * static_cast<double>(k));
    }
    // Without a group to wait for, the pile still has to go and say so.
    if (!lastPop) {
        FlyAway();
        return;
    }
    // Delays grow with k and durations are equal, so the tween started last also ends last and one
    // callback covers the whole pile.
    lastPop.OnComplete([self = engine::Ref<Trash>(this)] {
        if (Trash* trash = self.get()) trash->FlyAway();
    });
}

void Trash::FlyAway() {
    for (const auto& group : trashGroups)
        if (engine::GameObject* g = group.get())
            if (auto* renderer = g->GetComponent<engine::SpriteRenderer>())
                Tweens::Fade(*renderer, 0.0f, kFlightSeconds).SetEase(engine::Ease::OutQuad);
    // The move carries the completion rather than a fade, so the chain also ends when no group has
    // a renderer.
    Tweens::Move(transform(), moveDirection, kFlightSeconds)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self = engine::Ref<Trash>(this)] {
            if (Trash* trash = self.get()) {
                trash->gameObject().SetActive(false);
                trash->onComplete.Invoke();
            }
        });
}

}  // namespace Tarsk
