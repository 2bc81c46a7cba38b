/*
 * Collects dropped targets and hands each full group to a sequence of its own. AddList starts Hut,
 * which calls Swallow for one item after another, and each Swallow leads to one CountOne: from the
 * tween that reaches the mouth, or directly when the item is already gone.
 */
#include "game/tools/straw.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/math/vector3.hpp"
#include "engine/tween/tweens.hpp"

void straw::AddList(NewTrigger& newTrigger) {
    newTriggers.emplace_back(newTrigger);
    if (newTriggers.size() != kGroup) return;
    // The sequence gets its own list, so targets dropped during its pauses gather in the emptied
    // member for the next group.
    std::vector<engine::Ref<NewTrigger>> group = std::move(newTriggers);
    newTriggers.clear();
    StartSequence(Hut(std::move(group)));
}

// Taken by value because the coroutine outlives the call that starts it; a reference could dangle
// after the first wait.
engine::Sequence straw::Hut(std::vector<engine::Ref<NewTrigger>> temp) {
    if (!head || !end) {
        const char* missing = !head && !end ? "head or end" : head ? "end" : "head";
        engine::Log::Warning("straw on \"" + gameObject().name() + "\": no " + std::string(missing) +
                             "; items go to what there is");
    }
    for (std::size_t i = 0; i < temp.size(); ++i) {
        // No wait before the first item, so a group of four starts at about 0, 0.2, 0.4 and 0.6 s.
        if (i > 0) co_await engine::Wait::Seconds(kBetweenItems);
        Swallow(temp[i]);
    }
}

void straw::Swallow(const engine::Ref<NewTrigger>& item) {
    const NewTrigger* target = item.get();
    if (!target) {
        CountOne();
        return;
    }
    const engine::Vector3 from = target->transform().position();
    // With neither object set the item tweens to where it already is, which still takes 0.75 s and
    // still counts.
    const engine::Vector3 mouth = head  ? head->transform().position()
                                  : end ? end->transform().position()
                                        : from;
    const engine::Vector3 last = end ? end->transform().position() : mouth;
    // Tied to the straw rather than the item, so that an item destroyed on its
    // way still reaches the count.
    engine::Tweens::Value<engine::Vector3>(from, mouth, kToHeadSeconds,
                                           [item](engine::Vector3 at) {
                                               if (NewTrigger* t = item.get()) t->transform().SetPosition(at);
                                           })
        .SetTarget(*this)
        .OnComplete([self = engine::Ref<straw>(this), item, last] {
            // The count follows as soon as this second move has started, so Done can be raised
            // while the last item is still on its way to `end`.
            if (NewTrigger* t = item.get()) engine::Tweens::Move(t->transform(), last, kToEndSeconds);
            if (straw* s = self.get()) s->CountOne();
        });
}

void straw::CountOne() {
    --count;
    engine::Log::Info("Done" + std::to_string(count));
    // With `count` at 4, the log runs Done3, Done2, Done1, Done0, and the fourth item raises the
    // hook.
    if (count > 0) return;
    Done.Invoke();
    engine::Log::Info("Done");
}
