/*
 * Keeps quest progress and targets in step with the stored record: Init builds fresh entries, Load
 * lets stored ones replace them, and Collect and Reward pass their changes through Save, which
 * writes the whole record and reads it back. Their loops stop at Paired(), so neither list is
 * indexed past its end and a manager without a record does nothing.
 */
#include "game/economy/quest_manager.hpp"

#include <algorithm>

#include "engine/storage/prefs.hpp"
#include "game/core/eventon.hpp"
#include "game/core/singleton.hpp"
#include "game/core/xml_prefs.hpp"
#include "game/economy/saturating.hpp"

namespace {

QuestSaved Fresh(const QuestBase& base) {
    return QuestSaved{base.kind, 0, base.first, base.reward.first};
}

}  // namespace

QuestManager* QuestManager::Instance() {
    return FindSceneManager(mInstance);
}

void QuestManager::OnEnabled() {
    Init();
}

void QuestManager::Init() {
    data.reset();
    if (bases.empty()) return;
    data.emplace();
    for (const QuestBase& base : bases) data->saveds.push_back(Fresh(base));
    Load();
}

void QuestManager::Load() {
    if (!engine::Prefs::HasKey(questKey)) return;
    data = XmlPrefs::Get<QuestData>(questKey);
    if (!data) return;
    // With two stored entries and three authored quests, only index 2 is added; the stored
    // progress is untouched.
    for (std::size_t i = data->saveds.size(); i < bases.size(); ++i) data->saveds.push_back(Fresh(bases[i]));
}

// Needs a record: the callers get here only below Paired(), which is 0 without one.
void QuestManager::Save() {
    XmlPrefs::Set(questKey, *data);
    Load();
}

std::size_t QuestManager::Paired() const {
    return data ? std::min(data->saveds.size(), bases.size()) : 0;
}

// Save reloads `data`, so each entry is found again by index after it.
void QuestManager::Collect(QuestKind kind, int value) {
    for (std::size_t i = 0; i < Paired(); ++i) {
        QuestSaved& quest = data->saveds[i];
        if (quest.kind != kind) continue;
        quest.collected = AddSaturated(quest.collected, value);
        Save();
    }
}

bool QuestManager::IsDone(QuestKind kind) const {
    for (std::size_t i = 0; i < Paired(); ++i) {
        const QuestSaved& quest = data->saveds[i];
        if (quest.kind == kind && quest.collected >= quest.pupose) return true;
    }
    return false;
}

// The loop visits a quest once, however far its progress has run ahead. With 30 collected, a
// target of 10 and a raise of 5, one call leaves the target at 15, and a second call pays again.
void QuestManager::Reward(QuestKind kind) {
    for (std::size_t i = 0; i < Paired(); ++i) {
        const QuestSaved& quest = data->saveds[i];
        if (quest.kind != kind || quest.collected < quest.pupose) continue;
        const int paid = quest.reward;
        // A listener may collect or pay on this manager: nothing read before
        // the announcement is trusted after it.
        Eventon<QuestRewardEvent>::Trigger(QuestRewardEvent{kind, paid});
        // A listener's own save may have reloaded a shorter record, or none.
        if (i >= Paired()) break;
        QuestSaved& raised = data->saveds[i];
        raised.pupose = AddSaturated(raised.pupose, bases[i].raise);
        raised.reward = AddSaturated(raised.reward, bases[i].reward.raise);
        Save();
    }
}
