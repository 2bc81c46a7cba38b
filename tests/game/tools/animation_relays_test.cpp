// The animation-event relays of the tyre rigs and the general relay, driven by
// the rig's own animator as authored clips drive them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "game/tools/animation_event.hpp"
#include "game/tools/animation_events_bus.hpp"
#include "game/tools/animation_events_cheverlet.hpp"
#include "game/tools/animation_events_for_tyre.hpp"
#include "game/tools/tarsk/animation_events_bus.hpp"
#include "game/tools/tarsk/animation_events_cheverlet.hpp"
#include "tests/game/tools/sound_world.hpp"
#include "tests/game/tools/tool_world.hpp"

namespace {

using services::DeviceCall;
using services::HapticFeedback;
using services::HapticPlayed;
using services::VibrationRequested;
using tools_test::AddAudioManager;
using tools_test::Played;
using Clips = std::vector<std::string>;

// On and Off both mean that an audio manager exists, with its sound switch set accordingly;
// NoManager means that none is added to the scene.
enum class Sound { On, Off, NoManager };

// A rig switched off as templates keep it: its animator and the relay under
// test. Nothing has stepped yet.
class RelayWorld : public tools_test::ToolWorld {
protected:
    void SoundIs(Sound sound) {
        if (sound != Sound::NoManager) AddAudioManager(scene, sound == Sound::On);
    }

    // Builds a new rig, points `rig` and `animator` at it and returns its relay. The object is
    // switched off first, so a test can still set fields before the components are enabled. An
    // earlier rig isn't removed; it stays in the scene unless the test destroys it.
    template <class T>
    T& Rig(bool withSource = true) {
        rig = &scene.CreateObject("rig");
        rig->SetActive(false);
        animator = &rig->AddComponent<engine::Animator>();
        if (withSource) rig->AddComponent<engine::AudioSource>();
        T& relay = rig->AddComponent<T>();
        // Must be `if constexpr`: the general relay doesn't derive from TyreRigRelay, and these
        // assignments wouldn't compile for a type without the clip fields.
        if constexpr (std::is_base_of_v<TyreRigRelay, T>) {
            relay.drillSound = engine::AudioClip::Create("drill", 0.4f);
            relay.screwSound = engine::AudioClip::Create("screw", 0.4f);
            relay.tyreSound = engine::AudioClip::Create("tyre", 0.4f);
            relay.tyreWithScrew = engine::AudioClip::Create("tyre with screw", 0.4f);
        }
        return relay;
    }

    // Plays a state of the given events, 1/8 s apart from 1/8 s, to its end.
    void Animate(std::vector<engine::AnimationEvent> events) {
        // Overwrites the times that callers pass as 0. Eight events fall at 0.125, 0.25 and so on
        // up to 1.0 s, and the state lasts 1.125 s, so the last event lies inside it and not on
        // its end.
        for (std::size_t i = 0; i < events.size(); ++i) events[i].time = 0.125f * static_cast<float>(i + 1);
        animator->AddState({"rig", 0.125f * static_cast<float>(events.size() + 1), false, std::move(events)});
        // The rig is switched on and given one frame before Play, so the relay has started before
        // the first event reaches it.
        rig->SetActive(true);
        Frames(1);
        animator->Play("rig");
        Frames(64);
    }

    // The four sounds come in the order of the expected lists kThroughManager and kOnRig. The tyre
    // events at the end have neither a task nor a tyre to act on; they are there to show that the
    // relay accepts them.
    void AnimateSoundsAndHaptics() {
        Animate({{0, "PlayDrillSound"},
                 {0, "PlayScrewSound"},
                 {0, "PlayTyreSound"},
                 {0, "PlayTyreChangeSound"},
                 {0, "PlayHaptics"},
                 {0, "removeCarTyre"},
                 {0, "PullTyreOut"},
                 {0, "PushTyreIn"}});
    }

    // Counts haptic clicks only. A VibrationRequested is a different kind of device call and
    // doesn't add to the number.
    int Haptics() const {
        int n = 0;
        for (const DeviceCall& call : services.device.Commands())
            if (std::get_if<HapticPlayed>(&call)) ++n;
        return n;
    }

