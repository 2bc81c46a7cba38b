// A player restores a second-model vehicle of four stages: smashes out a
// broken window (tapping twice while the last piece is still being smashed)
// and taps the new windscreen, clears a trash pile, undoes four wheel nuts on
// the progress bar, chooses a paint colour behind a video, and in the finale
// the rims that go with that paint, behind a video cut short; the next launch
// replays the vehicle from its first stage in the chosen paint.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_log.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "game/level/car_task.hpp"
#include "game/rewards/rewarded_task.hpp"
#include "game/rewards/show_rewarded.hpp"
#include "game/rewards/update_reward.hpp"
#include "game/screens/ui_home.hpp"
#include "game/screens/ui_loading.hpp"
#include "game/tasks/tarsk/glass_removal.hpp"
#include "game/tasks/tarsk/trash.hpp"
#include "game/tasks/tarsk/tyre_change.hpp"
#include "game/tools/tarsk/tap_on_collider.hpp"
#include "tests/game/support/game_world.hpp"
#include "tests/scenarios/player_hands.hpp"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using game_test::GameWorld;
using game_test::StageBuilder;
using services::AdFormat;
using services::ShowResult;

// Options in a paint choice and in a rims choice alike. Ids run from 0 to kPaints - 1, and the
// finale builds one rims choice more than this.
constexpr int kPaints = 3;
const Vector3 kFrameAt{0, 1, 0};
const Vector3 kPileAt{0, -2, 0};
const Vector3 kNuts[] = {{-1, -1, 0}, {0, -1, 0}, {1, -1, 0}, {2, -1, 0}};

// The name is what tells sprites apart here: BodyShows returns it and the assertions compare it,
// so two sprites meant to differ need different names.
engine::Sprite Named(const std::string& name) {
    return engine::Sprite::Create(name, {0, 0, 64, 64});
}

// Appends to _carTasks, so the order of calls in a stage builder fixes the indexes the test uses
// later: glass is [0] and trash is [1]. The object stays inactive until the stage reaches the
// task.
template <class T>
T& AddCarTask(GameObject& root, CarStage& stage, const std::string& name) {
    GameObject& object = scenario::TaskObject(root, name);
    T& task = object.AddComponent<T>();
    stage._carTasks.push_back(&task);
    return task;
}

// Returns the tap component so that the caller can wire onTap in the same expression. Nothing
// happens on a tap until that is done.
Tarsk::TapOnCollider& Tappable(GameObject& object, Vector3 at, float width, float height) {
    object.transform().SetPosition(at);
    object.AddComponent<engine::BoxCollider2D>().SetSize({width, height});
    return object.AddComponent<Tarsk::TapOnCollider>();
}

// The vehicle's body in every stage, showing the stored paint when switched on.
void Body(GameObject& root) {
    // GlassAndTrash, Paint and BodyShows find this object by the name "body", so a builder has to
    // call Body before it looks the child up.
    auto& body = root.CreateChild("body");
    body.AddComponent<engine::SpriteRenderer>().SetSprite(Named("bare body"));
    auto& display = body.AddComponent<Tarsk::UpdateReward>();
    display._spritesType = SpritesType::paintColor;
    // The position in this list is the stored option id: id 2 shows "paint#2". With no paint
    // stored, "bare body" stays, as the start of the first launch checks.
    for (int i = 0; i < kPaints; ++i) display._sprites.push_back(Named("paint#" + std::to_string(i)));
}

