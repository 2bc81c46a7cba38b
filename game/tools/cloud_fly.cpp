/*
 * Drifts the object by frame time; the restart drops any overshoot in x, while y and z carry on.
 */
#include "game/tools/cloud_fly.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

void CloudFly::CloudFlying() {
    engine::Transform& self = transform();
    engine::Vector3 position = self.position() + self.right() * (speed * engine::Time::deltaTime());
    if (position.x > distanceX) position.x = 0.0f;
    self.SetPosition(position);
}
