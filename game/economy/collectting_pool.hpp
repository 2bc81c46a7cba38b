#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/text.hpp"
#include "game/core/singleton.hpp"

// One pooled template: `count` copies made at the pool's first update, more
// on demand while `expandable`.
struct Preallocation {
    std::shared_ptr<const engine::Prefab> gameObject;
    int count = 5;
    bool expandable = true;
};

// Objects pooled by name (a copy is named after its template and lives under
// the pool, switched off while free), and the coin fly-in: coins pop in
// around a start point, wait 0.25 s, fly to a target, switch off and buzz
// as each arrives, and the callback runs after the last. Everything runs on
// game time. The pool only grows.
//
// Only coins that could be spawned are waited for: a shortfall is one warning,
// and with none flying (none spawned, or a count of 0 or less) the callback
// runs at the next frame. With `isSetCoin` off arrivals are not counted and
// the callback never runs.
class CollecttingPool : public Singleton<CollecttingPool> {
public:
    // Authored.
    std::vector<Preallocation> preAllocations;
    engine::Ref<engine::Text> coinUIText;    // nothing reads it
    engine::Ref<engine::GameObject> target;  // set to `targetPos` by every fly-in
    bool isSetCoin = true;
    float minAnimDuration = 0.0f;  // bounds of a flight, seconds, before `speed`
    float maxAnimDuration = 0.0f;
    float toScale = 1.0f;  // nothing reads it
    engine::Ease easeType = engine::Ease::Unset;
    engine::Vector3 targetPosition;                               // nothing reads it
    int coinAdd = 0;                                              // nothing reads it
    int coinPerAdd = 0;                                           // nothing reads it
    std::vector<engine::Ref<engine::GameObject>> pooledGobjects;  // in creation order
    float tempScale = 0.0f;
    // The pool's own markers, moved to each fly-in's ends.
    engine::Ref<engine::GameObject> startPos;
    engine::Ref<engine::GameObject> targetPos;
    int maxCoins = 0;  // nothing reads it

    // Every arrival over the pool's life (with `isSetCoin`).
    int Coins() const { return _c; }
    void SetCoins(int coins) { _c = coins; }

    // A free pooled object named `tag`, or a new one from an expandable
    // template of that name, placed at `trans` and switched on; none (and a
    // console line) when neither is there.
    engine::GameObject* Spawn(const std::string& tag, const engine::Transform& trans);
    // Flies `valCoin` pooled objects named `name` from `_startPos` to
    // `_targetPos`; `speed` scales every duration; `valAdd` is not used.
    void CollectRewardAnimate(const std::string& name, int valCoin, const engine::Transform& _startPos,
                              const engine::Transform& _targetPos, std::function<void()> callback, int valAdd,
                              float speed);

protected:
    void OnFirstUpdate() override;

private:
    struct Flight;
    engine::GameObject& CreateGobject(const engine::Prefab& item, const std::string& tag);
    void Launch(engine::GameObject& coin, const engine::Vector3& around, float speed,
                const std::shared_ptr<Flight>& flight);
    void Arrive(engine::GameObject& coin, Flight& flight);

    int _c = 0;
};