void GlassAndTrash(GameObject& root, CarStage& stage) {
    Body(root);
    auto& glass = AddCarTask<Tarsk::GlassRemoval>(root, stage, "glass");
    GameObject& object = glass.gameObject();
    glass.car = root.FindChild("body");
    glass.hammer = &object.CreateChild("hammer");
    glass.hammer->CreateChild("head");
    // The same object goes into both lists, which keeps them equally long and makes index i mean
    // the same piece in each.
    for (float x : {-0.5f, 0.5f}) {
        auto& piece = object.CreateChild("piece");
        piece.transform().SetPosition({x, kFrameAt.y, 0});
        glass.brokenGlass.push_back(&piece);
        glass.movePoints.push_back(&piece);
    }
    glass.hand = &object.CreateChild("hand");
    // One tap area, x from -1 to 1 and y from 0.5 to 1.5, spans both pieces. The place of the tap
    // therefore doesn't choose the piece; the test taps the centre each time and they go in list
    // order.
    Tappable(object.CreateChild("frame"), kFrameAt, 2, 1)
        .onTap.AddAuthored(Ref<Tarsk::GlassRemoval>(glass), &Tarsk::GlassRemoval::SmashBrokenGlass);
    auto& windscreen = object.CreateChild("new windscreen");
    // Has to start inactive: lying in front of the frame, it would otherwise take the very first
    // tap and end the task with the glass unbroken.
    windscreen.SetActive(false);
    // Above the frame, so it takes the taps there once it shows.
    Tappable(windscreen, {kFrameAt.x, kFrameAt.y, -0.1f}, 2, 1)
        .onTap.AddAuthored(Ref<Tarsk::CarTask>(glass), &Tarsk::CarTask::CompleteTaskWithDelay, 0.5f);
    glass.windScreen = &windscreen;
    auto& sound = object.CreateChild("smash").AddComponent<engine::AudioSource>();
    sound.SetClip(engine::AudioClip::Create("smash", 0.1f));
    glass.audioSource = &sound;
    glass.hitParticale = &object.CreateChild("bits").AddComponent<engine::ParticleSystem>();

    auto& clearing = AddCarTask<Tarsk::CarTask>(root, stage, "trash");
    auto& pile = clearing.gameObject().CreateChild("pile");
    auto& trash = pile.AddComponent<Tarsk::Trash>();
    Tappable(pile, kPileAt, 2, 1).onTap.AddAuthored(Ref<Tarsk::Trash>(trash), &Tarsk::Trash::ClearnTrash);
    // Keeps the pile from taking taps before its task starts. Tappable has to run first, since it
    // adds the collider fetched here.
    pile.GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
    for (int k = 0; k < 3; ++k)
        trash.trashGroups.push_back(
            &pile.CreateChild("group").AddComponent<engine::SpriteRenderer>().gameObject());
    trash.moveDirection = {5, -5, 0};
    // The task and the pile drive each other through hooks: the task's start calls StartTrash, a
    // tap calls ClearnTrash, and the pile's onComplete ends the task 0.5 s later.
    clearing.OnStart.AddAuthored(Ref<Tarsk::Trash>(trash), &Tarsk::Trash::StartTrash);
    trash.onComplete.AddAuthored(Ref<Tarsk::CarTask>(clearing), &Tarsk::CarTask::CompleteTaskWithDelay, 0.5f);
}

void Tyres(GameObject& root, CarStage& stage) {
    Body(root);
    auto& tyres = AddCarTask<Tarsk::TyreChange>(root, stage, "tyres");
    // Has to equal the number of nuts, because a nut fills 1/_maxCount of the bar: with 4 the bar
    // reads 0.25, 0.5, 0.75 and 1.
    tyres._maxCount = 4;
    tyres._processIcon = Named("wheel icon");
    for (std::size_t i = 0; i < std::size(kNuts); ++i) {
        auto& tap = Tappable(tyres.gameObject().CreateChild("nut"), kNuts[i], 0.5f, 0.5f);
        tap.onTap.AddAuthored(Ref<Tarsk::TyreChange>(tyres), &Tarsk::TyreChange::HandleComplete);
        // The end of the task hangs on the last nut in the array, not on the count. The nuts have
        // to be tapped in array order, as the test does, or the stage ends before the bar is full.
        if (i + 1 == std::size(kNuts))
            tap.onTap.AddAuthored(Ref<Tarsk::CarTask>(tyres), &Tarsk::CarTask::CompleteTaskWithDelay, 1.0f);
    }
}

