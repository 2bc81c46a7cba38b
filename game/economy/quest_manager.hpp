#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/economy/quest_data.hpp"

// The player's quests: progress counted per quest kind toward a target that,
// like the reward, grows by the authored raise after each payout. The state is
// one QuestData stored as XML text under "QuestManager" (XmlPrefs).
//
// At every enable the record is built from `bases` (one fresh entry per
// authored quest: nothing collected, the first target and reward) and then
// replaced by the stored one when there is one. Stored entries pair with
// `bases` by position: a stored list shorter than `bases` (a build that added
// quests) gets fresh entries for the new quests, and entries past `bases` (a
// build that dropped some) stay stored but count for nothing.
//
// With no authored quests, or a stored text that holds another record, there
// is no record: the operations do nothing, IsDone answers false, and nothing is
// written. A damaged stored text is set aside by XmlPrefs and the quests start
// fresh. Nothing is stored until the first Collect or payout. Counters
// saturate at the int range.
class QuestManager : public engine::Component {
public:
    // The cached manager, or the one live QuestManager in the scene; may be none.
    static QuestManager* Instance();

    // Authored quests.
    std::vector<QuestBase> bases;

    // Adds `value` to the progress of every quest of `kind`, saving after each.
    void Collect(QuestKind kind, int value);
    // Whether a quest of `kind` has reached its target.
    bool IsDone(QuestKind kind) const;
    // Pays every finished quest of `kind` in order: announces its reward on
    // Eventon<QuestRewardEvent>, raises its target and reward, saves. The
    // progress stays, so the next payout needs the raised target reached.
    void Reward(QuestKind kind);

protected:
    void OnEnabled() override;

private:
    void Init();
    void Load();
    void Save();
    // Entries paired with an authored quest: the stored ones past `bases` are not.
    std::size_t Paired() const;

    static inline engine::Ref<QuestManager> mInstance;
    std::string questKey = "QuestManager";
    std::optional<QuestData> data;
};
