#pragma once

#include "engine/core/component.hpp"

namespace engine {

// Controls a UI subtree as a whole: its opacity, whether its elements catch the
// pointer, and whether its controls respond. Groups on an element's parents
// combine: any enabled group that blocks nothing or is not interactable turns
// that off for everything below it.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }

private:
    float alpha_ = 1.0f;
    bool blocksRaycasts_ = true;
    bool interactable_ = true;
};

}  // namespace engine
