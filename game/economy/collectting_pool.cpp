/*
 * Keeps named copies of prefabs and animates groups of them as coins flying between two markers. A
 * copy is free exactly while it is switched off, so Spawn claims one by switching it on and Arrive
 * gives it back by switching it off. CollectRewardAnimate launches the coins, and each then runs
 * its own chain of tweens: pop-in, flight, Arrive. The chains of one call share a Flight, so
 * overlapping fly-ins finish on their own counts, though they use the same markers and add to the
 * same total.
 */
#include "game/economy/collectting_pool.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/random/random.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/extension.hpp"
#include "game/core/vibrate_manager.hpp"
#include "game/economy/saturating.hpp"

namespace {

// Seconds a coin rests between its pop-in and its flight; `speed` does not scale this pause.
constexpr double kBeforeTheFlight = 0.25;
constexpr float kLeastPopIn = 0.1f;
constexpr float kMostPopIn = 0.5f;
// How far from the start marker a coin pops in, on each axis.
constexpr float kScatter = 1.0f;

}  // namespace

// The coins of one fly-in: the callback follows the last of those that flew.
struct CollecttingPool::Flight {
    // Raised once per coin launched; `arrived` has to reach it before the callback runs.
    int flying = 0;
    int arrived = 0;
    std::function<void()> callback;
};

void CollecttingPool::OnFirstUpdate() {
    for (const Preallocation& entry : preAllocations) {
        if (!entry.gameObject) continue;
        for (int i = 0; i < entry.count; ++i)
            pooledGobjects.emplace_back(&CreateGobject(*entry.gameObject, entry.gameObject->name()));
    }
}

engine::GameObject& CollecttingPool::CreateGobject(const engine::Prefab& item, const std::string& tag) {
    engine::GameObject& copy = item.Instantiate(&gameObject());
    // The name is the pool's only lookup key: renaming a copy later would hide it from Spawn.
    copy.SetName(tag);
    copy.SetActive(false);
    return copy;
}

engine::GameObject* CollecttingPool::Spawn(const std::string& tag, const engine::Transform& trans) {
    engine::GameObject* taken = nullptr;
    for (const auto& pooled : pooledGobjects) {
        engine::GameObject* object = pooled.get();
        // A reference whose object is gone is skipped, not removed. With five copies named "Coin"
        // all in flight, nothing matches here and a sixth must come from an expandable template.
        if (object && !object->activeSelf() && object->name() == tag) {
            taken = object;
            break;
        }
    }
    if (!taken) {
        const auto expandable = std::find_if(
            preAllocations.begin(), preAllocations.end(),
            [&](const auto& e) { return e.gameObject && e.gameObject->name() == tag && e.expandable; });
        if (expandable != preAllocations.end()) {
            taken = &CreateGobject(*expandable->gameObject, tag);
            // Registering the new copy is what lets later calls find it again once it is switched
            // off.
            pooledGobjects.emplace_back(taken);
        }
    }
    if (!taken) {
        engine::Log::Info("zzz Pooling null object : " + tag);
        return nullptr;
    }
    taken->transform().SetPosition(trans.position());
    taken->transform().SetRotation(trans.rotation());
    taken->SetActive(true);
    return taken;
}

