#pragma once

#include "engine/core/component.hpp"

namespace Tarsk {

// The second task model's part-choice panel on the gameplay screen.
class UIReward : public engine::Component {};

}  // namespace Tarsk
