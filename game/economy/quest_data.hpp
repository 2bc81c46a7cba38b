#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/serial/record.hpp"

// The quests' records. Class, field and member names are the stored format
// ("pupose" among them).

enum class QuestKind { None = 0, QuestA = 1, QuestB = 2 };
enum class RewardKind { None = 0, RewardA = 1, RewardB = 2 };

template <>
struct engine::EnumNames<QuestKind> {
    static constexpr std::string_view kTypeName = "QuestKind";
    static constexpr engine::EnumMember<QuestKind> kMembers[] = {
        {QuestKind::None, "None"}, {QuestKind::QuestA, "QuestA"}, {QuestKind::QuestB, "QuestB"}};
};

template <>
struct engine::EnumNames<RewardKind> {
    static constexpr std::string_view kTypeName = "RewardKind";
    static constexpr engine::EnumMember<RewardKind> kMembers[] = {
        {RewardKind::None, "None"}, {RewardKind::RewardA, "RewardA"}, {RewardKind::RewardB, "RewardB"}};
};

// Authored: what a quest pays, and how much more after each payout.
struct QuestReward {
    RewardKind kind = RewardKind::None;
    int first = 0;
    int raise = 0;
};

// One authored quest: its first target and how much it grows after each payout.
struct QuestBase {
    QuestKind kind = QuestKind::None;
    engine::Sprite avatar;
    std::string story;
    int first = 0;
    int raise = 0;
    QuestReward reward;
};

// The stored state of one quest.
struct QuestSaved {
    QuestKind kind = QuestKind::None;
    int collected = 0;  // progress so far
    int pupose = 0;     // the current target
    int reward = 0;     // the current reward amount

    static constexpr std::string_view kRecordName = "QuestSaved";
    template <class V>
    void Describe(V& v) {
        v("kind", kind);
        v("collected", collected);
        v("pupose", pupose);
        v("reward", reward);
    }
    bool operator==(const QuestSaved&) const = default;
};

// Entry i belongs to the authored quest i.
struct QuestData {
    std::vector<QuestSaved> saveds;

    static constexpr std::string_view kRecordName = "QuestData";
    template <class V>
    void Describe(V& v) {
        v("saveds", saveds);
    }
    bool operator==(const QuestData&) const = default;
};

// Announced when a finished quest is paid.
struct QuestRewardEvent {
    QuestKind kind = QuestKind::None;
    int value = 0;
    bool operator==(const QuestRewardEvent&) const = default;
};