    // Non-owning pointers to the rig built last; the scene owns the objects. After a
    // DestroyImmediate they must not be used until they are set again.
    engine::GameObject* rig = nullptr;
    engine::Animator* animator = nullptr;
};

// Each entry is a clip name, then the object whose source played it. The part after the @ is what
// separates a sound sent through the manager from one played on the rig itself.
const Clips kThroughManager = {"drill@AudioManager", "screw@AudioManager", "tyre@AudioManager",
                               "tyre with screw@AudioManager"};
const Clips kOnRig = {"drill@rig", "screw@rig", "tyre@rig", "tyre with screw@rig"};

// Stands for a relay type in the parameter table, since a type can't be a table value; the switch
// in the test maps it back. The two Second entries are the relays in namespace Tarsk.
enum class Relay { Bus, Tyre, DeclaredCheverlet, SecondBus, SecondCheverlet };

struct RelayCase {
    const char* what;
    Relay relay;
    Sound sound;
    Clips played;
    int haptics;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's description with a
// failure; without it the parameter would appear as raw bytes.
void PrintTo(const RelayCase& c, std::ostream* out) {
    *out << c.what;
}

class RelaySounds : public RelayWorld, public ::testing::WithParamInterface<RelayCase> {};

TEST_P(RelaySounds, EveryRigEventIsTakenAndTheSoundsFollowTheRelaysRule) {
    const RelayCase& c = GetParam();
    // Comes before the rig is built, so a relay that looks for the manager when it starts can
    // already find it.
    SoundIs(c.sound);
    switch (c.relay) {
        case Relay::Bus:
            Rig<AnimationEventsBus>();
            break;
        case Relay::Tyre:
            // Built without an audio source, so "drill@rig" in the expected list can only come
            // from a source that the relay added itself.
            Rig<AnimationEventsForTyre>(false);
            break;
        case Relay::DeclaredCheverlet:
            Rig<AnimationEventsCheverlet>();
            break;
        case Relay::SecondBus:
            Rig<Tarsk::AnimationEventsBus>();
            break;
        case Relay::SecondCheverlet:
            Rig<Tarsk::AnimationEventsCheverlet>();
            break;
    }
    AnimateSoundsAndHaptics();
    EXPECT_EQ(Played(scene), c.played);
    EXPECT_EQ(Haptics(), c.haptics);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "")) << "every rig event has its receiver";
}

INSTANTIATE_TEST_SUITE_P(
    Relays, RelaySounds,
    ::testing::Values(
        RelayCase{"bus: through the sound manager", Relay::Bus, Sound::On, kThroughManager, 0},
        RelayCase{"bus with sound off: silent", Relay::Bus, Sound::Off, {}, 0},
        RelayCase{"bus without a sound manager: silent", Relay::Bus, Sound::NoManager, {}, 0},
        RelayCase{"tyre: on a source of its own, added", Relay::Tyre, Sound::On, kOnRig, 1},
        RelayCase{"tyre with sound off: silent, the click still felt", Relay::Tyre, Sound::Off, {}, 1},
        RelayCase{"tyre without a sound manager: silent", Relay::Tyre, Sound::NoManager, {}, 1},
        RelayCase{"declared Cheverlet relay: nothing", Relay::DeclaredCheverlet, Sound::On, {}, 0},
        RelayCase{"second-family bus: the drill only, whatever the switch",
                  Relay::SecondBus,
                  Sound::Off,
                  {"drill@rig"},
                  0},
        RelayCase{
            "second-family bus without a manager", Relay::SecondBus, Sound::NoManager, {"drill@rig"}, 0},
        RelayCase{"second-family Cheverlet: all four, whatever the switch", Relay::SecondCheverlet,
                  Sound::Off, kOnRig, 0},
        RelayCase{"second-family Cheverlet with sound on", Relay::SecondCheverlet, Sound::On, kOnRig, 0}));

TEST_F(RelayWorld, TheGeneralRelayPlaysTheClipItsEventCarriesAndGivesTheCoinVibration) {
    for (Sound sound : {Sound::On, Sound::Off}) {
        SCOPED_TRACE(sound == Sound::On ? "sound on" : "sound off");
        // Both passes share one scene and one device, so the records of the first are cleared
        // before the second is measured.
        engine::AudioLog::Of(scene).Clear();
        services.device.ClearCalls();
        // The order On, then Off matters: the first pass adds the manager and the second only
        // flips the switch of that same one, so no second manager is made.
        if (sound == Sound::On) SoundIs(Sound::On);
        if (sound == Sound::Off) AudioManager::Instance()->isSoundEnabled = false;
        Rig<AnimationEvent>();
        // The second PlayAudio carries no clip and must add nothing; exactly one "horn" is
        // expected.
        Animate({{0, "PlayAudio", engine::AudioClip::Create("horn", 1.0f)},
                 {0, "PlayAudio"},
                 {0, "Vibrate"},
                 {0, "VibrateNormal"}});
        EXPECT_EQ(Played(scene), sound == Sound::On ? Clips{"horn@AudioManager"} : Clips{});
        // Both vibration events lead to the same request, and the list is the same in both passes,
        // so the sound switch doesn't affect vibration.
        EXPECT_EQ(services.device.Commands(), (std::vector<DeviceCall>{VibrationRequested{20, 75, true},
                                                                       VibrationRequested{20, 75, true}}));
        // Removes this pass's rig at once, so the next pass has only its own relay in the scene.
        engine::DestroyImmediate(*rig);
    }
}

TEST_F(RelayWorld, TheGeneralRelayWithoutManagersDoesNothing) {
    // The fixture provides a vibration manager, which has to go first; no audio manager was added,
    // so the relay now finds neither.
    engine::DestroyImmediate(*VibrateManager::Instance());
    auto& relay = Rig<AnimationEvent>();
    rig->SetActive(true);
    relay.PlayAudio(engine::AudioClip::Create("horn", 1.0f));
    relay.Vibrate();
    relay.VibrateNormal();
    EXPECT_TRUE(Played(scene).empty());
    EXPECT_TRUE(services.device.Commands().empty());
}

