#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/particle_system.hpp"
#include "game/level/car_task.hpp"

namespace Tarsk {

// A window whose broken pieces are smashed one at a time, in list order, with
// a hammer; the new windscreen shows after the last. Each SmashBrokenGlass()
// (authored wiring) smashes the next piece, on game time, in 1.2 s:
//   0.0  the hint hand goes; the hammer moves to the piece's point (0.3 s)
//   then three blows: the head swings to 0 degrees (0.2 s); at the impact
//        (0.5, 0.8, 1.1) the car shakes, the piece wobbles, the clip and the
//        particles play, and the head lifts back to 50 degrees (0.1 s)
//   1.2  the piece goes and the hand shows at the next piece's point; after
//        the last piece the windscreen shows instead and the hammer goes
// Angles are world angles about z. A smash called while another runs starts
// the next piece at once, beside it; once the last piece's smash has begun,
// further calls are refused with a warning. What ends the task lies in the
// wiring (a tap on the new windscreen, say).
//
// Missing parts are reported once and their steps skipped, keeping their
// times: without a point the hammer (or the hand) stays where it is, but the
// piece still goes at 1.2 s.
class GlassRemoval : public CarTask {
public:
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kSwingSeconds = 0.2f;
    static constexpr float kLiftSeconds = 0.1f;
    static constexpr int kBlows = 3;
    static constexpr float kSwungAngle = 0.0f;
    static constexpr float kLiftedAngle = 50.0f;

    engine::Ref<engine::GameObject> car;     // shaken at each blow
    engine::Ref<engine::GameObject> hammer;  // its first child is the head
    std::vector<engine::Ref<engine::GameObject>> brokenGlass;
    std::vector<engine::Ref<engine::GameObject>> movePoints;  // one per piece, at its world position
    engine::Ref<engine::GameObject> hand;                     // the hint at the next piece
    engine::Ref<engine::GameObject> windScreen;
    engine::Ref<engine::ParticleSystem> hitParticale;
    engine::Ref<engine::AudioSource> audioSource;
    int brokenGlassIndex = 0;  // the next piece

    GlassRemoval();

    void SmashBrokenGlass();

private:
    void Impact(std::size_t piece);
    void PieceGone(std::size_t piece, bool last);
    // The point of piece `index`, or none with a warning that `what` stays.
    engine::GameObject* Point(std::size_t index, const char* what);
    engine::GameObject* Head();
    void CheckParts();
    void Warn(const std::string& text) const;

    bool lastSmashBegun_ = false;
    bool partsWarned_ = false;
};

}  // namespace Tarsk
