/*
 * Drives a wheel scene frame by frame and checks how its marker moves, when a turn is paid and
 * what is kept in the store. A test launches a wheel, fixes the drawn entry and the number of
 * rounds, starts a spin and then either follows the marker or lets time run. The draw is heard as
 * true and the payment as false, so the list of heard values tells how far a spin got. Chance
 * plays no part: one entry holds the whole rate and both ends of the round range are equal.
 */
#include "game/economy/spin_controller.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/random/random.hpp"
#include "game/core/xml_prefs.hpp"
#include "game/economy/check_in_reward.hpp"
#include "tests/game/economy/economy_fixture.hpp"

namespace {

using economy_test::Wheel;

// The wheel stores its marker under exactly this spelling; the tests read and write the same
// record through it.
constexpr const char* kMarkerKey = "BoderPosition";
// Fine frames, so each real-time pause is seen to within a thousandth of a second.
constexpr double kFrame = 1.0 / 1024;

// Rates that make `index` the drawn entry of `entries`.
std::vector<float> Drawing(int index, int entries) {
    // An entry count of 0 gives an empty list, and the check below then keeps index 0 from being
    // written into it.
    std::vector<float> rates(static_cast<std::size_t>(entries), 0.0f);
    if (index < entries) rates[static_cast<std::size_t>(index)] = 1.0f;
    return rates;
}

// The marker's moves over one spin: where it went and when.
struct Steps {
    // Both lists grow together: `at[k]` is the unscaled clock time at which the marker was seen on
    // `to[k]`.
    std::vector<engine::Vector3> to;
    std::vector<double> at;
};

class Spin : public economy_test::Launches {
protected:
    // Builds a fresh wheel whose entry 0 is drawn, with as many entries as asked for, whatever the
    // number of slots. The single step gives the wheel its first frame before a test looks at it.
    Wheel& Launch(int slots, int entries = 8) {
        // The old wheel goes before NewScene() is called for the next one.
        wheel.reset();
        wheel = std::make_unique<Wheel>(NewScene(), Drawing(0, entries), slots);
        scene->Step(kFrame);
        return *wheel;
    }

    // Spins to entry `index` with exactly `rounds` extra rounds and follows
    // the marker until the spin is over.
    Steps SpinTo(int index, int rounds) {
        Wheel& w = *wheel;
        // The old list's size is read before the assignment replaces it, so only the rates change
        // and the number of entries stays.
        w.manager->rewards = [&] {
            std::vector<FortunesRewards> entries;
            for (float rate : Drawing(index, static_cast<int>(w.manager->rewards.size())))
                entries.push_back({{}, rate, 10});
            return entries;
        }();
        // With both ends equal, the range leaves one possible number of rounds.
        w.spin->varianceRound = {static_cast<float>(rounds), static_cast<float>(rounds)};
        Steps steps;
        engine::Vector3 last = w.marker->transform().position();
        // Records a position only when it differs from the last one. Two moves within one frame
        // would count as one, but the shortest pause, 0.02 s, lasts about 20 frames.
        const auto look = [&] {
            const engine::Vector3 now = w.marker->transform().position();
            if (now == last) return;
            steps.to.push_back(now);
            steps.at.push_back(scene->clock().unscaledTime);
            last = now;
        };
        w.spin->StartSpin();
        // The first move happens inside StartSpin(), so it has to be recorded before any frame is
        // stepped.
        look();
        // The limit of 20 s ends the loop even if the spin never does. The longest spin here, 35
        // steps, takes about 6.3 s.
        for (int frame = 0; frame < 1024 * 20 && w.spin->IsSpinning(); ++frame) {
            scene->Step(kFrame);
            look();
            if (w.spin->IsSpinning()) {
                EXPECT_FALSE(w.start->interactable()) << "frame " << frame;
            }
        }
        return steps;
    }

