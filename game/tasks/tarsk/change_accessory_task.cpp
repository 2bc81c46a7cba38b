/*
 * Plays a part swap as a chain of tweens in which the completion callback of one stage starts the
 * next: the old part sinks and flies off, then the new one flies in, rises and wobbles into place.
 * The callbacks hold Refs and look the task and its parts up again, since either may be gone by
 * the time a tween ends. The new part, the clip and the caller's callback are handed along the
 * chain until the last stage uses them. Derived classes start swaps here and share the record that
 * keeps a step from running twice.
 */
#include "game/tasks/tarsk/change_accessory_task.hpp"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/screens/screen_type_name.hpp"

namespace Tarsk {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Tweens;
using engine::Vector3;

// Where old parts go and new ones come from, outside the view.
const Vector3 kOffStage{-20, 6, 0};
constexpr int kOnTop = 999;
constexpr float kWobbleDegrees = 2.5f;
constexpr double kWobbleSeconds = 0.1;
// Six yoyo loops are three trips out and back, 6 x 0.1 = 0.6 s; an even count leaves the part at
// the angle it started from.
constexpr int kWobbleLoops = 6;
constexpr double kSinkDelay = 0.25;
constexpr double kSinkSeconds = 0.8;
constexpr float kSinkDepth = 2.0f;
constexpr double kFlySeconds = 1.0;

}  // namespace

ChangeAccessoryTask::ChangeAccessoryTask() {
    // The pointer names a virtual method, so running the operation reaches the derived class's
    // override.
    RegisterOperation("ChangeAccessory", &ChangeAccessoryTask::ChangeAccessory);
}

void ChangeAccessoryTask::ChangeAccessory(int /*id*/) {}

std::string ChangeAccessoryTask::Prefix() const {
    // typeid on the dereferenced object yields its dynamic class, so a derived task logs under its
    // own name.
    return ScreenTypeName(typeid(*this)) + " \"" + gameObject().name() + "\": ";
}

bool ChangeAccessoryTask::FirstRun(const std::string& step) {
    if (std::find(ran_.begin(), ran_.end(), step) == ran_.end()) {
        // Recorded before the step runs, so a second call is refused even while the first is still
        // animating.
        ran_.push_back(step);
        return true;
    }
    engine::Log::Warning(Prefix() + step + " has run already; it runs once");
    return false;
}

void ChangeAccessoryTask::PlayOnce(const engine::AudioClip& clip, const char* what) {
    engine::AudioSource* source = audioSource.get();
    // The source is tested first, so with both missing a single warning appears, about the source.
    if (!source)
        engine::Log::Warning(Prefix() + "no audioSource to play " + what + " on");
    else if (!clip)
        engine::Log::Warning(Prefix() + "no " + what + " to play");
    else
        source->PlayOneShot(clip);
}

void ChangeAccessoryTask::ChangeAccessoryEffect(Ref<GameObject> goOld, Ref<GameObject> goNew,
                                                engine::AudioClip clip, std::function<void()> onComplete) {
    GameObject* old = goOld.get();
    if (!old) {
        // The clip is not played on this path until the new part has settled.
        AddGoNewEffect(std::move(goNew), std::move(clip), std::move(onComplete));
        return;
    }
    PlayOnce(clip, "swap clip");
    if (auto* sprite = old->GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(kOnTop);
    Tweens::Rotate(old->transform(), {0, 0, kWobbleDegrees}, kWobbleSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(kWobbleLoops, engine::LoopType::Yoyo);
    // The next stage hangs on the sink, not the wobble, because the sink ends later: 0.25 + 0.8 =
    // 1.05 s against 0.6 s.
    Tweens::BlendableMoveBy(old->transform(), {0, -kSinkDepth, 0}, kSinkSeconds)
        .SetEase(engine::Ease::InQuad)
        .SetDelay(kSinkDelay)
        .OnComplete([self = Ref<ChangeAccessoryTask>(this), goOld, goNew = std::move(goNew),
                     clip = std::move(clip), onComplete = std::move(onComplete)]() mutable {
            ChangeAccessoryTask* task = self.get();
            GameObject* part = goOld.get();
            // If the task or the old part is gone by now, the chain stops here: no new part
            // arrives and onComplete is not called.
            if (!task || !part) return;
            task->PlayOnce(task->moveClip, "moveClip");
            Tweens::Move(part->transform(), kOffStage, kFlySeconds)
                .OnComplete([self, goNew = std::move(goNew), clip = std::move(clip),
                             onComplete = std::move(onComplete)]() mutable {
                    if (ChangeAccessoryTask* t = self.get())
                        t->AddGoNewEffect(std::move(goNew), std::move(clip), std::move(onComplete));
                });
        });
}

void ChangeAccessoryTask::AddGoNewEffect(Ref<GameObject> goNew, engine::AudioClip clip,
                                         std::function<void()> onComplete) {
    GameObject* part = goNew.get();
    // Here onComplete runs inside this call, without waiting for a tween.
    if (!part) {
        engine::Log::Warning(Prefix() + "a swap has no new part; it ends without one");
        if (onComplete) onComplete();
        return;
    }
    part->SetActive(true);
    Ref<engine::SpriteRenderer> sprite = part->GetComponent<engine::SpriteRenderer>();
    // The part's own order is read before it is raised, then carried to the last callback, which
    // puts it back.
    const int order = sprite ? sprite->sortingOrder() : 0;
    if (sprite) sprite->SetSortingOrder(kOnTop);
    // The target must be read before the part is moved off stage, or its authored place is lost.
    // With y = 1.5 the part flies to y = -0.5 and then rises by 2 to 1.5.
    const Vector3 place = part->transform().position();
    part->transform().SetPosition(kOffStage);
    PlayOnce(moveClip, "moveClip");
    Tweens::Move(part->transform(), {place.x, place.y - kSinkDepth, place.z}, kFlySeconds)
        .OnComplete([self = Ref<ChangeAccessoryTask>(this), goNew, sprite, order, clip = std::move(clip),
                     onComplete = std::move(onComplete)]() mutable {
            GameObject* arrived = goNew.get();
            if (!self || !arrived) return;
            Tweens::BlendableMoveBy(arrived->transform(), {0, kSinkDepth, 0}, kSinkSeconds)
                .SetEase(engine::Ease::InQuad);
            // Runs alongside the rise and carries the end of the swap because it finishes last:
            // 0.25 + 0.6 = 0.85 s against 0.8 s. With the 1 s flight that gives 1.85 s.
            Tweens::Rotate(arrived->transform(), {0, 0, -kWobbleDegrees}, kWobbleSeconds)
                .SetEase(engine::Ease::OutQuad)
                .SetDelay(kSinkDelay)
                .SetLoops(kWobbleLoops, engine::LoopType::Yoyo)
                .OnComplete(
                    [self, sprite, order, clip = std::move(clip), onComplete = std::move(onComplete)] {
                        ChangeAccessoryTask* task = self.get();
                        if (!task) return;
                        if (engine::SpriteRenderer* s = sprite.get()) s->SetSortingOrder(order);
                        task->PlayOnce(clip, "swap clip");
                        if (onComplete) onComplete();
                    });
        });
}

}  // namespace Tarsk
