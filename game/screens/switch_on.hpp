#pragma once

#include "engine/core/component.hpp"
#include "engine/core/connection.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"

// One on/off switch of the settings popup, on the object of its button: shows
// the sound, music or vibration manager's switch from its switch-on and flips
// it on a tap, the knob sliding between -value and +value along local x.
class switch_ON : public engine::Component {
public:
    int id = 0;  // 0 sound, 1 music, 2 vibration; any other id flips nothing
    bool isOn = false;
    engine::Ref<engine::Image> img;  // the background
    engine::Sprite spOn;
    engine::Sprite spOff;
    engine::Ref<engine::GameObject> icon;  // the knob, with its own image
    engine::Sprite iconOn;
    engine::Sprite iconOff;
    // The knob's travel, taken from its authored position at the first switch-on.
    float value = 0.0f;

    // Shows isOn; the knob gets there in `time` seconds of game time.
    void SetSwitch(float time);

protected:
    void OnEnabled() override;
    void OnFirstUpdate() override;

private:
    void OnTap();
    void ReadState();

    engine::Connection tap_;
};
