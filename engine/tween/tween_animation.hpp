#pragma once

// An authored tween that belongs to its object, such as a transition cover:
// the template gives the recipe, and the tween is made the first time it
// plays (at the first enable when autoPlay is on, else at the first Play or
// Restart). It is kept when it finishes, so Restart always plays it again
// from its beginning: start values back, delay included.
//
//   auto& cover = object.AddComponent<engine::TweenAnimation>([](engine::GameObject& o) {
//       return engine::Tweens::Fade(*o.GetComponent<CanvasGroup>(), 0.0f, 0.5);
//   });
//   cover.Restart();

#include <functional>

#include "engine/core/component.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

class TweenAnimation : public Component {
public:
    using Recipe = std::function<Tween(GameObject& owner)>;

    explicit TweenAnimation(Recipe recipe, bool autoPlay = true);

    bool autoPlay;

    // Makes the tween if needed, and resumes it when paused.
    void Play();
    void Pause();
    // From its beginning; makes the tween if needed.
    void Restart();
    void Kill();
    Tween tween() const { return tween_; }

protected:
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    bool Make();

    Recipe recipe_;
    Tween tween_;
    bool made_ = false;
};

}  // namespace engine
