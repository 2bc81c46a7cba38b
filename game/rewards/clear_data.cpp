/*
 * Deletes the stored choice through PartChoice, which then announces the change.
 */
#include "game/rewards/clear_data.hpp"

#include "game/rewards/part_choice.hpp"

void ClearData::Clear() {
    PartChoice::ClearRunning(_spritesType);
}
