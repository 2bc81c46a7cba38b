/*
 * Pays for each restored vehicle and turns wallet and quest events into trace text. VehiclePay
 * looks at the next-level button after each frame; when it appears, coins go to the wallet, then
 * to both quests, and finished quests are rewarded. The reward's amount comes back through
 * QuestRewardEvent into two counters, which PayQuest empties into the wallet, so the subscription
 * has to be live before a payout.
 */
#include "app/demo_wallet.hpp"

#include <utility>

#include "app/trace.hpp"
#include "engine/serial/record.hpp"
#include "engine/ui/button.hpp"
#include "game/core/eventon.hpp"
#include "game/economy/money_manager.hpp"
#include "game/economy/quest_manager.hpp"
#include "game/screens/ui_gameplay.hpp"

namespace app::demo {
namespace {

// The target starts at first and is raised by the same number, so QuestA runs 1, 2, 3 and QuestB
// 300, 600, 900. The last two arguments belong to the reward, not the target.
QuestBase Quest(QuestKind kind, std::string story, int first, RewardKind reward, int amount, int raise) {
    QuestBase base;
    base.kind = kind;
    base.story = std::move(story);
    base.first = first;
    base.raise = first;
    base.reward = {reward, amount, raise};
    return base;
}

}  // namespace

void AddWallet(engine::Scene& scene) {
    scene.CreateObject("MoneyManager").AddComponent<MoneyManager>();
    auto& quests = scene.CreateObject("QuestManager");
    // Authored before it is switched on, as a scene file would have it.
    quests.SetActive(false);
    quests.AddComponent<QuestManager>().bases = {
        Quest(QuestKind::QuestA, "Restore a vehicle", 1, RewardKind::RewardA, 100, 50),
        Quest(QuestKind::QuestB, "Earn 300 coins", 3 * kCoinsPerVehicle, RewardKind::RewardB, 1, 0),
    };
    quests.SetActive(true);
    scene.CreateObject("VehiclePay").AddComponent<VehiclePay>();
}

void VehiclePay::OnEnabled() {
    questPaid_ = Eventon<QuestRewardEvent>::EventStatic.Add(*this, &VehiclePay::OnQuestPaid);
}

void VehiclePay::OnDisabled() {
    questPaid_.Reset();
}

// The level manager shows the next-level button once a vehicle is restored
// and hides it when the next one starts.
void VehiclePay::OnAfterFrame() {
    const UIGameplay* gameplay = UIGameplay::Instance();
    const engine::Button* next = gameplay ? gameplay->btnNextLevel.get() : nullptr;
    const bool shown = next && next->gameObject().activeSelf();
    // Pays on the change from hidden to shown: a button that stays up for 50 frames pays once, and
    // must be seen hidden before it pays again. A null screen or button counts as hidden.
    if (shown && !buttonShown_) PayForVehicle();
    buttonShown_ = shown;
}

void VehiclePay::PayForVehicle() {
    MoneyManager* wallet = MoneyManager::Instance();
    if (wallet) wallet->Collect(kCoinsPerVehicle);
    QuestManager* quests = QuestManager::Instance();
    if (!quests) return;
    quests->Collect(QuestKind::QuestA, 1);
    quests->Collect(QuestKind::QuestB, kCoinsPerVehicle);
    PayQuest(QuestKind::QuestA);
    PayQuest(QuestKind::QuestB);
}

// The payout is announced before the quest saves its raised target: the
// reward reaches the wallet after Reward returns, never inside it.
void VehiclePay::PayQuest(QuestKind kind) {
    QuestManager* quests = QuestManager::Instance();
    if (!quests || !quests->IsDone(kind)) return;
    // Cleared first because OnQuestPaid adds to these while Reward runs; a leftover 100 from the
    // previous quest would be paid twice.
    paidCoins_ = paidSkips_ = 0;
    quests->Reward(kind);
    MoneyManager* wallet = MoneyManager::Instance();
    if (!wallet) return;
    if (paidCoins_ != 0) wallet->Collect(paidCoins_);
    if (paidSkips_ != 0) wallet->CollectSkip(paidSkips_);
}

void VehiclePay::OnQuestPaid(QuestRewardEvent event) {
    const QuestManager* quests = QuestManager::Instance();
    if (!quests) return;
    // The event names the quest but not whether it pays coins or skips, so the quest's own entry
    // decides; a kind with no entry adds nothing.
    for (const QuestBase& base : quests->bases) {
        if (base.kind != event.kind) continue;
        (base.reward.kind == RewardKind::RewardB ? paidSkips_ : paidCoins_) += event.value;
        return;
    }
}

// say must hold a function: an empty std::function throws when the first announcement calls it.
WalletWatch::WalletWatch(Say say) : say_(std::move(say)) {
    wallet_ = Eventon<MoneyData>::EventStatic.Add(*this, &WalletWatch::OnWallet);
    questPaid_ = Eventon<QuestRewardEvent>::EventStatic.Add(*this, &WalletWatch::OnQuestPaid);
}

void WalletWatch::OnWallet(MoneyData data) {
    say_("wallet: " + Trace::Count(data.point, "coin", "coins") + ", " +
         Trace::Count(data.skip, "skip", "skips"));
}

void WalletWatch::OnQuestPaid(QuestRewardEvent event) {
    say_("quest " + std::string(engine::EnumMemberName(event.kind).value_or("?")) + " paid " +
         std::to_string(event.value));
}

std::string WalletText(const MoneyData& data) {
    return Trace::Count(data.point, "coin", "coins") + " and " + Trace::Count(data.skip, "skip", "skips");
}

}  // namespace app::demo
