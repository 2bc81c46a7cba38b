/*
 * Keeps the playing flag and start count; enabling starts through Play() too, so both paths are
 * counted.
 */
#include "engine/render/particle_system.hpp"

namespace engine {

void ParticleSystem::Play() {
    if (!isActiveAndEnabled()) return;
    playing_ = true;
    ++playCount_;
}

void ParticleSystem::OnEnabled() {
    if (playOnEnable_) Play();
}

void ParticleSystem::OnDisabled() {
    playing_ = false;
}

}  // namespace engine