// Icon i and sprite i belong to the same option, so both lists are filled in one loop. The hooks
// are left to the caller, because paint and rims end their tasks differently.
Tarsk::ShowRewarded& Choice(GameObject& object, SpritesType kind, const std::string& variant) {
    auto& choice = object.AddComponent<Tarsk::ShowRewarded>();
    choice._spritesType = kind;
    for (int i = 0; i < kPaints; ++i) {
        choice._rewardExtensions.push_back(Named(variant + " icon#" + std::to_string(i)));
        choice._sprites.push_back(Named(variant + "#" + std::to_string(i)));
    }
    return choice;
}

void Paint(GameObject& root, CarStage& stage) {
    Body(root);
    auto& task = AddCarTask<Tarsk::CarTask>(root, stage, "paint");
    auto& choice = Choice(task.gameObject(), SpritesType::paintColor, "paint");
    // Lets the running stage's body change as soon as the paint is granted. Bodies of later stages
    // get it from the store through UpdateReward instead.
    choice._spriteRenderers.push_back(root.FindChild("body")->GetComponent<engine::SpriteRenderer>());
    // Both outcomes end the task; with onRewarded alone, a video cut short would leave the player
    // stuck in this stage.
    for (engine::Hook<>* hook : {&choice.onRewarded, &choice.onSkip})
        hook->AddAuthored(Ref<Tarsk::CarTask>(task), &Tarsk::CarTask::CompleteTaskWithDelay, 1.0f);
}

void Finale(GameObject& root, CarStage& stage) {
    Body(root);
    auto& task = AddCarTask<Tarsk::RewardedTask>(root, stage, "finale");
    GameObject& object = task.gameObject();
    // Runs to kPaints inclusive, giving four holders. The one for paint p sits at index p + 1, so
    // paint 2 switches on reward[3], whose sprites are named "rims3#0" to "rims3#2". All start
    // inactive so that the task decides which one shows.
    for (int r = 0; r <= kPaints; ++r) {
        auto& holder = object.CreateChild("rims " + std::to_string(r));
        holder.SetActive(false);
        auto& choice = Choice(holder, SpritesType::tyres, "rims" + std::to_string(r));
        for (engine::Hook<>* hook : {&choice.onRewarded, &choice.onSkip}) {
            hook->AddAuthored(Ref<Tarsk::RewardedTask>(task), &Tarsk::RewardedTask::CompletedEffect);
            // Three seconds leave room for the sounds CompletedEffect starts, the last of which
            // comes 2.0 s in, before the stage goes away.
            hook->AddAuthored(Ref<Tarsk::CarTask>(task), &Tarsk::CarTask::CompleteTaskWithDelay, 3.0f);
        }
        task.reward.push_back(&choice);
    }
    task.confettiParticles = &object.CreateChild("confetti");
    task.confettiParticles->SetActive(false);
    // Pairs the address of a task field with a clip name, so the loop can fill the three fields
    // through the pointer. The first element spells out std::pair because the type of the list is
    // deduced from it.
    for (auto [source, clip] :
         {std::pair{&task.carStart, "start"}, {&task.carIdle, "idle"}, {&task.carHorn, "horn"}}) {
        auto& s = object.CreateChild(clip).AddComponent<engine::AudioSource>();
        s.SetClip(engine::AudioClip::Create(clip, 3.0f));
        *source = &s;
    }
}

StageBuilder OneTapTask() {
    return [](GameObject& root, CarStage& stage) {
        stage._tasks.push_back(&scenario::TaskObject(root, "tap").AddComponent<BasicTask>());
    };
}

// The first two vehicles are fillers that are not played. They put the vehicle under test at index
// 2, the number seen in "v2s0", "StageUnlock_2" and "rewards_level_2".
const std::vector<std::vector<StageBuilder>> kVehicles = {
    {OneTapTask()}, {OneTapTask()}, {GlassAndTrash, Tyres, Paint, Finale}};

