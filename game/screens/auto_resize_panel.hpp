#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/vertical_layout_group.hpp"

// Fits a panel's height to the rows a vertical layout stacks, every frame
// during the first second of game time after each switch-on: the layout's top
// and bottom padding, plus the heights of the rows it stacks (its object's
// children that are switched on and have a rect transform, in child order),
// plus its spacing between each two of them. The width stays as it is.
class AutoResizePanel : public engine::Component {
public:
    static constexpr float kFitSeconds = 1.0f;

    engine::Ref<engine::VerticalLayoutGroup> layoutGroup;
    engine::Ref<engine::RectTransform> panelRect;
    bool run = false;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

private:
    void Fit();

    engine::SequenceHandle stop_;
};
