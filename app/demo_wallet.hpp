#pragma once

#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/connection.hpp"
#include "engine/core/scene.hpp"
#include "game/economy/money_data.hpp"
#include "game/economy/quest_data.hpp"

namespace app::demo {

// Coins paid for each restored vehicle.
constexpr int kCoinsPerVehicle = 100;

// The demo's wallet and quests: a MoneyManager, a QuestManager with two quests
// (QuestA: restore vehicles, paid in coins, 1 then 2, 3...; QuestB: earn coins,
// paid in skips, 300 then 600...), and the wiring that pays a restored vehicle:
// when the gameplay screen's next-level button shows, the vehicle's coins are
// collected and counted toward both quests, and each finished quest is paid
// into the wallet.
void AddWallet(engine::Scene& scene);

// The wiring, as content would author it on the scene.
class VehiclePay : public engine::Component {
protected:
    void OnEnabled() override;
    void OnDisabled() override;
    // After the frame's sequences and calls, one of which ends the vehicle.
    void OnAfterFrame() override;

private:
    void PayForVehicle();
    void PayQuest(QuestKind kind);
    void OnQuestPaid(QuestRewardEvent event);

    engine::Connection questPaid_;
    bool buttonShown_ = false;
    int paidCoins_ = 0;
    int paidSkips_ = 0;
};

// The trace lines of the wallet's and the quests' announcements:
// "wallet: 100 coins, 1 skip", "quest QuestA paid 100".
class WalletWatch {
public:
    using Say = std::function<void(const std::string&)>;

    explicit WalletWatch(Say say);

private:
    void OnWallet(MoneyData data);
    void OnQuestPaid(QuestRewardEvent event);

    Say say_;
    engine::Connection wallet_;
    engine::Connection questPaid_;
};

// "400 coins and 2 skips".
std::string WalletText(const MoneyData& data);

}  // namespace app::demo
