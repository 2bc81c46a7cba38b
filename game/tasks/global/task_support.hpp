#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scratch/scratch_mask.hpp"

// Small steps the hand-held tool tasks share. Authored references may be
// missing; every step here skips what is not there.
namespace TaskSupport {

// The pointer's screen position through the main camera, on the z = 0 plane;
// nothing without a main camera.
std::optional<engine::Vector3> PointerWorldPoint();

// The play gate: off while a popup is open, and off without a level manager.
bool IsPlayOn();

void SetActive(const engine::Ref<engine::GameObject>& object, bool on);
void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on);
// Switches off the objects that carry the cards.
void SwitchOffCards(const std::vector<engine::Ref<engine::ScratchMask>>& cards);
void MoveTo(const engine::Ref<engine::GameObject>& object, const engine::Vector3& position);
void PlayAudio(const engine::Ref<engine::AudioSource>& source);
void StopAudio(const engine::Ref<engine::AudioSource>& source);
// Off and on again, then played from the start: a burst that restarts at every hit.
void Replay(const engine::Ref<engine::ParticleSystem>& particles);

// count / total; an empty list counts as done, so the task can still end.
float Fraction(int count, std::size_t total);

}  // namespace TaskSupport
