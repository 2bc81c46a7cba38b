/*
 * Runs the door's steps by giving the inherited swap animation different parts and follow-ups, and
 * by moving the cover and glass with relative local tweens. Opening the cover and the first two
 * swaps end by switching on an object. The last swap instead leads without further input through
 * closing the cover and raising the glass to the task's completion. The cover's opening has to
 * finish before its closing starts, since the closing undoes the same offsets rather than
 * returning to a stored position.
 */
#include "game/tasks/tarsk/door_fixing.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/level/car_stage.hpp"

namespace Tarsk {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Tweens;
using engine::Vector3;

// Opening adds these offsets and closing adds their negatives: a cover at local (0, 0) goes to (0,
// 2), then (-50, 2), and returns by the same path.
const Vector3 kLift{0, 2, 0};
const Vector3 kSlide{-50, 0, 0};
constexpr double kLiftSeconds = 0.5;
constexpr double kSlideDelay = 0.1;
constexpr double kSlideSeconds = 1.0;
constexpr double kCloseSlideSeconds = 0.5;
constexpr double kLowerSeconds = 1.0;
const Vector3 kGlassRise{0, 5.3f, 0};
constexpr double kGlassSeconds = 3.0;
constexpr float kCompleteDelay = 1.0f;
constexpr int kOnTop = 999;

// SetRelative makes `by` an offset from the object's local position instead of a target. The tween
// is returned so that callers can add a delay and a completion callback.
engine::Tween MoveBy(GameObject& object, const Vector3& by, double seconds, engine::Ease ease) {
    return Tweens::LocalMove(object.transform(), by, seconds).SetRelative().SetEase(ease);
}

}  // namespace

DoorFixing::DoorFixing() {
    // ChangeAccessory is not listed because the base constructor has registered it already.
    RegisterOperation("OnpenCoverEffect", &DoorFixing::OnpenCoverEffect);
    RegisterOperation("CloseCoverEffect", &DoorFixing::CloseCoverEffect);
}

void DoorFixing::SwitchOn(const Ref<GameObject>& object, const char* what) {
    if (GameObject* o = object.get())
        o->SetActive(true);
    else
        engine::Log::Warning(Prefix() + "no " + what + " to switch on");
}

void DoorFixing::ChangeAccessory(int id) {
    if (id < 0 || id > 2 || !FirstRun("swap " + std::to_string(id))) return;
    const Ref<DoorFixing> self(this);
    switch (id) {
        case 0:
            // A null old part sends the swap straight to the new part's arrival, so swaps 0 and 2
            // take 1.85 s, while swap 1 with its old speaker takes 3.9 s.
            ChangeAccessoryEffect(nullptr, pieces, placeClip, [self] {
                if (DoorFixing* task = self.get()) task->SwitchOn(task->placingItems, "placingItems");
            });
            break;
        case 1:
            ChangeAccessoryEffect(oldSpeaker, newSpeaker, placeClip, [self] {
                if (DoorFixing* task = self.get()) task->SwitchOn(task->lockOutline, "lockOutline");
            });
            break;
        default:
            ChangeAccessoryEffect(nullptr, doorLock, placeClip, [self] {
                // CloseCoverEffect has its own once-only check, so if the cover's closing was
                // started earlier, this call ends in a warning.
                if (DoorFixing* task = self.get()) task->CloseCoverEffect();
            });
            break;
    }
}

void DoorFixing::OnpenCoverEffect() {
    // Needed because the moves are relative: a second run would lift the cover by another 2 and
    // slide it a further 50.
    if (!FirstRun("the cover's opening")) return;
    PlayOnce(placeClip, "placeClip");
    GameObject* c = cover.get();
    if (!c) {
        engine::Log::Warning(Prefix() + "no cover to open");
        SwitchOn(buffGo, "buffGo");
        return;
    }
    MoveBy(*c, kLift, kLiftSeconds, engine::Ease::OutQuad).OnComplete([self = Ref<DoorFixing>(this)] {
        DoorFixing* task = self.get();
        GameObject* lifted = task ? task->cover.get() : nullptr;
        if (!lifted) return;
        task->PlayOnce(task->moveClip, "moveClip");
        // Started from the lift's callback, so buffGo comes on after 0.5 + 0.1 + 1.0 = 1.6 s.
        MoveBy(*lifted, kSlide, kSlideSeconds, engine::Ease::Linear).SetDelay(kSlideDelay).OnComplete([self] {
            if (DoorFixing* t = self.get()) t->SwitchOn(t->buffGo, "buffGo");
        });
    });
}

void DoorFixing::CloseCoverEffect() {
    if (!FirstRun("the cover's closing")) return;
    GameObject* c = cover.get();
    if (!c) {
        engine::Log::Warning(Prefix() + "no cover to close");
        GlassEffect();
        return;
    }
    auto* sprite = c->GetComponent<engine::SpriteRenderer>();
    // Kept by value through both callbacks, because the sprite itself reads 999 until the cover is
    // shut.
    const int order = sprite ? sprite->sortingOrder() : 0;
    if (sprite) sprite->SetSortingOrder(kOnTop);
    PlayOnce(moveClip, "moveClip");
    MoveBy(*c, -kSlide, kCloseSlideSeconds, engine::Ease::OutQuad)
        .OnComplete([self = Ref<DoorFixing>(this), order] {
            DoorFixing* task = self.get();
            GameObject* back = task ? task->cover.get() : nullptr;
            if (!back) return;
            // The cover comes down only after it has slid back, the reverse of the opening; the
            // total is 0.5 + 0.1 + 1.0 = 1.6 s.
            MoveBy(*back, -kLift, kLowerSeconds, engine::Ease::OutQuad)
                .SetDelay(kSlideDelay)
                .OnComplete([self, order] {
                    DoorFixing* t = self.get();
                    if (!t) return;
                    // A cover lost by this point costs only the order reset; the clip and the
                    // glass still follow.
                    if (GameObject* closed = t->cover.get())
                        if (auto* s = closed->GetComponent<engine::SpriteRenderer>())
                            s->SetSortingOrder(order);
                    t->PlayOnce(t->placeClip, "placeClip");
                    t->GlassEffect();
                });
        });
}

void DoorFixing::GlassEffect() {
    GameObject* g = glass.get();
    if (!g) {
        engine::Log::Warning(Prefix() + "no glass to raise");
        GlassRisen();
        return;
    }
    // Switched on before the move starts, so the glass shows during its whole rise.
    g->SetActive(true);
    MoveBy(*g, kGlassRise, kGlassSeconds, engine::Ease::Linear).OnComplete([self = Ref<DoorFixing>(this)] {
        if (DoorFixing* task = self.get()) task->GlassRisen();
    });
}

void DoorFixing::GlassRisen() {
    PlayOnce(placeClip, "placeClip");
    if (CarStage* stage = _stage.get())
        stage->DoneEffect();
    else
        engine::Log::Warning(Prefix() + "no stage to show the done effect");
    // Runs with or without a stage, and the delay counts from here, not from the end of the done
    // effect.
    CompleteTaskWithDelay(kCompleteDelay);
}

}  // namespace Tarsk
