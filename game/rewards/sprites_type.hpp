/*
 * Numbers the part kinds and gives each number its text. The enum holds the values, and the
 * EnumNames specialisation lists the member names for the engine's name lookup, which supplies the
 * text for preference keys and log messages.
 */
#pragma once

#include <string_view>

#include "engine/serial/record.hpp"

// The car-part kinds. The values are stored (as numbers in the vehicle's choice
// list, by name in the per-kind choice keys), so they never change.
enum class SpritesType {
    tyres = 0,
    doorHandle = 1,
    engine = 2,
    bumper = 3,
    windscreen = 4,
    paintColor = 5,
    bonnetVent = 6,
    sideMirrors = 7,
    rearRoof = 8,
    interior = 9,
    bumperBack = 10,
    backInterior = 11,
    megaReward = 12,
    diggyBack = 13,
    headlights = 14,
    InteriorSeats = 15,
};

// A new kind needs an entry here as well as a value above. A kind 16 without one would be stored
// under a key ending in -16, and naming it later would leave that choice unread. Changing a text
// has the same effect on keys already stored.
template <>
struct engine::EnumNames<SpritesType> {
    static constexpr std::string_view kTypeName = "SpritesType";
    static constexpr EnumMember<SpritesType> kMembers[] = {
        {SpritesType::tyres, "tyres"},           {SpritesType::doorHandle, "doorHandle"},
        {SpritesType::engine, "engine"},         {SpritesType::bumper, "bumper"},
        {SpritesType::windscreen, "windscreen"}, {SpritesType::paintColor, "paintColor"},
        {SpritesType::bonnetVent, "bonnetVent"}, {SpritesType::sideMirrors, "sideMirrors"},
        {SpritesType::rearRoof, "rearRoof"},     {SpritesType::interior, "interior"},
        {SpritesType::bumperBack, "bumperBack"}, {SpritesType::backInterior, "backInterior"},
        {SpritesType::megaReward, "megaReward"}, {SpritesType::diggyBack, "diggyBack"},
        {SpritesType::headlights, "headlights"}, {SpritesType::InteriorSeats, "InteriorSeats"},
    };
};