    std::unique_ptr<Wheel> wheel;
};

// The expected steps are (rounds + 1) × slots + index - marker, with rounds below zero taken as 0.
// From slot 2 to 5 with 3 rounds that is 4 × 8 + 3 = 35; from slot 3 to 1 on 4 slots with one
// round it is 2 × 4 - 2 = 6.
struct SpinCase {
    const char* name;
    int slots;
    int marker;  // the slot the marker is on before the spin
    int index;
    int rounds;
    int steps;
};

TEST_F(Spin, TheMarkerStepsWithGrowingPausesAndStopsOnTheDrawnSlot) {
    const SpinCase cases[] = {
        {"8 slots, from slot 2 to 5 with 3 rounds", 8, 2, 5, 3, 35},
        {"a full round back to the same slot", 8, 0, 0, 0, 8},
        {"4 slots, from slot 3 to 1 with a round", 4, 3, 1, 1, 6},
        {"negative rounds count as none", 8, 0, 3, -2, 11},
    };
    for (const SpinCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A marker position stored by the case before would otherwise move this wheel's starting
        // slot.
        store.DeleteAll();
        Wheel& w = Launch(c.slots, c.slots);
        // A new wheel starts on slot 0, so another starting slot is reached by a real spin, which
        // also costs a turn.
        if (c.marker != 0) SpinTo(c.marker, 0);
        w.manager->AddTurn(1);
        // Read after the setup spin and the added turn, so the check below sees only the turn of
        // the measured spin.
        const int turns = w.manager->GetData().turn;
        const Steps steps = SpinTo(c.index, c.rounds);
        ASSERT_EQ(static_cast<int>(steps.to.size()), c.steps);
        // The marker visits each slot in order and wraps: from slot 3 of 4 it goes 0, 1, 2, 3, 0,
        // 1.
        for (int k = 0; k < c.steps; ++k)
            EXPECT_EQ(steps.to[static_cast<std::size_t>(k)], Wheel::SlotAt((c.marker + k + 1) % c.slots))
                << k;
        // The first step comes at once; the pause after step k is (k + 1) × 0.01 s.
        for (std::size_t k = 1; k < steps.at.size(); ++k)
            EXPECT_NEAR(steps.at[k] - steps.at[k - 1], 0.01 * static_cast<double>(k + 1), 2 * kFrame) << k;
        EXPECT_EQ(w.marker->transform().position(), Wheel::SlotAt(c.index));
        const auto stored = XmlPrefs::Get<BoderPosition>(kMarkerKey);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ((engine::Vector3{stored->xPosition, stored->yPosition, stored->zPosition}),
                  Wheel::SlotAt(c.index));
        EXPECT_EQ(w.manager->GetData().turn, turns - 1);
        EXPECT_EQ(heard.items.back(), false) << "the finished spin is paid";
        EXPECT_TRUE(w.start->interactable()) << "turns remain";
    }
}

TEST_F(Spin, ASecondStartDuringASpinDoesNothing) {
    Wheel& w = Launch(8);
    w.spin->varianceRound = {1, 1};
    w.spin->StartSpin();
    // One extra round from slot 0 to slot 0 is 16 steps over about 1.35 s, so the second start
    // falls in the middle of the spin.
    Run(0.3, kFrame);
    w.spin->StartSpin();
    EXPECT_FALSE(w.start->interactable());
    Run(20.0, 1.0 / 64);
    EXPECT_EQ(w.manager->GetData().turn, 4) << "one turn for one stop";
    EXPECT_EQ(w.marker->transform().position(), Wheel::SlotAt(0));
}

TEST_F(Spin, ClosingTheWheelMidSpinEndsItWithNothingPaid) {
    Wheel& w = Launch(8);
    w.spin->varianceRound = {2, 2};
    w.spin->StartSpin();
    Run(0.5, kFrame);
    w.spin->gameObject().SetActive(false);
    Run(20.0, 1.0 / 64);
    // The turn is taken when the spin is paid, not when it starts, so a spin cut short leaves all
    // five. The marker is likewise not stored.
    EXPECT_EQ(w.manager->GetData().turn, 5);
    EXPECT_FALSE(store.HasKey(kMarkerKey));
    EXPECT_EQ(heard.items, std::vector<bool>{true}) << "only the draw";
    w.spin->gameObject().SetActive(true);
    EXPECT_TRUE(w.start->interactable());
    w.spin->StartSpin();
    Run(20.0, 1.0 / 64);
    EXPECT_EQ(w.manager->GetData().turn, 4);
}

TEST_F(Spin, AWheelThatCannotStopOnEveryEntryRefusesToSpin) {
    struct Case {
        int slots;
        int entries;
    };
    // An entry's index is also the slot to stop on. With 3 slots and 4 entries, entry 3 would have
    // no slot; the other cases lack slots or entries altogether.
    for (Case c : {Case{0, 1}, Case{3, 4}, Case{8, 0}}) {
        SCOPED_TRACE(testing::Message() << c.slots << " slots, " << c.entries << " entries");
        Wheel& w = Launch(c.slots, 0);
        // The entries are put in after the launch, so the refusal comes from StartSpin() itself
        // looking at the current list.
        w.manager->rewards.assign(static_cast<std::size_t>(c.entries), FortunesRewards{{}, 1.0f, 10});
        const engine::Vector3 before = w.marker->transform().position();
        engine::LogCapture log;
        w.spin->StartSpin();
        EXPECT_FALSE(w.spin->IsSpinning());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "it does not spin"));
        Run(2.0, 1.0 / 64);
        EXPECT_EQ(w.manager->GetData().turn, 5);
        EXPECT_EQ(w.marker->transform().position(), before);
        EXPECT_TRUE(heard.items.empty());
    }
}

