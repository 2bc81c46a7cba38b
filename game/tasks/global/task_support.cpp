/*
 * Gives the tool tasks null-tolerant steps for moving, showing and sounding their objects, plus
 * the pointer point and the play gate they test each frame. Nothing is stored between calls:
 * camera, level manager and references are looked up every time, so an object that has gone is
 * simply skipped.
 */
#include "game/tasks/global/task_support.hpp"

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "game/level/level_manager.hpp"

namespace TaskSupport {

std::optional<engine::Vector3> PointerWorldPoint() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    engine::Vector3 point = camera->ScreenToWorldPoint(engine::Input::pointerPosition());
    // Replaces the depth the camera returns, so tools moved to this point stay on one plane.
    point.z = 0.0f;
    return point;
}

bool IsPlayOn() {
    const LevelManager* level = LevelManager::Instance();
    // The null test comes first, so a scene without a level manager reads as play off.
    return level && level->isPlay;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on) {
    for (const auto& object : objects) SetActive(object, on);
}

void SwitchOffCards(const std::vector<engine::Ref<engine::ScratchMask>>& cards) {
    for (const auto& card : cards)
        if (engine::ScratchMask* c = card.get()) c->gameObject().SetActive(false);
}

void MoveTo(const engine::Ref<engine::GameObject>& object, const engine::Vector3& position) {
    if (engine::GameObject* o = object.get()) o->transform().SetPosition(position);
}

void PlayAudio(const engine::Ref<engine::AudioSource>& source) {
    if (engine::AudioSource* s = source.get()) s->Play();
}

void StopAudio(const engine::Ref<engine::AudioSource>& source) {
    if (engine::AudioSource* s = source.get()) s->Stop();
}

void Replay(const engine::Ref<engine::ParticleSystem>& particles) {
    engine::ParticleSystem* p = particles.get();
    if (!p) return;
    p->gameObject().SetActive(false);
    p->gameObject().SetActive(true);
    p->Play();
}

float Fraction(int count, std::size_t total) {
    // Three of four gives 0.75; integer division would give 0. The result is not clamped, so five
    // of four gives 1.25.
    return total == 0 ? 1.0f : static_cast<float>(count) / static_cast<float>(total);
}

}  // namespace TaskSupport
