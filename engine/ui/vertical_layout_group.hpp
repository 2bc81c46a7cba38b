#pragma once

#include "engine/core/component.hpp"

namespace engine {

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Stacks the active children that have a RectTransform from the top of the
// group's own rectangle downwards: the first child's top edge sits `top`
// padding below the group's top edge, each next one `spacing` below the one
// before, and each is centred horizontally between the left and right
// paddings. Children keep their sizes; their anchors are set to the group's
// centre so that the placement is a plain anchored position. The group lays
// out when it is enabled, at the end of every frame, and on Layout().
class VerticalLayoutGroup : public Component {
public:
    Padding padding;
    float spacing = 0.0f;

    void Layout();

protected:
    void OnEnabled() override { Layout(); }
    void OnAfterFrame() override { Layout(); }
};

}  // namespace engine
