#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "game/rewards/sprites_type.hpp"

// The second task model's stored part choices: the running vehicle's
// LevelManager::carRewards, at most one entry per part kind.
namespace StoredReward {

// The running vehicle's chosen variant of `kind` when it is an index below
// `options`. None when nothing of that kind is chosen; a stored id outside
// [0, options) was written by another content set (or damaged) and is ignored
// with a warning from `reader`, as is a scene without a level manager.
std::optional<int> Find(SpritesType kind, std::size_t options, const std::string& reader);

}  // namespace StoredReward
