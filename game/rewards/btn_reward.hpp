#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"

// One option button of the first task model's part-choice panel, with its
// video and free badges. Sits on the button's own object.
class btnReward : public engine::Component {
public:
    engine::Ref<engine::GameObject> ads;   // the video badge
    engine::Ref<engine::GameObject> free;  // the free badge
    engine::Ref<engine::Image> image;

    // Shows the badge for a free or a paid option and the option's picture.
    void SetUI(bool isFree, const engine::Sprite& sprite);

    // The button this option is chosen with.
    engine::Button* button() const { return GetComponent<engine::Button>(); }

protected:
    // Pops in from half size.
    void OnEnabled() override;
};
