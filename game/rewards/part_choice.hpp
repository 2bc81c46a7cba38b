#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "game/rewards/sprites_type.hpp"

// The first task model's part choices: one integer per vehicle and part kind in
// the key-value store, the chosen option's index counted from 0 in the panel's
// button order. An absent key means no choice.
namespace PartChoice {

// "car_{level}-{kind}", the kind by its member name (car_1-paintColor). A value
// outside the named kinds is written as its number, so it still has a key of
// its own.
std::string Key(int level, SpritesType kind);

// The key of the running vehicle (LevelManager::levelCurrent; vehicle 0 in a
// scene without a level manager, as a fresh level manager would answer).
std::string KeyOfRunningVehicle(SpritesType kind);

// The running vehicle's stored choice of `kind` when it is an index below
// `options`; a stored value outside [0, options) was written by another content
// set and is ignored with a warning.
std::optional<int> ReadRunning(SpritesType kind, std::size_t options, const char* reader);

// Forgets the running vehicle's choice of `kind` and tells every display to
// read it again.
void ClearRunning(SpritesType kind);

}  // namespace PartChoice
