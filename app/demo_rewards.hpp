#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/connection.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "game/economy/spin_controller.hpp"

namespace app::demo {

// The daily rewards of the demo: a check-in calendar of a week, a wheel of
// eight prizes, the coin pool and the time helpers, and the panel
// that shows the calendar and the wheel while the home screen is up and in
// the break after a restored vehicle (while the next-level button shows).
// Everything won flies in as coins, and the coins reach the scene's wallet.
void AddRewards(engine::Scene& scene);

// The panel's own wiring, as a screen's content would have it: the calendar
// entry of today can be taken once, and a prize the wheel lands on is paid
// out in coins.
class RewardsPanel : public engine::Component {
public:
    engine::Ref<engine::GameObject> content;           // what shows
    std::vector<engine::Ref<engine::Button>> entries;  // one per calendar entry
    engine::Ref<SpinController> wheel;
    engine::Ref<engine::GameObject> wallet;  // where the coins fly to

    bool Shown() const { return content && content->activeInHierarchy(); }
    // The calendar entry today's check-in day offers, while it is untaken.
    engine::Button* TodaysEntry() const;
    void TakeEntry(int index);

protected:
    void OnEnabled() override;
    void OnDisabled() override { notices_.Reset(); }
    void OnUpdate() override;

private:
    int TodaysIndex() const;
    void OnNotice(bool notice);
    void FlyCoins(const engine::Transform& from, int value);

    engine::Connection notices_;
};

}  // namespace app::demo
