// The declared classes that authored content may still name: each one can be
// carried by an object of a running stage, live through its whole life and
// have every operation called, and nothing follows.

#include <gtest/gtest.h>

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/audio/audio_log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "game/ads/declared.hpp"
#include "game/core/declared.hpp"
#include "game/level/declared.hpp"
#include "game/rewards/declared.hpp"
#include "game/screens/declared.hpp"
#include "game/tasks/breaking_bad_rv/declared.hpp"
#include "game/tasks/breaking_bad_rv_lic/declared.hpp"
#include "game/tasks/cargo_level/declared.hpp"
#include "game/tasks/global/declared.hpp"
#include "game/tasks/porsche_level/declared.hpp"
#include "game/tasks/rolls_royce/declared.hpp"
#include "game/tasks/skylark_level/declared.hpp"
#include "game/tasks/velvane/declared.hpp"
#include "game/telemetry/ad_events.hpp"
#include "game/telemetry/notification_manager.hpp"
#include "game/telemetry/push_notification.hpp"
#include "game/telemetry/remote_config_manager.hpp"
#include "game/tools/declared.hpp"
#include "tests/game/tasks/task_world.hpp"

namespace {

namespace Hub = Quillon::Hubcore;
namespace Sky = Quillon::Velvane::SkylarkLevel;
namespace Rolls = Quillon::Velvane::RollsRoyce;
namespace Porsche = Quillon::Velvane::PorscheLevel;
namespace Cargo = Quillon::Velvane::CargoLevel;
namespace Rv = Quillon::Velvane::BreakingBadRV;
namespace RvLic = Quillon::Velvane::BreakingBadRVlic;

// Turns an enumerator into its int so that the assertions below can compare it, which a scoped
// enum does not allow by itself. It is constexpr because static_assert needs the result while
// compiling.
template <class E>
constexpr int V(E e) {
    return static_cast<int>(e);
}

// These are checked while compiling, so a changed number stops the build before any test runs. An
// enumerator without a value of its own counts up from the one before: a new name put ahead of
// VariantA would move VariantA from 1 to 2, VariantB to 3 and VariantC to 4. New names therefore
// belong at the end, or need explicit numbers.
static_assert(V(GameConfiguration::ConfigurationType::BaseLine) == 0 &&
              V(GameConfiguration::ConfigurationType::VariantA) == 1 &&
              V(GameConfiguration::ConfigurationType::VariantB) == 2 &&
              V(GameConfiguration::ConfigurationType::VariantC) == 3);
static_assert(V(Hub::AssetStatus::NotLoaded) == 0 && V(Hub::AssetStatus::Loading) == 1 &&
              V(Hub::AssetStatus::Loaded) == 2);
static_assert(V(Hub::BannerType::Squeezable) == 0 && V(Hub::BannerType::Normal) == 1 &&
              V(Hub::BannerType::NoBanner) == 2);
// Each name is pinned, not just the last one, so two names changing places, say Trucks and Buses,
// is caught although the highest number stays 8.
static_assert(V(Hub::GameTag::Cars) == 0 && V(Hub::GameTag::Trucks) == 1 && V(Hub::GameTag::Buses) == 2 &&
              V(Hub::GameTag::Vans) == 3 && V(Hub::GameTag::Bikes) == 4 && V(Hub::GameTag::Classics) == 5 &&
              V(Hub::GameTag::SportsCars) == 6 && V(Hub::GameTag::OffRoad) == 7 &&
              V(Hub::GameTag::Special) == 8);
static_assert(V(Hub::ScreenType::Splash) == 0 && V(Hub::ScreenType::MainSelection) == 1 &&
              V(Hub::ScreenType::SubSelection) == 2 && V(Hub::ScreenType::Gameplay) == 3);
static_assert(V(TweenType::Position) == 0 && V(TweenType::Rotation) == 1 && V(TweenType::Scale) == 2);
static_assert(V(ScratchCollisionType::scratch) == 0 && V(ScratchCollisionType::doorFixing) == 1);
// The Part names these members and gives no values.
[[maybe_unused]] constexpr Quillon::Core::AdEvents kAdEvents[] = {
    Quillon::Core::AdEvents::Ads_MREC_shown,
    Quillon::Core::AdEvents::Ads_banner_shown,
    Quillon::Core::AdEvents::Ads_interstitial_shown,
    Quillon::Core::AdEvents::Ads_rewarded_shown,
    Quillon::Core::AdEvents::Ads_AppOpen_shown,
    Quillon::Core::AdEvents::Privacy_popup_shown,
    Quillon::Core::AdEvents::Privacy_popup_closed,
    Quillon::Core::AdEvents::Privacy_link_tapped,
    Quillon::Core::AdEvents::Launch_first_time,
    Quillon::Core::AdEvents::Session_start,
    Quillon::Core::AdEvents::Session_end,
};

// The scene's store with a count of every write and delete.
class WatchedStore final : public engine::KeyValueStore {
public:
    // One counter serves the three setters and both deletes. It goes up before the call is passed
    // on, so writing a value that is already stored, or deleting a key that is absent, counts too.
    // The test compares it before and after a row and needs no look at the contents.
    int writes = 0;

