/*
 * Supplies inert components whose constructors bind operation names to empty members, so a named
 * call has a target and returns at once. Lifecycle, trigger and pointer overrides are empty too,
 * and no method here reads or writes a field. Task types are only forward-declared, which keeps
 * the task headers out of this one. Members that return a sequence give nullopt, so a caller must
 * test the result before starting it.
 */
#pragma once

// Props, tools and utility components that stage templates and the declared
// tasks still name. They keep their operations so that such content stays
// valid, but none of them does anything: a result is none or false, and a
// timed sequence has no steps. Animation events may reach the operations that
// take nothing or a number, so those are registered by name; the others are
// for code and authored wiring only.

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/pointer_handlers.hpp"

// A declaration is enough for the task types because they appear here only as the argument of
// engine::Ref; code that uses what a ref points at needs the full type.
class TyreChnageCheverlet;
class TyreChangeNew;
class CheverletDoorFixing;
class MudRemoval;
// Declared early because Highlighter names it as a vector element before its definition further
// down. The type must be complete before any member of that vector is used.
struct MaterialProperty;
namespace Quillon::Velvane::CargoLevel {
class CargoSideBuff;
}
namespace Quillon::Velvane::PorscheLevel {
class PorscheMetalRemove;
}

// The explicit numbers keep each value's meaning if the enumerators are ever reordered.
enum class TweenType { Position = 0, Rotation = 1, Scale = 2 };

enum class ScratchCollisionType { scratch = 0, doorFixing = 1 };

// Changes no particles: the named operation and the first update both reach empty bodies.
class AdjustParticleCount : public engine::Component {
public:
    AdjustParticleCount() {
        RegisterOperation("CheckAndAdjustParticles", &AdjustParticleCount::CheckAndAdjustParticles);
    }

    void CheckAndAdjustParticles() {}

protected:
    void OnFirstUpdate() override {}
};

// The object stays active through a DeactivateObject event, and neither enabling nor disabling
// starts anything.
class AutoSwithcOff : public engine::Component {
public:
    AutoSwithcOff() { RegisterOperation("DeactivateObject", &AutoSwithcOff::DeactivateObject); }

    void DeactivateObject() {}

protected:
    void OnEnabled() override {}
    void OnDisabled() override {}
};

// Registers no operation of its own, and enabling it produces no tap.
class AutoTap : public engine::Component {
protected:
    void OnEnabled() override {}
};

class BoneRubberEffect : public engine::Component {
public:
    // ReleasePull and StartEffect get names; the collider press and release do not, so they are
    // left to calls from code.
    BoneRubberEffect() {
        RegisterOperation("ReleasePull", &BoneRubberEffect::ReleasePull);
        RegisterOperation("StartEffect", &BoneRubberEffect::StartEffect);
    }

    void ReleasePull() {}
    void StartEffect() {}
    // The engine has no press on an object's own collider; these mark the moments.
    void OnPressOnCollider() {}
    void OnReleaseOnCollider() {}

protected:
    void OnFirstUpdate() override {}
    void OnUpdate() override {}
    void OnAfterFrame() override {}
};

// Adds neither fields nor named operations, and enabling it changes nothing.
class BumperHandling : public engine::Component {
protected:
    void OnEnabled() override {}
};

// Not the working lifter of the second model (Tarsk::CheverletLifter).
class CheverletLifter : public engine::Component {
public:
    // No operation below reads this ref, so they behave the same whether it is set or not.
    engine::Ref<TyreChnageCheverlet> tyreChange{};

    CheverletLifter() {
        RegisterOperation("PlayHandleAnimation", &CheverletLifter::PlayHandleAnimation);
        RegisterOperation("PlayLifter", &CheverletLifter::PlayLifter);
        RegisterOperation("PlayJackAudio", &CheverletLifter::PlayJackAudio);
        // Takes a number, which an event can carry; the value is ignored, so changeLayer(8) leaves
        // the layer as it was.
        RegisterOperation("changeLayer", &CheverletLifter::changeLayer);
        RegisterOperation("LifterGoingBack", &CheverletLifter::LifterGoingBack);
    }