TEST_F(Spin, WithoutTurnsOrWithoutAManagerNothingSpins) {
    Wheel& w = Launch(8);
    for (int i = 0; i < 5; ++i) w.manager->Reward();
    // Forgets what using up the turns raised, so the last check covers the two refused spins
    // alone.
    heard.items.clear();
    scene->Step(kFrame);
    EXPECT_TRUE(w.more->interactable());
    w.spin->StartSpin();
    EXPECT_FALSE(w.spin->IsSpinning());
    // The manager is destroyed last, because the turns had to be used up through it first.
    engine::DestroyImmediate(w.manager->gameObject());
    w.spin->StartSpin();
    EXPECT_FALSE(w.spin->IsSpinning());
    EXPECT_TRUE(heard.items.empty());
}

TEST_F(Spin, TheButtonsFollowTheTurns) {
    Wheel& w = Launch(8);
    EXPECT_TRUE(w.start->interactable());
    EXPECT_FALSE(w.more->interactable());
    EXPECT_TRUE(w.close->interactable());
    EXPECT_EQ(w.turns->text(), "Play Turn \n5");
    for (int i = 0; i < 5; ++i) w.manager->Reward();
    scene->Step(kFrame);
    EXPECT_TRUE(w.more->interactable());
    EXPECT_EQ(w.turns->text(), "Play Turn \n0");
    w.spin->ShowAdVideoReward();
    scene->Step(kFrame);
    EXPECT_TRUE(w.start->interactable());
    EXPECT_FALSE(w.more->interactable());
    EXPECT_EQ(w.reset->text(), "");
}

TEST_F(Spin, TheMarkerIsPutBackWhereItWasStored) {
    struct Case {
        const char* name;
        bool storeMarker;
        bool storeOther;
        engine::Vector3 at;
    };
    for (Case c : {Case{"nothing stored: the first slot", false, false, Wheel::SlotAt(0)},
                   Case{"a stored position", true, false, {7.0f, 8.0f, 9.0f}},
                   Case{"another record's text: the first slot", false, true, Wheel::SlotAt(0)}}) {
        SCOPED_TRACE(c.name);
        store.DeleteAll();
        // The record is written before the launch, since the wheel reads it while coming up. The
        // text of another type under the same key counts as nothing stored.
        if (c.storeMarker) XmlPrefs::Set(kMarkerKey, BoderPosition{7.0f, 8.0f, 9.0f});
        if (c.storeOther) XmlPrefs::Set(kMarkerKey, TimeOfYear{1, 2, 3});
        engine::LogCapture log;
        EXPECT_EQ(Launch(8).marker->transform().position(), c.at);
    }
}

}  // namespace
