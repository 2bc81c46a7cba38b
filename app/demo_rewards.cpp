/*
 * Builds the reward managers and their panel into the scene, then drives the panel from its frame
 * update. The calendar, fortune and pool objects stay inactive while their fields are filled and
 * are switched on last. The panel finds the managers through Instance() at the moment of use, so
 * an absent one means no payout rather than a null access. A calendar entry taken and a wheel stop
 * both end in FlyCoins, whose callback credits the money. Calendar entries, wheel slots and prizes
 * are matched by index, so kWeek and kPrizes set the order for all of them.
 */
#include "app/demo_rewards.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/prefab.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/eventon.hpp"
#include "game/economy/check_in_reward_manager.hpp"
#include "game/economy/collectting_pool.hpp"
#include "game/economy/fortune_manager.hpp"
#include "game/economy/money_manager.hpp"
#include "game/economy/time_manager.hpp"
#include "game/screens/ui_gameplay.hpp"
#include "game/screens/ui_home.hpp"

namespace app::demo {
namespace {

using engine::GameObject;
using engine::Vector2;

// The calendar's worth, day by day.
constexpr int kWeek[] = {20, 30, 40, 50, 60, 80, 100};
// The wheel's prizes and how likely each is.
struct Prize {
    int coins;
    float rate;
};
constexpr Prize kPrizes[] = {{10, 5.0f}, {20, 4.0f},  {30, 3.0f},  {50, 3.0f},
                             {80, 2.0f}, {100, 1.5f}, {150, 1.0f}, {200, 0.5f}};
constexpr float kWheelRadius = 1.5f;
// A quicker wheel than the template's default, so that a spin ends well
// inside the five seconds of a break between vehicles.
constexpr float kStepGrowth = 0.005f;
// As many as kMostCoinsPerPrize, so that one full payout can be served from the coins allocated up
// front. Change the two together.
constexpr int kCoinsInThePool = 10;
constexpr int kMostCoinsPerPrize = 10;

// The panel keeps to a strip down the middle of the screen, clear of the
// centres of the home screen's items (in two columns) and of the next-level
// button below it, over every other screen.
constexpr int kPanelOrder = 1000;
constexpr Vector2 kEntrySize{180.0f, 100.0f};
constexpr float kFirstEntryAt = 840.0f;
// Seven entries run from 840 down to 840 - 6 * 120 = 120, and a height of 100 leaves a gap of 20
// between neighbours.
constexpr float kEntryStep = 120.0f;
constexpr Vector2 kButtonSize{180.0f, 100.0f};

engine::Button& Button(GameObject& parent, std::string name, Vector2 at) {
    GameObject& o = parent.CreateChild(std::move(name));
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(kButtonSize);
    rect.SetAnchoredPosition(at);
    o.AddComponent<engine::Image>();
    return o.AddComponent<engine::Button>();
}

engine::Text& Label(GameObject& parent, std::string name, Vector2 at) {
    GameObject& o = parent.CreateChild(std::move(name));
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({300.0f, 80.0f});
    rect.SetAnchoredPosition(at);
    return o.AddComponent<engine::Text>();
}

void AddCalendar(engine::Scene& scene) {
    auto& object = scene.CreateObject("CheckInRewardManager");
    // Inactive while it is filled, so that the component does not come alive with maxDay and
    // rewards still unset.
    object.SetActive(false);
    auto& calendar = object.AddComponent<CheckInRewardManager>();
    calendar.maxDay = static_cast<int>(std::size(kWeek));
    // Names count from 1 but the stored day counts from 0, which is what TodaysIndex compares
    // with. For day 6 this gives "Day 7", the Special kind and 100 coins.
    for (int day = 0; day < calendar.maxDay; ++day)
        calendar.rewards.push_back(
            {"Day " + std::to_string(day + 1),
             day + 1 == calendar.maxDay ? CheckInKind::Special : CheckInKind::Normal,
             engine::Sprite::Create("coins " + std::to_string(kWeek[day]), {0, 0, 96, 96}), kWeek[day], day});
    object.SetActive(true);
}

void AddFortunes(engine::Scene& scene) {
    auto& object = scene.CreateObject("FortuneManager");
    object.SetActive(false);
    auto& fortunes = object.AddComponent<FortuneManager>();
    // Pushed in table order, because OnNotice uses the index the wheel stopped on to look up the
    // prize here.
    for (const Prize& prize : kPrizes)
        fortunes.rewards.push_back(
            {engine::Sprite::Create("prize " + std::to_string(prize.coins), {0, 0, 96, 96}), prize.rate,
             prize.coins});
    object.SetActive(true);
}

void AddPool(engine::Scene& scene) {
    auto& object = scene.CreateObject("CollecttingPool");
    object.SetActive(false);
    auto& pool = object.AddComponent<CollecttingPool>();
    pool.preAllocations.push_back(
        {std::make_shared<engine::Prefab>("Coin",
                                          [](GameObject& coin) {
                                              coin.AddComponent<engine::SpriteRenderer>().SetSprite(
                                                  engine::Sprite::Create("coin", {0, 0, 64, 64}));
                                              coin.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
                                          }),
         kCoinsInThePool, true});
    pool.startPos = &object.CreateChild("CoinStart");
    pool.targetPos = &object.CreateChild("CoinTarget");
    pool.minAnimDuration = 0.4f;
    pool.maxAnimDuration = 0.8f;
    pool.easeType = engine::Ease::InOutQuad;
    object.SetActive(true);
}

// Expects a parent that is still inactive, as AddPanel's content is, since the wheel's fields are
// filled in after the component is added.
SpinController& AddWheel(GameObject& content) {
    GameObject& object = content.CreateChild("Wheel");
    auto& wheel = object.AddComponent<SpinController>();
    wheel.updateTime = kStepGrowth;
    wheel.varianceRound = {1.0f, 2.0f};
    GameObject& slots = object.CreateChild("Slots");
    slots.transform().SetPosition({0.0f, 1.0f, 0.0f});
    constexpr int kSlots = static_cast<int>(std::size(kPrizes));
    for (int i = 0; i < kSlots; ++i) {
        // Sine for x and cosine for y start the ring at the top and run clockwise: slot 1 sits at
        // (0, 1.5), and slot 3, at a quarter turn, at (1.5, 0). The slot count comes from kPrizes,
        // so a new prize gets its slot without a change here.
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(kSlots);
        slots.CreateChild("Slot" + std::to_string(i + 1))
            .transform()
            .SetLocalPosition({kWheelRadius * std::sin(angle), kWheelRadius * std::cos(angle), 0.0f});
    }
    wheel.container = &slots;
    wheel.slotBoder = &object.CreateChild("Border");
    wheel.txtCurrentPlayTurn = &Label(object, "TxtPlayTurn", {0.0f, 100.0f});
    wheel.txtResetTime = &Label(object, "TxtResetTime", {0.0f, -340.0f});
    const engine::Ref<SpinController> ref(wheel);
    wheel.btnStart = &Button(object, "BtnStart", {0.0f, 0.0f});
    wheel.btnStart->onClick.AddAuthored(ref, &SpinController::StartSpin);
    wheel.btnMoreTurn = &Button(object, "BtnMoreTurn", {0.0f, -120.0f});
    wheel.btnMoreTurn->onClick.AddAuthored(ref, &SpinController::ShowAdVideoReward);
    wheel.btnClose = &Button(object, "BtnClose", {0.0f, -240.0f});
    // Closes the wheel's own object only, so the calendar stays up. RewardsPanel::OnUpdate
    // switches the wheel on again when the panel next appears.
    wheel.btnClose->onClick.AddAuthored(engine::Ref<GameObject>(object), &GameObject::SetActive, false);
    return wheel;
}

void AddPanel(engine::Scene& scene) {
    auto& root = scene.CreateObject("RewardsPanel");
    // The root stays off until every reference is set, so OnEnabled and OnUpdate do not run on a
    // half-wired panel.
    root.SetActive(false);
    auto& panel = root.AddComponent<RewardsPanel>();
    GameObject& content = root.CreateChild("Content");
    content.AddComponent<engine::Canvas>().SetSortingOrder(kPanelOrder);
    // Only this child is ever hidden. The panel component sits on the root, which stays active,
    // because its OnUpdate has to keep running in order to show the content again.
    content.SetActive(false);
    panel.content = &content;
    const engine::Ref<RewardsPanel> ref(panel);
    GameObject& calendar = content.CreateChild("Calendar");
    for (int i = 0; i < static_cast<int>(std::size(kWeek)); ++i) {
        engine::Button& entry = Button(calendar, "Day" + std::to_string(i + 1),
                                       {0.0f, kFirstEntryAt - kEntryStep * static_cast<float>(i)});
        entry.GetComponent<engine::RectTransform>()->SetSizeDelta(kEntrySize);
        // TakeEntry passes this transform to FlyCoins as the coins' starting point. The column
        // runs from y 4.0 down to 4.0 - 6 * 0.6 = 0.4.
        entry.transform().SetPosition({-2.0f, 4.0f - 0.6f * static_cast<float>(i), 0.0f});
        // The bound index is at once the place in entries and the place in the calendar's rewards,
        // so both lists must keep the order of kWeek.
        entry.onClick.AddAuthored(ref, &RewardsPanel::TakeEntry, i);
        panel.entries.emplace_back(&entry);
    }
    panel.wheel = &AddWheel(content);
    GameObject& wallet = content.CreateChild("Wallet");
    wallet.transform().SetPosition({2.0f, 4.5f, 0.0f});
    panel.wallet = &wallet;
    root.SetActive(true);
}

}  // namespace

void AddRewards(engine::Scene& scene) {
    scene.CreateObject("TimeManager").AddComponent<TimeManager>();
    AddPool(scene);
    AddCalendar(scene);
    AddFortunes(scene);
    AddPanel(scene);
}

// The connection is held in notices_ and dropped in OnDisabled, so a disabled panel pays nothing
// out and enabling it again does not leave two subscriptions.
void RewardsPanel::OnEnabled() {
    notices_ = Eventon<bool>::EventStatic.Add(*this, &RewardsPanel::OnNotice);
}

void RewardsPanel::OnUpdate() {
    const UIHome* home = UIHome::Instance();
    const UIGameplay* gameplay = UIGameplay::Instance();
    const engine::Button* next = gameplay ? gameplay->btnNextLevel.get() : nullptr;
    // Either screen may be absent, and the next-level button may be unset; each of these counts as
    // not showing.
    const bool show =
        (home && home->gameObject().activeInHierarchy()) || (next && next->gameObject().activeInHierarchy());
    // Compares the content's own flag, so SetActive is called only when the wanted state changes
    // and not on every frame.
    if (GameObject* c = content.get(); c && c->activeSelf() != show) {
        // A wheel closed by its own button is back the next time the panel shows.
        if (SpinController* spinner = wheel.get(); show && spinner) spinner->gameObject().SetActive(true);
        c->SetActive(show);
    }
    // Refreshed every frame, so an entry locks soon after it is taken and the next one opens when
    // the calendar's day moves on. With -1 no entry matches and all are locked.
    const int today = TodaysIndex();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (engine::Button* entry = entries[i].get()) entry->SetInteractable(static_cast<int>(i) == today);
}

// Gives -1 when there is no calendar, when no reward carries the current day, or when that day is
// already rewarded. With the day at 2 and untaken it gives 2, the entry worth 40; once rewarded,
// -1.
int RewardsPanel::TodaysIndex() const {
    CheckInRewardManager* calendar = CheckInRewardManager::Instance();
    if (!calendar) return -1;
    const int day = calendar->GetData().day;
    for (int i = 0; i < calendar->GetRewardCount(); ++i)
        if (calendar->GetReward(i)->day == day) return calendar->IsRewarded(i) ? -1 : i;
    return -1;
}

engine::Button* RewardsPanel::TodaysEntry() const {
    const int today = TodaysIndex();
    // The calendar could hold more rewards than the panel has buttons, so the index is checked
    // against entries before it is used.
    return today >= 0 && static_cast<std::size_t>(today) < entries.size()
               ? entries[static_cast<std::size_t>(today)].get()
               : nullptr;
}

void RewardsPanel::TakeEntry(int index) {
    CheckInRewardManager* calendar = CheckInRewardManager::Instance();
    // Fetched before Reward is called, because once the day counts as rewarded TodaysEntry returns
    // null and the coins would have no starting point.
    engine::Button* entry = TodaysEntry();
    // The index is checked again here and not left to the button's interactable state, since
    // TakeEntry is public and can be called directly.
    if (!calendar || index != TodaysIndex() || !entry) return;
    calendar->Reward(index);
    FlyCoins(entry->transform(), calendar->GetReward(index)->value);
}

// The wheel says a spin is paid with a false notice; the prize is the entry it stopped on.
void RewardsPanel::OnNotice(bool notice) {
    if (notice) return;
    const FortuneManager* fortunes = FortuneManager::Instance();
    const SpinController* spinner = wheel.get();
    if (!fortunes || !spinner || !spinner->slotBoder) return;
    // The cast turns a negative index into a very large one, so the single comparison below
    // rejects both ends. Index 5, for example, pays 100.
    const auto index = static_cast<std::size_t>(fortunes->GetNowIndex());
    if (index < fortunes->rewards.size())
        FlyCoins(spinner->slotBoder->transform(), fortunes->rewards[index].value);
}

void RewardsPanel::FlyCoins(const engine::Transform& from, int value) {
    CollecttingPool* pool = CollecttingPool::Instance();
    const GameObject* to = wallet.get();
    // The money is credited only from the callback below, so without a pool or a wallet nothing
    // flies and nothing is collected.
    if (!pool || !to) return;
    // One coin for every ten won, within 1 to 10: 20 sends 2 coins, 150 would send 15 but is held
    // to 10, and a value under 10 still sends one.
    const int coins = std::clamp(value / 10, 1, kMostCoinsPerPrize);
    pool->CollectRewardAnimate(
        "Coin", coins, from, to->transform(),
        [value] {
            // The callback can run after FlyCoins has returned, so it keeps its own copy of value
            // and looks the manager up only when it runs.
            if (MoneyManager* money = MoneyManager::Instance()) money->Collect(value);
        },
        value, 1.0f);
}

}  // namespace app::demo