    void PlayHandleAnimation() {}
    void PlayLifter() {}
    void PlayJackAudio() {}
    void changeLayer(int /*newLayer*/) {}
    void LifterGoingBack() {}

protected:
    void OnEnabled() override {}
};

// The four named operations call no audio or vibrate manager, so their events give neither sound
// nor haptics.
class ClothSound : public engine::Component {
public:
    ClothSound() {
        RegisterOperation("PlayDoorSound", &ClothSound::PlayDoorSound);
        RegisterOperation("PlayDrillSound", &ClothSound::PlayDrillSound);
        RegisterOperation("PlayScrewSound", &ClothSound::PlayScrewSound);
        RegisterOperation("PlayHaptic", &ClothSound::PlayHaptic);
    }

    void PlayDoorSound() {}
    void PlayDrillSound() {}
    void PlayScrewSound() {}
    void PlayHaptic() {}

protected:
    void OnFirstUpdate() override {}
};

// Keeps no oscillation or fade state, so its operations can arrive in any order, repeated or
// without a start.
class CobWebEffect : public engine::Component {
public:
    CobWebEffect() {
        RegisterOperation("StartOscillation", &CobWebEffect::StartOscillation);
        RegisterOperation("FadeOutCobweb", &CobWebEffect::FadeOutCobweb);
        RegisterOperation("ResetOscillation", &CobWebEffect::ResetOscillation);
        RegisterOperation("StartEffect", &CobWebEffect::StartEffect);
    }

    void StartOscillation() {}
    void FadeOutCobweb() {}
    void ResetOscillation() {}
    void StartEffect() {}

protected:
    void OnFirstUpdate() override {}
    void OnUpdate() override {}
    // The collider goes unread, and neither entering nor leaving starts an oscillation.
    void OnTriggerBegin(engine::Collider2D& /*other*/) override {}
    void OnTriggerEnd(engine::Collider2D& /*other*/) override {}
};

// Adds nothing to engine::Component; it serves only as a type that can be attached and looked up.
class CollisionObject : public engine::Component {};

// Tracks no hold time or swipe, so OnHoldComplete and OnUpwardSwipeDetected are never raised from
// inside the class.
class DentPuller : public engine::Component {
public:
    DentPuller() {
        RegisterOperation("OnHoldComplete", &DentPuller::OnHoldComplete);
        RegisterOperation("MoveToolAtPoint", &DentPuller::MoveToolAtPoint);
        RegisterOperation("OnUpwardSwipeDetected", &DentPuller::OnUpwardSwipeDetected);
    }

    void OnHoldComplete() {}
    void MoveToolAtPoint() {}
    void OnUpwardSwipeDetected() {}
    // The engine has no press on an object's own collider; these mark the moments.
    void OnPressOnCollider() {}
    void OnReleaseOnCollider() {}

protected:
    void OnFirstUpdate() override {}
    void OnUpdate() override {}
};

// Not the working hint hand of the second model (Tarsk::Handholding).
class Handholding : public engine::Component {
protected:
    void OnUpdate() override {}
};

class Highlighter : public engine::Component {
public:
    // Starts empty. Its elements have no members, so the list can hold a count of entries but no
    // property values.
    std::vector<MaterialProperty> materialProperties{};

protected:
    void OnFirstUpdate() override {}
    void OnUpdate() override {}
};

// As a PointerUpHandler it can still receive a release, but the handler does not pass it on to
// PerformAction.
class ImageClickHandler : public engine::Component, public engine::PointerUpHandler {
public:
    ImageClickHandler() { RegisterOperation("PerformAction", &ImageClickHandler::PerformAction); }