// Passed to both launches as set-up. The show script stays in force until replaced, which the
// finale does to cut its video short.
void AllowVideos(GameWorld& w) {
    w.services.ads.SetAvailable(AdFormat::Rewarded, true);
    w.services.ads.SetShowScript(AdFormat::Rewarded, {ShowResult::Completed, 1.0});
    w.ads->ads_Config.rewarded_video_setting.CanShowRewardedVideo = 1;
    w.ads->ads_Config.rewarded_video_setting.RewarededVideoClickTimeLimit = 10;
}

void OpenVehicleTwo(GameWorld& world) {
    UILoading::Hide();
    UIHome::Show();
    world.Run(0.5);
    world.Tap(*UIHome::Instance()->itemLevels.at(2));
    world.Run(0.6);
}

// Looks the body up afresh on each call, since a new stage brings a new one. Needs a running stage
// made with Body: neither the lookup nor the renderer is checked for null.
std::string BodyShows(const GameWorld& world) {
    GameObject* body = world.manager->tempStage->gameObject().FindChild("body");
    return body->GetComponent<engine::SpriteRenderer>()->sprite().name();
}

engine::Vector2 At(Vector3 world) {
    return GameWorld::PhoneScreenOf(world.x, world.y);
}

TEST(SecondModelParts, APlayerSmashesTheGlassClearsTrashUndoesNutsAndChoosesPaintAndRims) {
    engine::Screen::Set(1080, 1920);
    engine::MemoryKeyValueStore store;
    // Stored before the world is built, so that the launch finds vehicle 2 unlocked.
    store.SetInt("LevelUnlock", 2);
    engine::LogCapture log;
    {
        GameWorld world(store, kVehicles, AllowVideos);
        world.camera->SetOrthographicSize(5);
        OpenVehicleTwo(world);
        ASSERT_EQ(world.Running(), "v2s0");
        EXPECT_EQ(BodyShows(world), "bare body");
        CarStage& first = *world.manager->tempStage;
        // The cast relies on GlassAndTrash adding the glass first. This reference and `first`
        // belong to the first stage and aren't used once the second is running.
        auto& glass = static_cast<Tarsk::GlassRemoval&>(*first._carTasks[0]);

        // The window: one piece, then two taps at once while the last is smashed.
        world.Tap(At(kFrameAt));
        world.Run(1.3);
        EXPECT_FALSE(glass.brokenGlass[0]->activeSelf());
        world.Tap(At(kFrameAt));
        world.Tap(At(kFrameAt));
        world.Run(1.3);
        // An exact count shows that one tap of the pair was accepted and the other ignored. The
        // sound count below backs this up: 2 pieces times 3 blows is 6.
        EXPECT_EQ(log.Count("the last piece is already smashed; the call is ignored"), 1);
        EXPECT_FALSE(glass.brokenGlass[1]->activeSelf());
        ASSERT_TRUE(glass.windScreen->activeSelf());
        EXPECT_EQ(engine::AudioLog::Of(world.scene).plays().size(), 6u) << "three blows for each piece";

        // The new glass ends the task; the pile is tappable from the next task's start.
        world.Tap(At(kFrameAt));
        world.Run(0.6);
        ASSERT_TRUE(first._carTasks[1]->gameObject().activeSelf()) << "the glass tap ended the task";
        world.Tap(At(kPileAt));
        world.Run(3.0);
        ASSERT_EQ(world.Running(), "v2s1");

        // Four nuts, each a quarter of the bar; the last ends the stage a second later.
        Tarsk::ProgressBar& bar = *UIGameplay::Instance()->progressBar;
        std::vector<float> reports;
        for (const Vector3& nut : kNuts) {
            world.Tap(At(nut));
            // Read straight after the tap, before time runs on, so the bar has to be told during
            // the tap itself. Quarters are exact in binary, which makes the plain comparison of
            // floats below sound.
            reports.push_back(bar.lastProcess);
            world.Run(0.3);
        }
        EXPECT_EQ(reports, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
        world.Run(1.5);
        ASSERT_EQ(world.Running(), "v2s2");

        // Paint option 2, watched to the end: shown at once, stored, and the stage ends.
        Tarsk::UIReward& panel = *UIGameplay::Instance()->uIReward;
        ASSERT_TRUE(panel.gameObject().activeSelf());
        world.Tap(*panel.btnRewards.at(2));
        // Half a second before the video, 1.0 s of scripted video and a 0.1 s margin. The finale
        // uses the same sum with its 0.5 s video.
        world.Run(0.5 + 1.0 + 0.1);
        EXPECT_FALSE(panel.gameObject().activeSelf());
        EXPECT_EQ(BodyShows(world), "paint#2");
        // The kind is stored as a number, 5 for paintColor and 0 for tyres, and the id is the
        // zero-based option. Renumbering SpritesType would change the meaning of saved choices.
        EXPECT_EQ(store.GetString("rewards_level_2"), R"([{"spritesType":5,"id":2}])");
        world.Run(2.0);
        ASSERT_EQ(world.Running(), "v2s3");
        EXPECT_EQ(BodyShows(world), "paint#2") << "the next stage's body reads the stored paint";

        // The finale offers the rims that go with paint 2; option 1, its video cut short.
        auto& finale = static_cast<Tarsk::RewardedTask&>(*world.manager->tempStage->_carTasks[0]);
        EXPECT_FALSE(finale.reward[0]->gameObject().activeSelf());
        EXPECT_TRUE(finale.reward[3]->gameObject().activeSelf());
        world.services.ads.SetShowScript(AdFormat::Rewarded, {ShowResult::Skipped, 0.5});
        world.Tap(*panel.btnRewards.at(1));
        // Taken after the tap but before the video ends, so a sound made by the tap itself isn't
        // counted among the finale's three.
        const std::size_t playsBefore = engine::AudioLog::Of(world.scene).plays().size();
        world.Run(0.5 + 0.5 + 0.1);
        EXPECT_EQ(store.GetString("rewards_level_2"),
                  R"([{"spritesType":5,"id":2},{"spritesType":0,"id":1}])");
        EXPECT_TRUE(finale.confettiParticles->activeSelf());
        world.Run(2.5);
        const auto& plays = engine::AudioLog::Of(world.scene).plays();
        ASSERT_EQ(plays.size(), playsBefore + 3);
        const double started = plays[playsBefore].realTime;
        const std::pair<const char*, double> expected[] = {{"start", 0.0}, {"idle", 1.5}, {"horn", 2.0}};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(plays[playsBefore + i].clip, expected[i].first);
            // Times are measured from the first sound, so the length of the video doesn't matter.
            // A sound can start only when a frame is stepped, hence a tolerance of one frame plus
            // a little for rounding.
            EXPECT_NEAR(plays[playsBefore + i].realTime - started, expected[i].second,
                        GameWorld::kFrame + 1e-6);
        }
        world.Run(1.0);
        EXPECT_TRUE(log.Contains("End Car"));
        // Finishing the last stage sets the vehicle back to stage 0, which is why the next launch
        // opens it at "v2s0".
        EXPECT_EQ(store.GetInt("StageUnlock_2"), 0);
        EXPECT_EQ(store.GetInt("LevelUnlock"), 3);
        int warnings = 0;
        // Adds 1 for each warning in the log of the whole first launch, so an unexpected one from
        // any stage fails the test.
        for (const auto& entry : log.Entries()) warnings += entry.level == engine::LogLevel::Warning;
        EXPECT_EQ(warnings, 1) << "only the ignored smash";
    }

    // The next launch: the vehicle again from its first stage, in the chosen paint.
    GameWorld world(store, kVehicles, AllowVideos);
    // The first world is destroyed at the end of its block, so what carries over comes from the
    // store. At this same stage the first launch showed "bare body".
    OpenVehicleTwo(world);
    ASSERT_EQ(world.Running(), "v2s0");
    EXPECT_EQ(BodyShows(world), "paint#2");
}

}  // namespace
