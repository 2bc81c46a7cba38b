#pragma once

#include <memory>
#include <vector>

#include "engine/core/frame_stage.hpp"
#include "engine/tween/internal/tween_record.hpp"

namespace engine {
class Scene;
class Object;
}  // namespace engine

namespace engine::detail {

// The tweens of one scene (a scene module). Runs in FrameStage::Tweens: the
// game-time tweens first, then the real-time ones. Records are pooled, and the
// lists a frame walks are kept between frames, so a frame allocates nothing
// however many tweens run.
class TweenSystem {
public:
    explicit TweenSystem(Scene& scene);
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    Scene& scene() const { return scene_; }

    // A new top-level tween, first updated in the next tween pass.
    TweenRecord& Make(Object* target);
    // A nested tween leaves the top level; its sequence drives it from now on.
    void Nest(TweenRecord& record);

    // Kills every top-level tween of `target` (sequences included, not the
    // tweens inside them); returns how many.
    int KillAll(const Object& target, bool complete);

    double now(bool realTime) const;
    std::size_t activeCount() const;

private:
    void Update();
    void Release(TweenRecord& record);

    Scene& scene_;
    std::vector<std::unique_ptr<TweenRecord>> records_;
    std::vector<TweenRecord*> free_;
    std::vector<TweenRecord*> active_;
    std::vector<TweenRecord*> added_;  // made since the last pass began
};

}  // namespace engine::detail