    void PerformAction() {}
    void OnPointerUp(const engine::PointerEventData& /*e*/) override {}

protected:
    void OnFirstUpdate() override {}
};

// Has the same operation names as CheverletLifter but refers to another task type. The two share
// no code, so a name added to one does not appear in the other.
class LifterHandler : public engine::Component {
public:
    engine::Ref<TyreChangeNew> tyreChange{};

    LifterHandler() {
        RegisterOperation("PlayHandleAnimation", &LifterHandler::PlayHandleAnimation);
        RegisterOperation("PlayLifter", &LifterHandler::PlayLifter);
        RegisterOperation("PlayJackAudio", &LifterHandler::PlayJackAudio);
        RegisterOperation("changeLayer", &LifterHandler::changeLayer);
        RegisterOperation("LifterGoingBack", &LifterHandler::LifterGoingBack);
    }

    void PlayHandleAnimation() {}
    void PlayLifter() {}
    void PlayJackAudio() {}
    void changeLayer(int /*newLayer*/) {}
    void LifterGoingBack() {}

protected:
    void OnEnabled() override {}
};

// Makes no device check: enabling it leaves mudRemoval untouched.
class LowEndDeviceHelper : public engine::Component {
public:
    engine::Ref<MudRemoval> mudRemoval{};

protected:
    void OnEnabled() override {}
};

// No offset builds up over the frames, since the update and the named operation are both empty.
class MaterialOffsetRotator : public engine::Component {
public:
    MaterialOffsetRotator() { RegisterOperation("RotateMaterial", &MaterialOffsetRotator::RotateMaterial); }

    void RotateMaterial() {}

protected:
    void OnUpdate() override {}
};

// Completes the type that Highlighter's vector names; even without members, each element takes at
// least one byte.
struct MaterialProperty {};

class MetalCollision : public engine::Component {
public:
    engine::Ref<Quillon::Velvane::PorscheLevel::PorscheMetalRemove> cargoSideBuff{};

    MetalCollision() { RegisterOperation("CheckThreshold", &MetalCollision::CheckThreshold); }

    void CheckThreshold() {}
    // Left unregistered because it takes an object pointer. The pointer is never dereferenced, so
    // null is accepted.
    void RemoveScratch(engine::GameObject* /*otherObj*/) {}

protected:
    // Neither staying in contact nor leaving it leads to CheckThreshold, so the length of a
    // contact has no effect.
    void OnTriggerStay(engine::Collider2D& /*other*/) override {}
    void OnTriggerEnd(engine::Collider2D& /*other*/) override {}
};

// Enabling starts no loop, so disabling has nothing to stop and the position stays as it was.
class MoveUpDownLoop : public engine::Component {
protected:
    void OnEnabled() override {}
    void OnDisabled() override {}
};

// Holds no clip or audio source; both named operations return without a sound.
class PlayTyreSound : public engine::Component {
public:
    PlayTyreSound() {
        RegisterOperation("PlayLifter", &PlayTyreSound::PlayLifter);
        RegisterOperation("PlayScrew", &PlayTyreSound::PlayScrew);
    }

    void PlayLifter() {}
    void PlayScrew() {}
};

// The callbacks are dropped, not run: Cut(next) returns without calling next, so a caller that
// continues only from its callback never continues. An empty std::function is accepted for the
// same reason.
class Pliers : public engine::Component {
public:
    void OpenPliers(const std::function<void()>& /*action*/) {}
    void ClosePliers(const std::function<void()>& /*action*/) {}
    void RotatePliers(const std::function<void()>& /*action*/) {}
    void Cut(const std::function<void()>& /*onComplete*/) {}
};

// Leaves the object as it was on enable, so disabling has nothing to undo.
class PopInOutLoop : public engine::Component {
protected:
    void OnEnabled() override {}
    void OnDisabled() override {}
};

// A plain class rather than a component, so it cannot be attached to a game object.
class RampAsset {};

