#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Tarsk {

// The task progress bar of both task models: slides in when a task with
// progress starts, fills as the task reports, and slides out once full.
class ProgressBar : public engine::Component {
public:
    engine::Ref<engine::Image> fillBar;
    engine::Ref<engine::Image> progressIcon;
    // Anchored at (0, 0) when shown, (0, 200) when out of sight.
    engine::Ref<engine::RectTransform> progressHolder;
    engine::Ref<engine::GameObject> tickObject;
    float lastProcess = 0.0f;  // the last progress value accepted

    // Slides in with an empty fill and the task's icon, ready for a new task.
    void Init(const engine::Sprite& icon);
    // Fills to `progress` over 0.25 s; a repeat of the last value is ignored.
    // At 1 or more the bar slides out and passes the between-stage hook.
    void UpdateProgress(float progress);
    void PopProgressBar(bool isPopIn);
    void UpdateIcon(const engine::Sprite& icon);

protected:
    void OnDisabled() override { PopProgressBar(false); }

private:
    void FillCompleted(float progress);
};

}  // namespace Tarsk
