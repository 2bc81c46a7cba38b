#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "game/tools/new_trigger.hpp"

// Swallows dropped targets four at a time: each of a group goes to the mouth
// (`head`, 0.75 s), then on to `end` (0.5 s), 0.2 s after the one before. Each
// item that reaches the mouth counts `count` down and logs "Done" with what is
// left; from 0 on, every such item raises Done and logs "Done". Items past the
// last full group of four wait for good. An item destroyed before it reaches
// the mouth still counts, when its turn comes; with the mouth or the end
// missing, items go to the other one, or stay, and still count.
class straw : public engine::Component {
public:
    static constexpr int kGroup = 4;
    static constexpr float kToHeadSeconds = 0.75f;
    static constexpr float kToEndSeconds = 0.5f;
    static constexpr float kBetweenItems = 0.2f;

    int count = 0;
    engine::Ref<engine::GameObject> head;
    engine::Ref<engine::GameObject> end;
    engine::Hook<> Done;
    std::vector<engine::Ref<NewTrigger>> newTriggers;

    void AddList(NewTrigger& newTrigger);
    engine::Sequence Hut(std::vector<engine::Ref<NewTrigger>> temp);

private:
    void Swallow(const engine::Ref<NewTrigger>& item);
    void CountOne();
};