class RectTweener : public engine::Component {
public:
    // The braces give the zero value, Position; enabling starts no tween from it.
    TweenType tweenType{};

protected:
    void OnEnabled() override {}
    void OnDisabled() override {}
};

class ScaleToFitScreen : public engine::Component {
public:
    // An empty optional means there is no sequence at all, which differs from one that ends at
    // once, so there is nothing to wait on.
    std::optional<engine::Sequence> SetUpSize() { return std::nullopt; }

protected:
    void OnEnabled() override {}
};

class ScrapingItem : public engine::Component {};

class Scrapper : public engine::Component {
public:
    engine::Ref<ScrapingItem> scrapingItem{};

    // The callback is dropped here as in Pliers, and the item may be null because it is not used.
    void Scrap(ScrapingItem* /*scrappingItem*/, const std::function<void()>& /*action*/) {}
    std::optional<engine::Sequence> PlayAudio() { return std::nullopt; }
};

// Not the working scratch zone of the second model (Tarsk::ScratchCollision).
class ScratchCollision : public engine::Component {
public:
    engine::Ref<Quillon::Velvane::CargoLevel::CargoSideBuff> cargoSideBuff{};
    engine::Ref<CheverletDoorFixing> doorFixing{};
    // Starts as scratch through the zero value. No method branches on it, so setting doorFixing
    // changes nothing.
    ScratchCollisionType collisionType{};

    ScratchCollision() { RegisterOperation("CheckThreshold", &ScratchCollision::CheckThreshold); }

    void CheckThreshold() {}
    void RemoveScratch(engine::GameObject* /*otherObj*/) {}
    // Like RemoveScratch, it ignores its object, which is neither destroyed nor detached.
    void RemoveDoorPiece(engine::GameObject* /*otherObj*/) {}

protected:
    void OnTriggerStay(engine::Collider2D& /*other*/) override {}
    void OnTriggerEnd(engine::Collider2D& /*other*/) override {}
};

class SpriteAnimator : public engine::Component {
public:
    SpriteAnimator() {
        RegisterOperation("Play", &SpriteAnimator::Play);
        RegisterOperation("Stop", &SpriteAnimator::Stop);
    }

    void Play() {}
    void Stop() {}
    // Always false, so a caller that uses it to hold back input over the UI is never held back.
    bool IsPointerOverUI() const { return false; }

protected:
    void OnCreated() override {}
    void OnFirstUpdate() override {}
    void OnUpdate() override {}
};

class SpriteFadeAnimation : public engine::Component {
public:
    SpriteFadeAnimation() {
        RegisterOperation("RestartAnimation", &SpriteFadeAnimation::RestartAnimation);
        RegisterOperation("OnLastSpriteReached", &SpriteFadeAnimation::OnLastSpriteReached);
    }

    // The four fade members are independent: none calls another, and none leads to
    // OnLastSpriteReached.
    std::optional<engine::Sequence> StartFadeIn() { return std::nullopt; }
    std::optional<engine::Sequence> FadeSequence() { return std::nullopt; }
    std::optional<engine::Sequence> FadeIn(engine::SpriteRenderer* /*renderer*/) { return std::nullopt; }
    std::optional<engine::Sequence> FadeInBothSimultaneously() { return std::nullopt; }
    void RestartAnimation() {}
    void OnLastSpriteReached() {}

protected:
    void OnFirstUpdate() override {}
    void OnUpdate() override {}
};

class WeldingRotator : public engine::Component {
public:
    // The registered operation takes an int, so an event can supply the count; SetObjectState
    // takes a bool and is left to code.
    WeldingRotator() { RegisterOperation("RunFullAnimationCycle", &WeldingRotator::RunFullAnimationCycle); }

    // No count is special: zero, negative and large values all return at once.
    void RunFullAnimationCycle(int /*cycles*/) {}
    void SetObjectState(bool /*state*/) {}

protected:
    void OnDisabled() override {}
};
