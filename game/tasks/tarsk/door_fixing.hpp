#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "game/tasks/tarsk/change_accessory_task.hpp"

namespace Tarsk {

// Rebuilds a door behind its cover, each step once, on game time:
// - OnpenCoverEffect: `placeClip`; the cover lifts by 2 (local, 0.5 s,
//   OutQuad), `moveClip`, and after 0.1 s slides 50 to the left (1 s, Linear);
//   at 1.6 s `buffGo` (the next tool) comes on.
// - Swap 0 places `pieces` (no old part), then `placingItems` comes on; swap 1
//   replaces `oldSpeaker` by `newSpeaker`, then `lockOutline` comes on; swap 2
//   places `doorLock`, then the cover closes. Every swap plays `placeClip`.
// - CloseCoverEffect: the cover at sorting order 999, `moveClip`, 50 back to
//   the right (0.5 s, OutQuad), after 0.1 s down by 2 (1 s, OutQuad); at 1.6 s
//   its order back and `placeClip`. Then the glass comes on and rises by 5.3
//   (local, 3 s, Linear); `placeClip`, the stage's done effect, and the task
//   completes 1 s of real time later.
// From swap 2 to the done effect is 1.85 + 1.6 + 3 = 6.45 s. A missing cover
// or glass leaves out its move (a warning) and the flow goes on at once; with
// no stage there is no done effect (a warning), but the task still completes.
class DoorFixing : public ChangeAccessoryTask {
public:
    engine::Ref<engine::GameObject> cover;
    engine::Ref<engine::GameObject> buffGo;
    engine::Ref<engine::GameObject> pieces;
    engine::Ref<engine::GameObject> oldSpeaker;
    engine::Ref<engine::GameObject> newSpeaker;
    engine::Ref<engine::GameObject> doorLock;
    engine::Ref<engine::GameObject> glass;
    engine::Ref<engine::GameObject> placingItems;
    engine::Ref<engine::GameObject> lockOutline;
    engine::AudioClip placeClip;

    DoorFixing();

    void ChangeAccessory(int id) override;
    void OnpenCoverEffect();
    void CloseCoverEffect();

private:
    void GlassEffect();
    void GlassRisen();
    // Switches an authored object on after a step; a missing one is skipped
    // with a warning, and the flow goes on.
    void SwitchOn(const engine::Ref<engine::GameObject>& object, const char* what);
};

}  // namespace Tarsk
