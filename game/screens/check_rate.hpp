#pragma once

#include "engine/core/component.hpp"
#include "engine/core/connection.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "game/core/game_event.hpp"

// Hides an object (typically the rating button, possibly its own) once the
// game has been rated: at once when the rating is given, and at every later
// switch-on, in this launch and every later one.
class CheckRate : public engine::Component {
public:
    engine::Ref<engine::GameObject> rateObject;

    void OnChange(GameEvent param);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void HideWhenRated();

    engine::Connection rated_;
};