    // Reads go straight to the inner store and are not counted: a declared class may look up a
    // setting but may not change one.
    int GetInt(std::string_view key, int defaultValue) const override {
        return inner_.GetInt(key, defaultValue);
    }
    float GetFloat(std::string_view key, float defaultValue) const override {
        return inner_.GetFloat(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return inner_.GetString(key, defaultValue);
    }
    void SetInt(std::string_view key, int value) override {
        ++writes;
        inner_.SetInt(key, value);
    }
    void SetFloat(std::string_view key, float value) override {
        ++writes;
        inner_.SetFloat(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        ++writes;
        inner_.SetString(key, value);
    }
    bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
    void DeleteKey(std::string_view key) override {
        ++writes;
        inner_.DeleteKey(key);
    }
    void DeleteAll() override {
        ++writes;
        inner_.DeleteAll();
    }
    // Answers success without doing anything and is not counted, so a class that flushes without
    // having written does not fail its row.
    bool Flush() override { return true; }

private:
    // The values really are kept here, so code that writes and reads back through prefs gets its
    // own value again; the count is all that the wrapper adds.
    engine::MemoryKeyValueStore inner_;
};

// Hears the trigger contacts of every declared object that it overlaps.
class Toucher : public engine::Component {
public:
    // Grows for the whole test and is not reset. A row remembers the value before it switches its
    // object on and expects exactly one more.
    int begins = 0;

protected:
    // Which collider came in is not recorded. Live destroys its object at the end of a row, so two
    // declared objects do not overlap the tool together.
    void OnTriggerBegin(engine::Collider2D& /*other*/) override { ++begins; }
};

// Gives the rows a stage, a tool to touch and the means to notice effects. The rows are first
// built as data; PlayEach then plays them one after another in the same scene and watches the log,
// callbacks, audio, haptics, tweens, stored writes and task progress around each. Because the
// scene is shared, a row has to clean up what it adds: Live destroys its object, and rows that
// assign static hooks empty them again.
class DeclaredClasses : public tasks_test::TaskWorld {
protected:
    // The body is kept as a function and not run while the table is built, so the starting counts
    // can be taken just before each row plays. What a body captures by reference, such as `other`,
    // must live until PlayEach returns.
    struct Row {
        std::string name;
        std::function<void()> play;
    };

    DeclaredClasses() {
        // Neither the tool nor a declared object is moved here. Both stay where creation puts
        // them, and that is what makes a new object touch the tool; giving either one a position
        // would break the contact check in Live.
        auto& tool = scene.CreateObject("tool");
        tool.AddComponent<engine::BoxCollider2D>();
        toucher = &tool.AddComponent<Toucher>();
        Frames(1);  // the stage's own start, which has no task to show
    }

    // A callable or hook listener that counts as something following.
    std::function<void()> Never() {
        // The callable holds `this`, so it must not run once the fixture is gone. A static hook
        // outlives the test, which is why the rows that assign one set it to an empty function at
        // their end.
        return [this] { ++followed; };
    }
    std::function<void(int)> NeverWithInt() {
        return [this](int) { ++followed; };
    }

    // The component on a fresh object of the stage in contact with the tool: switched on,
    // run over frames, every public operation called (`byName` also by name),
    // then a long wait, off and on, destroyed. A task holds one object to
    // switch off when it starts, which only the base StartTask does.
    template <class T>
    Row Live(std::string name, std::function<void(T&)> calls = {}, std::vector<std::string> byName = {}) {
        // The name, the calls and the list are captured by value, because the row runs after Live
        // has returned and its parameters are gone. T is known only inside this lambda; the row
        // itself carries just a name and a function, which lets components of unrelated types sit
        // in one table.
        return {name, [this, name, calls, byName] {
                    auto& object = stage->gameObject().CreateChild(name);
                    // Switched off before anything is added, so the collider, its trigger flag,
                    // the component and its list of objects to disable are all in place at the
                    // first switch-on. With an active object, early life steps could meet a
                    // half-built one.
                    object.SetActive(false);
                    object.AddComponent<engine::BoxCollider2D>().SetTrigger(true);
                    // Created for a component of any type, but handed over just to a zTask. For
                    // the others it is a child they were not told about, and the check further
                    // down expects it to stay on.
                    auto& toDisable = object.CreateChild("toDisable");
                    T& declared = object.AddComponent<T>();
                    // A compile-time branch, because `_objectsToDisable` is a member that other
                    // components need not have. With an ordinary if, the line would have to
                    // compile for each T in the table.
                    if constexpr (std::derived_from<T, zTask>)
                        declared._objectsToDisable.push_back(&toDisable);
                    // Taken before the switch-on, since the contact may come in the first of the
                    // three frames. The match is exact: no new contact would mean that the object
                    // took no part in the stage's physics, and two that the contact began again.
                    const int touchesBefore = toucher->begins;
                    object.SetActive(true);
                    Frames(3);
                    EXPECT_EQ(toucher->begins, touchesBefore + 1) << "the trigger steps ran";
                    // A row without calls passes an empty function, and calling an empty
                    // std::function throws, hence the test. The direct calls come first and the
                    // named ones after, so an operation on both lists runs twice on the same
                    // object.
                    if (calls) calls(declared);
                    // The name has to be known to the component, so a renamed operation shows up
                    // here even where the direct calls were changed along with it. No argument is
                    // passed, so an operation that takes one, such as changeLayer, is called
                    // without it.
                    for (const std::string& operation : byName)
                        EXPECT_TRUE(declared.CallOperation(operation)) << operation;
                    // 192 frames in 3 s make a frame 1/64 s. A delay of 2 s, as handed to
                    // showRewardedWithDelay, is over after 128 of them, so a late effect has time
                    // to appear before IsInvoking is asked.
                    Frames(kLongWait);
                    EXPECT_FALSE(declared.IsInvoking());
                    // The second switch-on gives listeners added by `calls` their chance.
                    // TaskOnEnable's row adds one to onEnable after the first switch-on, so this
                    // is the point where it would be heard.
                    object.SetActive(false);
                    object.SetActive(true);
                    Frames(2);
                    // TyreChangeNew and the global MossRemoval are expected to end with toDisable
                    // switched off, although their rows make no StartTask call of their own. For
                    // other tasks it stays on even after StartTask. The leading :: picks the
                    // global class, since several level namespaces have a MossRemoval too.
                    constexpr bool keepsBaseStart =
                        std::is_same_v<T, TyreChangeNew> || std::is_same_v<T, ::MossRemoval>;
                    EXPECT_EQ(toDisable.activeSelf(), !keepsBaseStart);
                    // A frame runs after the destroy, so whatever the object does on its way out
                    // still falls inside this row's checks, and it is out of the tool's way before
                    // the next row begins.
                    engine::Destroy(object);
                    Frames(1);
                }};
    }

    // For what is not a component: static operations and plain records, which need no object,
    // collider or life cycle. Such a row gets no frames from Live and must run its own if it has
    // to wait, but the checks in PlayEach apply to it all the same.
    static Row Plain(std::string name, std::function<void()> calls) {
        return {std::move(name), std::move(calls)};
    }
    // A record or asset with no operations: that it exists and constructs.
    template <class T>
    static Row Constructed(std::string name) {
        // The empty braces make this line compile only while T can be built without arguments.
        // Running it shows that making and destroying one has no effect that PlayEach would
        // notice.
        return Plain(std::move(name), [] { [[maybe_unused]] T value{}; });
    }

    // Plays the rows in order in one scene. The log, the audio log and `followed` are emptied
    // before a row, while stored writes and haptics keep growing and are compared with a value
    // taken beforehand. The checks here are expectations, not assertions, so a failing row is
    // reported under its name and the rest still play.
    void PlayEach(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            log.Clear();
            engine::AudioLog::Of(scene).Clear();
            followed = 0;
            const int writesBefore = watched.writes;
            const int hapticsBefore = Haptics();
            row.play();
            // Info lines are allowed; a line of another level fails the row and shows its text.
            for (const engine::LogEntry& entry : log.Entries())
                EXPECT_EQ(entry.level, engine::LogLevel::Info) << entry.text;
            EXPECT_EQ(followed, 0) << "a hook, callback or action ran";
            EXPECT_TRUE(engine::AudioLog::Of(scene).plays().empty());
            EXPECT_EQ(Haptics(), hapticsBefore);
            // This is the number of tweens alive now, not the difference from before, so a long
            // tween left behind by one row would fail the rows after it as well.
            EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
            EXPECT_EQ(watched.writes, writesBefore);
            // Tasks are started and completed again and again over the table, yet the stage's
            // progress must still be exactly 0. No starting value is taken, so progress made in an
            // earlier row would keep failing from then on.
            EXPECT_EQ(stage->progressTask, 0.0f);
        }
    }

    // Counts both ways of making the device buzz and skips other recorded calls. It goes through
    // the whole record each time, so the caller compares two totals: 4 before and 4 after means
    // that the row added none.
    int Haptics() const {
        int count = 0;
        for (const services::DeviceCall& call : services.device.Calls())
            if (std::holds_alternative<services::VibrationRequested>(call) ||
                std::holds_alternative<services::HapticPlayed>(call))
                ++count;
        return count;
    }

    // 3 s: longer than any wait a row starts.
    static constexpr int kLongWait = 192;

    // Built after the TaskWorld base, so whatever the base writes while it is set up is not
    // counted. `usingWatched` has to follow the store it refers to: members are destroyed in
    // reverse order, so prefs are handed back before the store is gone.
    WatchedStore watched;
    engine::ScopedPrefs usingWatched{watched};
    // Points at the component on the tool and does not own it. The constructor sets it before any
    // row can run, and no row here destroys the tool.
    Toucher* toucher = nullptr;
    int followed = 0;
};

TEST_F(DeclaredClasses, LiveAndAnswerWithoutEffect) {
    // The sprite is captured by value in the rows that need it, `other` by reference. `other` is
    // one object for the whole table: rows hand it over to be faded, removed or disabled, and
    // later rows use it again, so none of those operations may destroy it.
    engine::Sprite sprite = engine::Sprite::Create("icon", {0, 0, 10, 10});
    engine::GameObject& other = scene.CreateObject("other");

    // Operations that several classes declare alike.
    const auto startAndComplete = [](auto& c) {
        // These helpers take auto&, so one body serves unrelated classes, and a class that lost
        // one of the operations stops the compile. Tasks are started with a null argument, so a
        // declared StartTask has to manage without it.
        c.StartTask(nullptr);
        c.Complete();
    };
    const auto startAndCheck = [](auto& c) {
        c.StartTask(nullptr);
        c.CheckCompletion();
    };
    const auto waterGun = [](auto& c) {
        c.StartTask(nullptr);
        c.WaterGunParticlesToggle(true);
        c.WaterGunToggle(true);
    };
    const auto mud = [waterGun](auto& c) {
        // Builds on the smaller helper, which gives the order StartTask, WaterGunParticlesToggle,
        // WaterGunToggle, SetMudPart. waterGun is captured by copy and so travels along when mud
        // is copied into a row.
        waterGun(c);
        c.SetMudPart(1);
    };
    const auto moss = [waterGun](auto& c) {
        waterGun(c);
        c.Complete();
        c.Next();
    };
    const auto mossWithDelay = [moss](auto& c) {
        // Adds a third layer on top of waterGun and moss. By now Complete and Next have been
        // called, so the delayed load reaches a finished task and must stay quiet as well. The odd
        // capitals in LoadTaskWIthDelay are the declared spelling and have to be kept.
        moss(c);
        c.LoadTaskWIthDelay();
    };
    const auto buff = [mud](auto& c) {
        mud(c);
        c.ChangeTask(0.5f);
    };
    const auto scrape = [](auto& c) {
        c.StartTask(nullptr);
        c.WaterGunToggle(true);
        // SetMudPart takes no argument in the classes that use this helper, while the mud helper
        // passes a part number. That difference is why the two cannot be merged; the particle
        // toggle is left out here too.
        c.SetMudPart();
    };
    const auto themePaint = [](auto& c) {
        c.StartTask(nullptr);
        c.SelectColor(1);
        c.PaintJobComplete();
        c.Complete();
    };
    const auto paint = [themePaint](auto& c) {
        // themePaint ends with Complete, so UpdateColor and LoadNextStage arrive after the end of
        // the task. The level classes named PaintJobVehicle use themePaint alone; the global one
        // and PaintJobCargo take this longer form.
        themePaint(c);
        c.UpdateColor(1);
        c.LoadNextStage(0.5f);
    };
    const auto lifter = [](auto& c) {
        c.PlayHandleAnimation();
        c.PlayLifter();
        c.PlayJackAudio();
        c.changeLayer(3);
        c.LifterGoingBack();
    };
    // The same operations as in the lifter helper, spelled exactly as declared, the lower-case
    // changeLayer included, since they are looked up by text. Both lifter rows share the list, so
    // an operation added to the helper belongs here too.
    const std::vector<std::string> lifterNames{"PlayHandleAnimation", "PlayLifter", "PlayJackAudio",
                                               "changeLayer", "LifterGoingBack"};
    const auto rewardedEnd = [](auto& c) {
        c.ShowNextReward();
        // The result is checked rather than dropped, so an operation that began to return a
        // sequence would fail here. A caller gets an empty optional and has nothing to run.
        EXPECT_FALSE(c.ShowNextRewarded().has_value());
        EXPECT_FALSE(c.PlayHornSound().has_value());
        c.continueClicked();
    };
    const auto rewardedEndTask = [rewardedEnd](auto& c) {
        // Adds the start for RewardedAtCargoEnd and RewardedAtVehicleEnd. The RewardedAtEnd row
        // calls no StartTask and uses the plain helper after ShowVentReward.
        c.StartTask(nullptr);
        rewardedEnd(c);
    };
    const auto welding = [](auto& c) {
        c.StartTask(nullptr);
        c.MoveParentToTarget();
        c.FinalAction();
    };
    const auto hammer = [](auto& c) {
        c.StartTask(nullptr);
        c.MoveHammer(1);
    };
    const auto removal = [](auto& c) {
        c.StartTask(nullptr);
        c.SetToolVisible(true);
        c.PlayFallingAudio();
        c.OnCollisionComplete();
    };
    const auto trash = [](auto& c) { c.StartEffect(); };

    // Components go through Live, static or free-standing classes through Plain, and records
    // without operations through Constructed. The string is what a failure names and, in Live,
    // also the name of the object that carries the component. The order of the rows matters little
    // as long as each leaves `other` and the scene usable.
    PlayEach({
        // Core.
        Live<AudioPlayer>("AudioPlayer"),
        Plain("EventsManager",
              [this] {
                  // The hooks are filled before the operations below are called, so one that still
                  // forwarded to its hook would raise `followed`. onSkipFunctionality receives a
                  // float, which Never cannot take, so it has a lambda of its own.
                  EventsManager::onApplyReward = Never();
                  EventsManager::onNextStage = Never();
                  EventsManager::onSkipFunctionality = [this](float) { ++followed; };
                  EventsManager::saveScroll = Never();
                  for (EventsManager::Event* event :
                       {&EventsManager::levelComplete, &EventsManager::handleAudios,
                        &EventsManager::DeleteProgress}) {
                      // The round ends with a subscribe, not with the unsubscribe, so an event
                      // that kept its listeners would have at least one to call when it is raised
                      // below.
                      event->Subscribe(Never());
                      event->Unsubscribe(Never());
                      event->Subscribe(Never());
                  }
                  EventsManager::onLevelComplete();
                  EventsManager::onSaveScroll();
                  EventsManager::onHandleAudios();
                  EventsManager::onDeleteProgress();
                  EventsManager::ApplyReward();
                  EventsManager::NextStage();
                  EventsManager::SkipFunctionality(1.5f);
                  EventsManager::onApplyReward = {};
                  EventsManager::onNextStage = {};
                  EventsManager::onSkipFunctionality = {};
                  EventsManager::saveScroll = {};
              }),
        Plain("Extensions",
              [this, &other] {
                  engine::Image& image = other.AddComponent<engine::Image>();
                  engine::Transform& placement = other.transform();
                  // A callback here would tell that an effect had finished. The wait at the end of
                  // the row matters, because an effect lasting 0.5 s would not report during the
                  // call itself.
                  Extensions::FadeIn(image, Never(), 0.5f);
                  Extensions::FadeOut(image, Never(), 0.5f);
                  Extensions::PopIn(placement, Never());
                  Extensions::PopInTask(placement, Never(), 0.1f);
                  Extensions::PopOut(placement, Never());
                  Extensions::PoppingLoop(placement);
                  Extensions::Popping(placement, 3);
                  Extensions::UnPopScale(placement);
                  Extensions::PlaceOnPosition(placement);
                  Frames(kLongWait);
              }),
        Plain("ProgressKeysManager",
              [] {
                  // The values set differ from the answers expected below, 4 and 2 against 0, and
                  // true against false, so a setter that kept anything would show. The write count
                  // in PlayEach covers the prefs side.
                  ProgressKeysManager::SetLevelStage(4);
                  ProgressKeysManager::SetIsCleanListActive(true);
                  ProgressKeysManager::SetActivateCleanList(true);
                  ProgressKeysManager::SetIsUpdateCleanList(true);
                  ProgressKeysManager::SetLevelIndex(2);
                  EXPECT_EQ(ProgressKeysManager::LevelStage(), 0);
                  EXPECT_FALSE(ProgressKeysManager::IsCleanListActive());
                  EXPECT_FALSE(ProgressKeysManager::ActivateCleanList());
                  EXPECT_FALSE(ProgressKeysManager::IsUpdateCleanList());
                  EXPECT_EQ(ProgressKeysManager::LevelIndex(), 0);
              }),

        // Level flow.
        Constructed<GameConfiguration>("GameConfiguration"),
        Live<GameConfigurationManager>("GameConfigurationManager",
                                       [](GameConfigurationManager& c) {
                                           c.ApplyConfiguration(1);
                                           c.ApplyAdDelayConfiguration(2);
                                       }),
        Constructed<GameSettings>("GameSettings"),
        Live<Level>("Level",
                    [](Level& c) {
                        c.StartLevel(nullptr);
                        c.LoadNextStage(0.5f);
                    }),
        Plain("LevelAssetSO",
              [] {
                  LevelAssetSO asset;
                  // An address is set first, so the three empty answers below are not merely those
                  // of an untouched asset: what was set is not handed back, and no path is made
                  // from it.
                  asset.SetUrl("https://example.com/bundle");
                  EXPECT_EQ(asset.Url(), std::nullopt);
                  EXPECT_EQ(asset.CachePath(), std::nullopt);
                  EXPECT_EQ(asset.StreamingPath(), std::nullopt);
              }),
        Live<LevelController>("LevelController"),
        Live<Hub::AssetBundleConverter>(
            "Quillon::Hubcore::AssetBundleConverter",
            [](Hub::AssetBundleConverter&) {
                // There are two kinds of nothing here. Loading one answers a null pointer, while
                // loading all answers an empty optional, which is not the same as a list without
                // elements, so a caller has to test each in its own way.
                EXPECT_EQ(Hub::AssetBundleConverter::ResourcesLoad<GameSettings>("settings", ".asset"),
                          nullptr);
                EXPECT_EQ(Hub::AssetBundleConverter::ResourcesLoadAll<GameSettings>("settings"),
                          std::nullopt);
            }),
        Live<Hub::DownloadManager>("Quillon::Hubcore::DownloadManager",
                                   [this](Hub::DownloadManager& c) {
                                       // Both downloads share one level, and the cancel comes
                                       // last, so neither finishing a download nor cancelling it
                                       // may run a callback, at once or during the wait that Live
                                       // adds.
                                       auto level = std::make_shared<Hub::LevelSO>();
                                       c.Download(level, Never());
                                       c.DownloadSilent(level, Never());
                                       c.CancelDownload();
                                   }),
        Plain("Quillon::Hubcore::LevelSO",
              [this] {
                  Hub::LevelSO level;
                  EXPECT_FALSE(level.IsCached());
                  level.Init();
                  // The callback is not expected to run, so code that waited for it to go on after
                  // loading would wait for good.
                  level.LoadGame(Never());
                  level.Delete();
              }),

        // Tools and effects.
        Live<AdjustParticleCount>("AdjustParticleCount",
                                  [](AdjustParticleCount& c) { c.CheckAndAdjustParticles(); },
                                  {"CheckAndAdjustParticles"}),
        Live<AutoSwithcOff>("AutoSwithcOff", [](AutoSwithcOff& c) { c.DeactivateObject(); },
                            {"DeactivateObject"}),
        Live<AutoTap>("AutoTap"),
        Live<BoneRubberEffect>("BoneRubberEffect",
                               [](BoneRubberEffect& c) {
                                   c.ReleasePull();
                                   c.StartEffect();
                                   // The two collider operations are called directly and are not
                                   // on the name list, while ReleasePull and StartEffect are run
                                   // both ways.
                                   c.OnPressOnCollider();
                                   c.OnReleaseOnCollider();
                               },
                               {"ReleasePull", "StartEffect"}),
        Live<BumperHandling>("BumperHandling"),
        Live<CheverletLifter>("CheverletLifter", lifter, lifterNames),
        Live<ClothSound>("ClothSound",
                         [](ClothSound& c) {
                             // The names speak of sounds and haptics, and the proof that none
                             // follows lies outside the row: PlayEach finds the audio log empty
                             // and the haptic count unchanged. The four operations run twice, once
                             // directly and once by name.
                             c.PlayDoorSound();
                             c.PlayDrillSound();
                             c.PlayScrewSound();
                             c.PlayHaptic();
                         },
                         {"PlayDoorSound", "PlayDrillSound", "PlayScrewSound", "PlayHaptic"}),
        Live<CobWebEffect>("CobWebEffect",
                           [](CobWebEffect& c) {
                               c.StartOscillation();
                               c.FadeOutCobweb();
                               c.ResetOscillation();
                               c.StartEffect();
                           },
                           {"StartOscillation", "FadeOutCobweb", "ResetOscillation", "StartEffect"}),
        Live<CollisionObject>("CollisionObject"),
        Live<DentPuller>("DentPuller",
                         [](DentPuller& c) {
                             c.OnHoldComplete();
                             c.MoveToolAtPoint();
                             c.OnUpwardSwipeDetected();
                             c.OnPressOnCollider();
                             c.OnReleaseOnCollider();
                         },
                         {"OnHoldComplete", "MoveToolAtPoint", "OnUpwardSwipeDetected"}),
        Live<Handholding>("Handholding"),
        Live<Highlighter>("Highlighter"),
        Live<ImageClickHandler>("ImageClickHandler",
                                [](ImageClickHandler& c) {
                                    c.PerformAction();
                                    // The event is built from empty braces, so the handler must
                                    // not depend on real pointer data.
                                    c.OnPointerUp({});
                                },
                                {"PerformAction"}),
        Live<LifterHandler>("LifterHandler", lifter, lifterNames),
        Live<LowEndDeviceHelper>("LowEndDeviceHelper"),
        Live<MaterialOffsetRotator>("MaterialOffsetRotator",
                                    [](MaterialOffsetRotator& c) { c.RotateMaterial(); }, {"RotateMaterial"}),
        Constructed<MaterialProperty>("MaterialProperty"),
        Live<MetalCollision>("MetalCollision",
                             [&other](MetalCollision& c) {
                                 c.CheckThreshold();
                                 // `other` is handed over as the scratch to remove and has to
                                 // survive it: ScratchCollision, StickerScrapper and ViewModal use
                                 // the same object further down.
                                 c.RemoveScratch(&other);
                             },
                             {"CheckThreshold"}),
        Live<MoveUpDownLoop>("MoveUpDownLoop"),
        Live<PlayTyreSound>("PlayTyreSound",
                            [](PlayTyreSound& c) {
                                c.PlayLifter();
                                c.PlayScrew();
                            },
                            {"PlayLifter", "PlayScrew"}),
        Live<Pliers>("Pliers",
                     [this](Pliers& c) {
                         // Each movement gets a callable of its own, but they share one counter. A
                         // failure therefore tells that some callback ran, not which one.
                         c.OpenPliers(Never());
                         c.ClosePliers(Never());
                         c.RotatePliers(Never());
                         c.Cut(Never());
                     }),
        Live<PopInOutLoop>("PopInOutLoop"),
        Constructed<RampAsset>("RampAsset"),
        Live<RectTweener>("RectTweener"),
        Live<ScaleToFitScreen>("ScaleToFitScreen",
                               [](ScaleToFitScreen& c) { EXPECT_FALSE(c.SetUpSize().has_value()); }),
        Live<ScrapingItem>("ScrapingItem"),
        Live<Scrapper>("Scrapper",
                       [this](Scrapper& c) {
                           // A null first argument goes together with a live callback: the call
                           // has to return normally and still not report that it is done.
                           c.Scrap(nullptr, Never());
                           EXPECT_FALSE(c.PlayAudio().has_value());
                       }),
        Live<ScratchCollision>("ScratchCollision",
                               [&other](ScratchCollision& c) {
                                   c.CheckThreshold();
                                   c.RemoveScratch(&other);
                                   c.RemoveDoorPiece(&other);
                               },
                               {"CheckThreshold"}),
        Live<SpriteAnimator>("SpriteAnimator",
                             [](SpriteAnimator& c) {
                                 c.Play();
                                 c.Stop();
                                 EXPECT_FALSE(c.IsPointerOverUI());
                             },
                             {"Play", "Stop"}),
        Live<SpriteFadeAnimation>("SpriteFadeAnimation",
                                  [](SpriteFadeAnimation& c) {
                                      // These four answer empty optionals, FadeIn even for a null
                                      // argument, so there is no sequence for a caller to run. The
                                      // two operations after them answer nothing and are called
                                      // again by name.
                                      EXPECT_FALSE(c.StartFadeIn().has_value());
                                      EXPECT_FALSE(c.FadeSequence().has_value());
                                      EXPECT_FALSE(c.FadeIn(nullptr).has_value());
                                      EXPECT_FALSE(c.FadeInBothSimultaneously().has_value());
                                      c.RestartAnimation();
                                      c.OnLastSpriteReached();
                                  },
                                  {"RestartAnimation", "OnLastSpriteReached"}),
        Live<WeldingRotator>("WeldingRotator",
                             [](WeldingRotator& c) {
                                 // The direct call passes 2 and the call by name passes nothing.
                                 // Neither may leave a tween alive or a call pending, which the
                                 // checks after the wait would show. SetObjectState is not on the
                                 // name list.
                                 c.RunFullAnimationCycle(2);
                                 c.SetObjectState(true);
                             },
                             {"RunFullAnimationCycle"}),

        // Global tasks.
        Live<BumperChange>("BumperChange",
                           [](BumperChange& c) {
                               c.StartTask(nullptr);
                               c.MovePliers(1);
                               c.ReplaceBumper();
                               c.PlaceNewBumper();
                               c.Complete();
                               // Comes after Complete, so the class is also tried with a step that
                               // arrives when the task is already over.
                               c.PlaceBumper();
                           }),
        Live<CheverletDoorFixing>("CheverletDoorFixing",
                                  [](CheverletDoorFixing& c) {
                                      c.StartTask(nullptr);
                                      c.RemoveCover(true);
                                      c.WaterGunToggle(true);
                                      c.SetMudPart();
                                      EXPECT_FALSE(c.PlacePieces().has_value());
                                      c.PlaceItems(2);
                                      c.PlayFallingAudio();
                                      EXPECT_FALSE(c.ReplaceSpeakers().has_value());
                                      EXPECT_FALSE(c.PlaceDoorLock().has_value());
                                  }),
        Live<ChewingGumScraping>("ChewingGumScraping",
                                 [](ChewingGumScraping& c) {
                                     c.StartTask(nullptr);
                                     c.Scrape(1);
                                     c.Complete();
                                 }),
        Live<ClothSewing>("ClothSewing",
                          [](ClothSewing& c) {
                              c.StartTask(nullptr);
                              EXPECT_FALSE(c.WaitForAdLoadingScreen().has_value());
                              c.EnableSewControlls();
                              c.SewingMechanic();
                              c.DoorPlacement();
                              c.ScrewAllignment();
                              c.stageCompletion();
                              // The answer is a plain 0, so the exact float comparison is sound.
                              // Code that waited for this length would not wait at all.
                              EXPECT_EQ(c.GetCurrentAnimationLength("Sew"), 0.0f);
                          }),
        Live<CobWebRemoval>("CobWebRemoval",
                            [](CobWebRemoval& c) {
                                c.StartTask(nullptr);
                                c.CheckCompletion();
                                EXPECT_FALSE(c.PlayAudio().has_value());
                            }),
        Live<::CrackRemover>("CrackRemover", startAndComplete),
        Live<DentSunctionStep>("DentSunctionStep",
                               [](DentSunctionStep& c) {
                                   c.StartTask(nullptr);
                                   c.TaskCompleted();
                               }),
        Live<DirtScraping>("DirtScraping",
                           [](DirtScraping& c) {
                               c.StartTask(nullptr);
                               c.Scrape(1);
                               c.Complete();
                           }),
        Live<::DustRemoval>("DustRemoval", startAndCheck),
        Live<EngineDustRemoval>("EngineDustRemoval", startAndCheck),
        Live<::FoamCleaning>("FoamCleaning", startAndComplete),
        Live<HeatGunCleaner>("HeatGunCleaner", startAndComplete),
        Live<::LightsFixing>("LightsFixing",
                             [this](::LightsFixing& c) {
                                 c.StartTask(nullptr);
                                 c.MovePliers(1);
                                 // The answer is false here and true in the level class of the
                                 // same name, so the two rows together try both. The callback
                                 // given to ExtractWires must stay silent in either case.
                                 c.AfterRewarded(false);
                                 c.ExtractWires(1, Never());
                                 c.ReplaceLight(1);
                                 c.Complete();
                             }),
        Live<LiquidSpray>("LiquidSpray", startAndComplete),
        Live<::MossRemoval>("MossRemoval",
                            [](::MossRemoval& c) {
                                c.WaterGunParticlesToggle(true);
                                c.WaterGunToggle(true);
                                c.Complete();
                                c.Next();
                                c.LoadTaskWIthDelay();
                            }),
        Live<::MudRemoval>("MudRemoval",
                           [](::MudRemoval& c) {
                               c.StartTask(nullptr);
                               c.WaterGunParticlesToggle(true);
                               c.WaterGunToggle(true);
                               // Far above the 1 that the mud helper passes: the part number must
                               // have no effect, however large it is.
                               c.SetMudPart(999);
                               c.parseEvents();
                               c.OnNext();
                           }),
        Live<PaintJob>("PaintJob",
                       [](PaintJob& c) {
                           c.StartTask(nullptr);
                           c.SelectColor(1);
                           c.UpdateColor(1);
                           c.PaintJobComplete();
                           c.LoadNextStage(0.5f);
                           c.updateCleanList();
                           c.Complete();
                       }),
        Live<PaintJobCargo>("PaintJobCargo", paint),
        Live<::PaintJobVehicle>("PaintJobVehicle", paint),
        Live<RewardedAtCargoEnd>("RewardedAtCargoEnd", rewardedEndTask),
        Live<RewardedAtEnd>("RewardedAtEnd",
                            [rewardedEnd](RewardedAtEnd& c) {
                                c.ShowVentReward();
                                rewardedEnd(c);
                            }),
        Live<RewardedAtVehicleEnd>("RewardedAtVehicleEnd", rewardedEndTask),
        Live<RustRemover>("RustRemover", startAndComplete),
        Live<SpongeCleaner>("SpongeCleaner",
                            [](SpongeCleaner& c) {
                                c.StartTask(nullptr);
                                c.Complete();
                                c.ShowPopUpAfterReward();
                            }),
        Live<StickerScrapper>("StickerScrapper",
                              [&other](StickerScrapper& c) {
                                  c.StartTask(nullptr);
                                  c.RemoveSticker(&other);
                                  EXPECT_EQ(c.GetCurrentAnimationLength("Scrap0"), 0.0f);
                                  c.PlaySound();
                                  c.DisplayHints(true);
                                  c.GetStickersInfo();
                                  c.StageCompleted();
                              }),
        Live<::Trash>("Trash",
                      [](::Trash& c) {
                          c.StartEffect();
                          c.OnPressOnCollider();
                      }),
        Live<::TrashRemoval>("TrashRemoval", startAndCheck),
        Live<TyreChangeNew>("TyreChangeNew",
                            [](TyreChangeNew& c) {
                                c.ChangeCameraVew();
                                c.PerformAction();
                                c.AutoPlaceNewTyre();
                                c.ShowRewarded();
                                c.handHoldingSetup(true);
                            }),
        Live<TyreChnageCheverlet>("TyreChnageCheverlet",
                                  [](TyreChnageCheverlet& c) {
                                      c.StartTask(nullptr);
                                      c.ChangeCameraVew();
                                      c.PerformAction();
                                      c.Complete();
                                      c.RewardAtEnd(1.0f);
                                      c.ChangetyreShadow();
                                      c.handHoldingSetup(true);
                                  }),
        Live<VaccumCleaner>("VaccumCleaner",
                            [](VaccumCleaner& c) {
                                c.StartTask(nullptr);
                                c.ShowOtherAd(1.0f);
                                c.Complete();
                            }),
        Live<WashCloth>("WashCloth", startAndComplete),

        // Theme tasks.
        Live<Quillon::Velvane::TaskOnEnable>(
            "Quillon::Velvane::TaskOnEnable",
            [this](Quillon::Velvane::TaskOnEnable& c) { c.onEnable.AddAuthored(Never()); }),
        Live<Sky::AudioPlayer>("SkylarkLevel::AudioPlayer"),
        Live<Sky::AutoBlower>("SkylarkLevel::AutoBlower", [](Sky::AutoBlower& c) { c.StartTask(nullptr); }),
        Live<Sky::BrushCleaning>("SkylarkLevel::BrushCleaning", startAndComplete),
        Live<Sky::BumperCollision>("SkylarkLevel::BumperCollision"),
        Live<Sky::BumperRemove>("SkylarkLevel::BumperRemove",
                                [](Sky::BumperRemove& c) {
                                    c.StartTask(nullptr);
                                    c.WaterGunToggle(true);
                                    c.PlayFallingAudio();
                                    c.SetMudPart();
                                }),
        Live<Sky::InteriorCleaning>("SkylarkLevel::InteriorCleaning", mud),
        Live<Sky::LightsFixing>("SkylarkLevel::LightsFixing",
                                [](Sky::LightsFixing& c) {
                                    c.StartTask(nullptr);
                                    c.MovePliers(1);
                                    c.AfterRewarded(true);
                                    c.Complete();
                                }),
        Live<Sky::MossRemoval>("SkylarkLevel::MossRemoval", moss),
        Live<Sky::MudRemoval>("SkylarkLevel::MudRemoval", mud),
        Live<Sky::PaintDecolorize>("SkylarkLevel::PaintDecolorize", startAndComplete),
        Live<Sky::PaintJobVehicle>("SkylarkLevel::PaintJobVehicle", themePaint),
        Live<Sky::Trash>("SkylarkLevel::Trash", trash),
        Live<Sky::TrashRemoval>("SkylarkLevel::TrashRemoval", startAndCheck),
        Live<Rolls::BumperRemoval>("RollsRoyce::BumperRemoval",
                                   [this, &other](Rolls::BumperRemoval& c) {
                                       c.StartTask(nullptr);
                                       // Real arguments are mixed with nulls, so the call has
                                       // something it could move and a callback it could run. The
                                       // tween count and `followed` show that it does neither.
                                       c.MoveHammer(1, &other.transform(), nullptr, nullptr, {&other},
                                                    Never());
                                       c.AdjustBumper(1);
                                       c.LoadStage();
                                   }),
        Live<Rolls::CrackRemover>("RollsRoyce::CrackRemover", startAndComplete),
        Live<Rolls::GrillCollision>("RollsRoyce::GrillCollision"),
        Live<Rolls::GrillRemoval>("RollsRoyce::GrillRemoval",
                                  [removal](Rolls::GrillRemoval& c) {
                                      // Comes before the shared helper and so before StartTask,
                                      // which tries an operation on a task that has not been
                                      // started. CargoSideBuff's row does the same with
                                      // PlayFallingAudio.
                                      c.RotateGrill();
                                      removal(c);
                                  }),
        Live<Rolls::LogoCollision>("RollsRoyce::LogoCollision"),
        Live<Rolls::LogoRemoval>("RollsRoyce::LogoRemoval", removal),
        Live<Rolls::MossRemoval>("RollsRoyce::MossRemoval", mossWithDelay),
        Live<Rolls::MudRemoval>("RollsRoyce::MudRemoval", mud),
        Live<Rolls::WeldingGrill>("RollsRoyce::WeldingGrill", welding),
        Live<Porsche::BumperRemoval>("PorscheLevel::BumperRemoval",
                                     [](Porsche::BumperRemoval& c) {
                                         c.StartTask(nullptr);
                                         c.AdjustBumper();
                                     }),
        Live<Porsche::ChangeBumper>(
            "PorscheLevel::ChangeBumper",
            [](Porsche::ChangeBumper& c) {
                // Three kinds and two levels make six calls, and each must answer 0. An answer
                // that depended on the kind or on the level would show here.
                for (SpritesType kind : {SpritesType::tyres, SpritesType::bumper, SpritesType::InteriorSeats})
                    for (int level : {0, 3}) EXPECT_EQ(c.GetBumperSetup(kind, level), 0);
            }),
        Live<Porsche::DustRemoval>("PorscheLevel::DustRemoval", startAndCheck),
        Live<Porsche::FoamCleaning>("PorscheLevel::FoamCleaning", startAndComplete),
        Live<Porsche::GlassRemoval>("PorscheLevel::GlassRemoval", hammer),
        Live<Porsche::HeadLightsRemoval>("PorscheLevel::HeadLightsRemoval",
                                         [](Porsche::HeadLightsRemoval& c) {
                                             c.StartTask(nullptr);
                                             c.RemoveItems(1);
                                             c.PlaceItems(1);
                                         }),
        Live<Porsche::InteriorBuff>("PorscheLevel::InteriorBuff", startAndComplete),
        Live<Porsche::InteriorClean>("PorscheLevel::InteriorClean", startAndComplete),
        Live<Porsche::MossRemoval>("PorscheLevel::MossRemoval", mossWithDelay),
        Live<Porsche::MudRemoval>("PorscheLevel::MudRemoval", mud),
        Live<Porsche::PaintJobVehicle>("PorscheLevel::PaintJobVehicle", themePaint),
        Live<Porsche::PorscheMetalRemove>("PorscheLevel::PorscheMetalRemove",
                                          [](Porsche::PorscheMetalRemove& c) {
                                              c.StartTask(nullptr);
                                              c.WaterGunToggle(true);
                                              c.PlayFallingAudio();
                                              c.SetMudPart();
                                              c.AdjustStopSign();
                                          }),
        Live<Porsche::RewardedAtPorscheEnd>("PorscheLevel::RewardedAtPorscheEnd",
                                            [](Porsche::RewardedAtPorscheEnd& c) {
                                                c.StartTask(nullptr);
                                                c.ShowNextReward();
                                                c.DisplayCleanList();
                                            }),
        Live<Porsche::ScratchBuff>("PorscheLevel::ScratchBuff", buff),
        Live<Porsche::SeatsSoap>("PorscheLevel::SeatsSoap", startAndComplete),
        Live<Porsche::TireCleaning>("PorscheLevel::TireCleaning", buff),
        Live<Porsche::Trash>("PorscheLevel::Trash", trash),
        Live<Porsche::TrashRemoval>("PorscheLevel::TrashRemoval", startAndCheck),
        Live<Cargo::BumperRemoval>("CargoLevel::BumperRemoval",
                                   [](Cargo::BumperRemoval& c) {
                                       c.StartTask(nullptr);
                                       c.AdjustBumper(1);
                                       c.LoadStage();
                                   }),
        Live<Cargo::CargoScrapeScratch>("CargoLevel::CargoScrapeScratch", scrape),
        Live<Cargo::CargoSideBuff>("CargoLevel::CargoSideBuff",
                                   [](Cargo::CargoSideBuff& c) {
                                       c.PlayFallingAudio();
                                       c.StartTask(nullptr);
                                       c.WaterGunToggle(true);
                                       c.SetMudPart();
                                   }),
        Live<Cargo::GlassRemoval>("CargoLevel::GlassRemoval", hammer),
        Live<Rv::BulletScrap>("BreakingBadRV::BulletScrap", scrape),
        Live<Rv::BumperRemoval>("BreakingBadRV::BumperRemoval",
                                [](Rv::BumperRemoval& c) {
                                    c.StartTask(nullptr);
                                    c.AdjustBumper(1);
                                    // Called with null, it has to return at once, since the row
                                    // goes on in the same call and no frame passes in between.
                                    c.WaitUntilAnimation(nullptr);
                                    c.LoadStage();
                                }),
        Live<Rv::DirtRemoval>("BreakingBadRV::DirtRemoval",
                              [](Rv::DirtRemoval& c) {
                                  c.StartTask(nullptr);
                                  c.WaterGunParticlesToggle(true);
                                  c.WaterGunToggle(true);
                                  c.SetMudPart(1);
                                  c.RemovePizzaOnVan();
                              }),
        Live<Rv::LadderRemove>("BreakingBadRV::LadderRemove",
                               [](Rv::LadderRemove& c) {
                                   c.StartTask(nullptr);
                                   c.WaterGunToggle(true);
                                   c.PlayFallingAudio();
                                   c.SetMudPart();
                                   c.AdjustLights();
                               }),
        Live<Rv::MossRemoval>("BreakingBadRV::MossRemoval", mossWithDelay),
        Live<Rv::MudRemoval>("BreakingBadRV::MudRemoval",
                             [](Rv::MudRemoval& c) {
                                 c.StartTask(nullptr);
                                 c.WaterGunParticlesToggle(true);
                                 c.WaterGunToggle(true);
                                 // Sits in the middle on purpose of order: the part and the
                                 // removal calls that follow it reach a task whose completion was
                                 // already announced.
                                 c.TriggerCompleteEvent();
                                 c.SetMudPart(1);
                                 c.RemovePizzaOnVan();
                                 c.RemoveLabCoatOnVan();
                                 c.RemoveMaskOnVan();
                                 c.RemoveHatOnVan();
                             }),
        Live<Rv::PaintJobVehicle>("BreakingBadRV::PaintJobVehicle", themePaint),
        Live<Rv::WeldingLadder>("BreakingBadRV::WeldingLadder", welding),
        Live<RvLic::LadderCollision>("BreakingBadRVlic::LadderCollision"),

        // Screens.
        Live<FPSDisplay>("FPSDisplay",
                         [](FPSDisplay& c) {
                             // The object that carries this component is active at this moment,
                             // and Instance still answers null. Callers must therefore be ready to
                             // find no instance even when the scene has one.
                             EXPECT_EQ(FPSDisplay::Instance(), nullptr);
                             c.OnImmediateDraw();
                         }),
        Live<GameplayUI>("GameplayUI",
                         [](GameplayUI& c) {
                             c.Transition(0.5f);
                             c.ShowRateUs();
                             c.ButtonClick();
                             c.Home();
                             c.RestartPanel(true);
                             c.FadeOutButtons();
                             c.SkipFunctionality();
                             c.FadeInButtons();
                             EXPECT_FALSE(c.IsPointerOverUI());
                         }),
        Live<StoreReviewManager>("StoreReviewManager",
                                 [](StoreReviewManager& c) {
                                     c.LoadReview();
                                     c.ShowRateUs();
                                     EXPECT_FALSE(c.ReviewCoroutine().has_value());
                                     EXPECT_FALSE(c.ShowDialog().has_value());
                                 }),
        Live<InternetCheck>("InternetCheck",
                            [this](InternetCheck& c) {
                                // Both states of the device are tried and both get false, so the
                                // answer is not taken from the device. The row ends with the local
                                // network set, and that stays in force for the rows after it.
                                services.device.SetReachability(services::NetworkReachability::NotReachable);
                                c.CheckInternetConnection();
                                EXPECT_FALSE(c.IsInternetAvailable());
                                services.device.SetReachability(
                                    services::NetworkReachability::ViaLocalAreaNetwork);
                                EXPECT_FALSE(c.IsInternetAvailable());
                            }),
        Live<MainMenu>("MainMenu",
                       [](MainMenu& c) {
                           c.SetupCurrentCar(1);
                           c.ButtonClick();
                           c.LoadGameplay();
                           c.ShowSettings(true);
                       }),
        Live<PopupUtility>("PopupUtility", [](PopupUtility& c) { c.ShowRateUS(0.5f); }),
        Live<::ProgressBar>("ProgressBar",
                            [sprite](::ProgressBar& c) {
                                c.UpdateIcon(sprite);
                                c.UpdateProgress(0.5f);
                                c.PopProgressBar(true);
                                EXPECT_EQ(c.GetProgress(), 0.0f);
                                // Init throws here instead of doing nothing. The macro catches the
                                // exception, so Live can still take the object through the rest of
                                // its life, and the usual checks then show that the throw left no
                                // trace.
                                EXPECT_THROW(c.Init(sprite), std::logic_error);
                            }),
        Live<ProgressManager>("ProgressManager",
                              [](ProgressManager& c) {
                                  c.ProgressOnOnProgress(0.5f);
                                  c.UpdateProgressBar();
                                  c.DisableUpdate();
                              }),
        Live<::RateUs>("RateUs",
                       [](::RateUs& c) {
                           c.OnClick(5);
                           c.CloseRateUs();
                       }),
        Live<SettingsUIButton>("SettingsUIButton",
                               [&other, sprite](SettingsUIButton& c) {
                                   bool isPosition1 = true;
                                   c.TogglePosition(0);
                                   // `isPosition1` starts true and is checked afterwards, so a
                                   // toggle that flipped it would be noticed.
                                   c.ToggleUIElement(&other, nullptr, isPosition1, sprite);
                                   EXPECT_TRUE(isPosition1);
                                   c.PrivacyPolicy();
                               }),
        Live<Splash>("Splash",
                     [](Splash& c) {
                         EXPECT_FALSE(c.FadeLoadingUI(0.5f).has_value());
                         EXPECT_FALSE(c.AnimateLoadingText(0.2f).has_value());
                         EXPECT_FALSE(c.ShowAdsAndActivateScene().has_value());
                     }),
        Live<StayTunedConfiguration>("StayTunedConfiguration",
                                     [](StayTunedConfiguration& c) { EXPECT_FALSE(c.IsTablet()); }),
        Live<VehicleView>("VehicleView", [](VehicleView& c) { c.ShowModal(1); }),
        Plain("ViewModal",
              [&other] {
                  ViewModal modal;
                  // `other` is on the list to disable and is active when ManageView runs, so the
                  // check below can tell a call that switched it off. It would also fail if an
                  // earlier row had left the object off.
                  modal.toDisable.push_back(&other);
                  modal.ManageView();
                  EXPECT_TRUE(other.activeSelf());
              }),
        Live<Quillon::Core::RateUs>("Quillon::Core::RateUs", [](Quillon::Core::RateUs& c) { c.OnClick(5); }),
        Live<UICanvasManager>("UICanvasManager",
                              [](UICanvasManager& c) {
                                  // As with FPSDisplay, the accessor answers null although a live
                                  // component is on the stage. The calls that follow go through
                                  // the component itself.
                                  EXPECT_EQ(UICanvasManager::GlobalAccess(), nullptr);
                                  c.UpdateToolTip(1);
                                  c.ClearToolTip();
                                  c.SelectPreviousPE();
                                  c.SelectNextPE();
                                  c.SpawnCurrentParticleEffect();
                                  c.UIButtonClick(1);
                              }),

        // Part rewards.
        Live<ShowRewarded>("ShowRewarded",
                           [this](ShowRewarded& c) {
                               // Listeners are on three events before any ad is asked for. The
                               // delay of 2 s ends inside the 3 s wait, so neither an immediate
                               // nor a delayed reward would go unnoticed. The skip listener has to
                               // stay silent as well: having no ad to show is not reported as a
                               // skip.
                               c.onRewarded.AddAuthored(Never());
                               c.withoutDelayedRewarded.AddAuthored(Never());
                               c.onSkip.AddAuthored(Never());
                               c.ShowOtherAd();
                               c.showRewardedWithDelay(2.0f);
                               c.ShowRewardedAd();
                           }),
        Live<RewardExtension>("RewardExtension",
                              [sprite](RewardExtension& c) {
                                  c.SetRewardExtension(sprite, true, true);
                                  c.RewardExtensionForStrings("show", "click", "grant", "skip");
                              }),
        Live<RewardInfo>("RewardInfo",
                         [this, sprite](RewardInfo& c) {
                             // The counting callback is handed over before ShowReward and
                             // AfterRewarded, so both could still call it. It takes an int, unlike
                             // the hooks elsewhere, hence NeverWithInt; the last argument is null.
                             c.SetUpRewardImage(1, sprite, true, false, NeverWithInt(), nullptr);
                             c.ShowReward();
                             c.AfterRewarded();
                         }),

        // Analytics.
        Live<NotificationManager>("NotificationManager"),
        Live<PushNotification>("PushNotification",
                               [](PushNotification& c) {
                                   c.OnTokenReceived({}, TokenReceivedEventArgs{});
                                   c.OnMessageReceived({}, MessageReceivedEventArgs{});
                               }),
        Constructed<TokenReceivedEventArgs>("TokenReceivedEventArgs"),
        Constructed<MessageReceivedEventArgs>("MessageReceivedEventArgs"),
        Plain("RemoteConfigManager",
              [this] {
                  // Assigned before Initialize, so a load reported during the call itself would be
                  // counted. The key named unknown gets the same empty answer as the others, so
                  // callers need a default of their own for each key they ask for.
                  RemoteConfigManager::onRemoteConfigurationLoaded = Never();
                  RemoteConfigManager::Initialize();
                  for (const char* key : {"Ads_Settings", "max_time_loadding", "unknown"})
                      EXPECT_EQ(RemoteConfigManager::GetRemoteValue(key), std::nullopt) << key;
                  RemoteConfigManager::onRemoteConfigurationLoaded = {};
              }),

        // Advertising.
        Live<MediationController>(
            "MediationController",
            [](MediationController&) { EXPECT_FALSE(MediationController::LoadAllAds{}.Step()); }),
        Live<NetworkAdController>("NetworkAdController"),
        Live<AppOpenAdController>("AppOpenAdController",
                                  [](AppOpenAdController& c) {
                                      c.LoadAd();
                                      // Asked twice, right after LoadAd and again after a pause
                                      // and a return. The answer is false both times, so neither
                                      // loading nor coming back to the app makes an ad ready.
                                      // ShowAd is called in between all the same and must do
                                      // nothing.
                                      EXPECT_FALSE(c.CanShowAd());
                                      c.ShowAd();
                                      c.OnApplicationPause(true);
                                      c.OnApplicationPause(false);
                                      EXPECT_FALSE(c.CanShowAd());
                                      c.DestroyAd();
                                  }),
        Live<ShowInterstitial>("ShowInterstitial",
                               [this](ShowInterstitial& c) { c.onShowInterstitial.AddAuthored(Never()); }),
        Live<ThreadDispatcher>("ThreadDispatcher",
                               [this](ThreadDispatcher&) {
                                   // The callable is dropped, not kept for later: both static
                                   // containers are empty right after the call, and the frames
                                   // that Live runs next would have counted it. Work handed over
                                   // here is never done, so a caller must not rely on it.
                                   ThreadDispatcher::Enqueue(Never());
                                   EXPECT_TRUE(ThreadDispatcher::adEventsQueue.empty());
                                   EXPECT_TRUE(ThreadDispatcher::executionBuffer.empty());
                               }),
        Live<ConsentManager>("ConsentManager",
                             [](ConsentManager& c) {
                                 c.LoadConsent();
                                 c.LoadForm();
                                 c.InitializeAds();
                                 // The very first Step answers false, so a loop that goes on while
                                 // Step is true ends at once and does not wait for consent.
                                 // LoadAllAds in the MediationController row behaves the same way.
                                 EXPECT_FALSE(ConsentManager::WaitForConsent{}.Step());
                             }),
    });
}

}  // namespace
