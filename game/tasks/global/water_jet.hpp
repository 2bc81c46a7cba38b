#pragma once

#include <string_view>

#include "engine/core/connection.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "game/tools/z_tool.hpp"

// The water jet of the moss and mud tasks: on for every frame the gun is used,
// off for every other armed frame (the gun raises one of the two each frame),
// so the jet shows exactly while the player sprays. The pair of handlers lives
// from the task's enable to its disable:
//
//   jet_.Connect(waterGun, waterParticles, "Level2.MossRemoval");  // enabled
//   jet_.Disconnect();                                             // disabled
class WaterJet {
public:
    // Puts the pair on `gun`, whose handlers then switch `particles` (skipped
    // when not set). Without a gun there is nothing to put them on: none are
    // put and one warning names `task`.
    void Connect(const engine::Ref<zTool>& gun, const engine::Ref<engine::GameObject>& particles,
                 std::string_view task);
    // Takes exactly this pair off the gun it went on, whatever the task holds now.
    void Disconnect();

    // The jet off and the gun's object in hand or put away, each when set.
    static void HoldGun(const engine::Ref<zTool>& gun, const engine::Ref<engine::GameObject>& particles,
                        bool inHand);

private:
    engine::Connection used_;
    engine::Connection usedEnd_;
};