TEST_F(RelayWorld, TheBusRelaySwitchesTheTyreAndSkipsWhatIsNotSet) {
    auto& relay = Rig<AnimationEventsBus>();
    rig->SetActive(true);
    // First round with no tyre set: these calls must simply return.
    relay.PullTyreOut();
    relay.PushTyreIn();
    relay.removeCarTyre();  // no task: nothing

    auto& tyre = scene.CreateObject("tyre");
    // Starts switched off, so that pulling the tyre out visibly changes its state and pushing it
    // in changes it back.
    tyre.SetActive(false);
    relay._TyreChange = &tyre;
    relay.PullTyreOut();
    EXPECT_TRUE(tyre.activeSelf());
    relay.PushTyreIn();
    EXPECT_FALSE(tyre.activeSelf());
}

TEST_F(RelayWorld, TheTyreRelayLetsTheOldTyreFallOnOneBodyAndKeepsASourceItFinds) {
    auto& relay = Rig<AnimationEventsForTyre>();
    relay.AddRigidBody2D();  // no tyre yet: skipped
    auto& tyre = scene.CreateObject("old tyre");
    relay._TyreChange = &tyre;
    rig->SetActive(true);
    // The relay's source is checked only after a frame has run, which gives it the chance to start
    // and take the one already on the rig.
    Frames(1);
    EXPECT_EQ(relay.audioSource.get(), rig->GetComponent<engine::AudioSource>());
    EXPECT_EQ(rig->GetComponents<engine::AudioSource>().size(), 1u) << "the rig's own source is taken";

    // Called twice on purpose: the second call must find the body that the first one added, and
    // the count below stays at 1.
    relay.AddRigidBody2D();
    relay.AddRigidBody2D();
    ASSERT_EQ(tyre.GetComponents<engine::Rigidbody2D>().size(), 1u);
    EXPECT_EQ(tyre.GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Dynamic);
    Frames(32);
    EXPECT_LT(tyre.transform().position().y, -0.5f) << "it falls";
}

TEST_F(RelayWorld, SecondFamilyRelaysRaiseTheirHookOncePerEventAndTheCheverletFoldsTheScrews) {
    auto& bus = Rig<Tarsk::AnimationEventsBus>();
    int busCompletions = 0;
    bus.onAnimComplete.AddAuthored([&busCompletions] { ++busCompletions; });
    Animate({{0, "OnAnimCompleteHandle"}});
    EXPECT_EQ(busCompletions, 1);

    // Replaces `rig` and `animator`, so the Animate call below drives the Cheverlet rig; the bus
    // counter has already been checked.
    auto& car = Rig<Tarsk::AnimationEventsCheverlet>();
    int carCompletions = 0;
    car.onAnimComplete.AddAuthored([&carCompletions] { ++carCompletions; });
    // The state has to exist before the animation runs, since the relay switches the animator to
    // it. Animate itself plays "rig", so ending in "ScrewFolding" proves the switch.
    animator->AddState({"ScrewFolding", 2.0f});
    Animate({{0, "removeCarTyre"}, {0, "ApplyNewTyre"}});
    // Two events are played but the hook is raised only once between them.
    EXPECT_EQ(carCompletions, 1);
    EXPECT_EQ(animator->currentState(), "ScrewFolding");
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, ""));
}

TEST_F(RelayWorld, SecondFamilyRelaysWithoutTheirSourceOrAnimatorSayEachOnceAndSkip) {
    Rig<Tarsk::AnimationEventsCheverlet>(false);
    engine::DestroyImmediate(*animator);
    // Gives the scene an animator on another object: the relay must still report that it has none,
    // so it may not borrow one from elsewhere. It also keeps the member from pointing at the
    // destroyed component.
    animator = &scene.CreateObject("elsewhere").AddComponent<engine::Animator>();
    rig->SetActive(true);
    Frames(1);
    EXPECT_EQ(log.Count("no audio source"), 1);
    EXPECT_EQ(log.Count("no animator"), 1);
    auto* relay = rig->GetComponent<Tarsk::AnimationEventsCheverlet>();
    relay->PlayDrillSound();
    relay->ApplyNewTyre();
    Frames(1);
    EXPECT_TRUE(Played(scene).empty());
    // Still 1 after the direct calls, so a missing source is reported at the start and then
    // skipped in silence.
    EXPECT_EQ(log.Count("no audio source"), 1);

    Rig<Tarsk::AnimationEventsBus>(false);
    rig->SetActive(true);
    Frames(1);
    rig->GetComponent<Tarsk::AnimationEventsBus>()->PlayDrillSound();
    // The log runs on from the first half: one line from the Cheverlet relay and one from the bus
    // make 2.
    EXPECT_EQ(log.Count("no audio source"), 2);
    EXPECT_TRUE(Played(scene).empty());
}

}  // namespace