void CollecttingPool::CollectRewardAnimate(const std::string& name, int valCoin,
                                           const engine::Transform& _startPos,
                                           const engine::Transform& _targetPos,
                                           std::function<void()> callback, int /*valAdd*/, float speed) {
    target = targetPos;
    // Shared ownership is needed because this call returns long before the tweens end; their
    // callbacks keep the Flight alive.
    auto flight = std::make_shared<Flight>();
    flight->callback = std::move(callback);
    engine::GameObject* from = startPos.get();
    engine::GameObject* to = targetPos.get();
    if (from && to) {
        to->transform().SetPosition(_targetPos.position());
        from->transform().SetPosition(_startPos.position());
        engine::Log::Info("ZZ " + from->name() + "  -> " + to->name());
        for (int i = 0; i < valCoin; ++i)
            if (engine::GameObject* coin = Spawn(name, from->transform())) {
                // Spawn has already switched this coin on, so the next pass cannot pick it again.
                ++flight->flying;
                Launch(*coin, from->transform().position(), speed, flight);
            }
        // If 10 are asked for and 7 spawn, 3 are missing and the callback waits for 7. A negative
        // count gives a negative difference and no warning.
        if (const int missing = valCoin - flight->flying; missing > 0)
            engine::Log::Warning("CollecttingPool: " + std::to_string(missing) + " of " +
                                 std::to_string(valCoin) + " \"" + name +
                                 "\" could not be spawned; the fly-in ends with the " +
                                 std::to_string(flight->flying) + " that fly");
    } else {
        engine::Log::Warning("CollecttingPool: no start or target marker; no \"" + name + "\" flies");
    }
    // With nothing to wait for, the caller still hears the fly-in end, though
    // never inside its own call.
    if (flight->flying == 0 && isSetCoin && flight->callback)
        Extension::StartDelayAction(*this, 0.0f, flight->callback);
}

void CollecttingPool::Launch(engine::GameObject& coin, const engine::Vector3& around, float speed,
                             const std::shared_ptr<Flight>& flight) {
    coin.SetActive(true);
    engine::Transform& t = coin.transform();
    const engine::Vector3 offset{engine::Random::Range(-kScatter, kScatter),
                                 engine::Random::Range(-kScatter, kScatter),
                                 engine::Random::Range(-kScatter, kScatter)};
    t.SetPosition(around + offset);
    // The scale must be read before it is zeroed below, as it is the size the pop-in grows back
    // to. Only x is read, and that one number serves as the size of the whole coin.
    tempScale = t.localScale().x;
    t.SetLocalScale({0.0f, 0.0f, 0.0f});
    t.SetLocalRotation(engine::Quaternion::identity());
    // `speed` multiplies the time, so a larger value is slower: at 2 the pop-in lasts 0.2 to 1
    // second. The callbacks hold references, not pointers, and stop if the coin or the pool has
    // gone by then.
    engine::Tweens::Scale(t, tempScale, engine::Random::Range(kLeastPopIn, kMostPopIn) * speed)
        .OnComplete([ref = engine::Ref<engine::GameObject>(coin), self = engine::Ref<CollecttingPool>(this),
                     speed, flight] {
            engine::GameObject* popped = ref.get();
            CollecttingPool* pool = self.get();
            if (!popped || !pool) return;
            // The marker is read when the pop-in ends, so coins still popping in follow a marker
            // that has moved since launch. Without a marker the coin flies to where it already is
            // and so still arrives and is counted.
            const engine::GameObject* end = pool->targetPos.get();
            const engine::Vector3 to = end ? end->transform().position() : popped->transform().position();
            const float duration =
                engine::Random::Range(pool->minAnimDuration, pool->maxAnimDuration) * speed;
            engine::Tweens::Move(popped->transform(), to, duration)
                .SetDelay(kBeforeTheFlight)
                .SetEase(pool->easeType)
                .OnComplete([ref, self, flight] {
                    engine::GameObject* arrived = ref.get();
                    CollecttingPool* p = self.get();
                    if (arrived && p) p->Arrive(*arrived, *flight);
                });
        });
}

void CollecttingPool::Arrive(engine::GameObject& coin, Flight& flight) {
    // Switched off before the callback below runs, so a fly-in started from that callback can
    // already reuse this coin.
    coin.SetActive(false);
    if (VibrateManager* vibrate = VibrateManager::Instance()) vibrate->VibrateCollect();
    if (!isSetCoin) return;
    _c = AddSaturated(_c, 1);
    // Equality holds for one arrival only, the last, so the callback runs once. It relies on
    // `flying` being final, with the launch loop finished.
    if (++flight.arrived == flight.flying && flight.callback) flight.callback();
}
