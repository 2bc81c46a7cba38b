// A player knocks the broken glass out of the bus with the hammer, scrapes its
// stickers off and taps the stage through; taps that come while a step is
// still under way change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <variant>

#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/screen.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "game/core/vibrate_manager.hpp"
#include "game/level/basic_task.hpp"
#include "game/screens/progress_bar.hpp"
#include "game/screens/ui_loading.hpp"
#include "game/tasks/bus_level/glass_removal.hpp"
#include "game/tasks/bus_level/sticker_scrapper.hpp"
#include "game/tools/hammer.hpp"
#include "game/tools/tap_on_collider.hpp"
#include "tests/game/support/game_world.hpp"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game_test::GameWorld;
using game_test::StageBuilder;
using Quillon::Velvane::BusLevel::GlassRemoval;
using Quillon::Velvane::BusLevel::StickerScrapper;

// The cameras sit at (0, 0, -10) with size 5 over a 1080 x 1920 screen: 192
// screen pixels to a world unit, the world origin at the screen centre.
Vector2 ScreenOf(Vector3 at) {
    // The windscreen at (0, 1.5) maps to (540, 1248) and the first sticker at (-1.5, -1.5) to
    // (252, 672). Depth drops out because the cameras are orthographic.
    return {540.0f + 192.0f * at.x, 960.0f + 192.0f * at.y};
}

const Vector3 kWindscreen{0, 1.5f, 0};
const Vector3 kStickers[] = {{-1.5f, -1.5f, 0}, {0, -1.5f, 0}, {1.5f, -1.5f, 0}};

GameObject& TaskObject(GameObject& root, const std::string& name) {
    auto& object = root.CreateChild(name);
    // Off before the caller adds a component, so no task is enabled while it is still being wired.
    object.SetActive(false);
    return object;
}

// Hands the tap component back through `tap` and returns the object, so a caller can wire the one
// and resize or list the other.
GameObject& Tappable(GameObject& parent, const std::string& name, Vector3 at, TapOnCollider*& tap) {
    auto& object = parent.CreateChild(name);
    object.transform().SetPosition(at);
    object.AddComponent<engine::BoxCollider2D>();
    tap = &object.AddComponent<TapOnCollider>();
    return object;
}

// Two panes under a windscreen that the player taps for each hammer step,
// three stickers, each tapped once it is offered, and a tap task.
StageBuilder BusFront(std::shared_ptr<int> stickerEnds) {
    // The builder and the completion callback below each hold a copy of the shared pointer, so the
    // counter stays valid for as long as either can still run.
    return [stickerEnds](GameObject& root, CarStage& stage) {
        auto& overlay = root.CreateChild("Overlay camera");
        // Position and size have to agree with the figures ScreenOf is built on, or taps would
        // land beside their targets.
        overlay.transform().SetPosition({0, 0, -10});
        auto& camera = overlay.AddComponent<engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(5);
        stage._overlayCamera = &camera;

        auto& glassObject = TaskObject(root, "glass");
        auto& glass = glassObject.AddComponent<GlassRemoval>();
        glass.isProgression = true;
        glass.handHolding = &glassObject.CreateChild("hand");
        auto& hammer = glassObject.CreateChild("hammer");
        hammer.AddComponent<Hammer>().rotatingPlier = &hammer.CreateChild("head");
        glass.hammerObj = &hammer;
        for (float x : {-0.75f, 0.75f}) {
            auto& pane = glassObject.CreateChild("pane");
            pane.transform().SetPosition({x, 1.5f, 0});
            // Both lists grow together, so one index means the same pane in each. Two panes make
            // two hammer steps, which is why the test expects the bar at 0.5 and then 1.0.
            glass.hammerMoveTransforms.push_back(&pane);
            glass.brokenGlass.push_back(&pane.CreateChild("broken glass"));
        }
        // One collider 3 wide and 1 high spans x from -1.5 to 1.5 and so covers both panes. The
        // test can tap the same spot for each step.
        TapOnCollider* windscreen = nullptr;
        Tappable(glassObject, "windscreen", kWindscreen, windscreen)
            .GetComponent<engine::BoxCollider2D>()
            ->SetSize({3, 1});
        // Called for each tap the collider takes, also while a step is under way; MoveHammer
        // itself has to ignore those.
        windscreen->onTap.AddAuthored(engine::Ref<GlassRemoval>(glass), &GlassRemoval::MoveHammer);
        glass.onStageCompleted.AddAuthored(engine::Ref<zTask>(glass), &zTask::OnTaskComplete, 0);
        stage._tasks.push_back(&glass);

        auto& stickersObject = TaskObject(root, "stickers");
        auto& stickers = stickersObject.AddComponent<StickerScrapper>();
        for (std::size_t i = 0; i < std::size(kStickers); ++i) {
            TapOnCollider* tap = nullptr;
            auto& sticker = Tappable(stickersObject, "sticker " + std::to_string(i), kStickers[i], tap);
            // Nothing in this builder enables it again, so a sticker that takes a tap later has
            // been offered by the task.
            tap->SetEnabled(false);
            tap->onTap.AddAuthored(engine::Ref<StickerScrapper>(stickers), &StickerScrapper::DisplayHints,
                                   false);
            tap->onTap.AddAuthored(engine::Ref<StickerScrapper>(stickers), &StickerScrapper::RemoveSticker);
            stickers.stickersTransforms.push_back(&sticker);
            auto& ring = stickersObject.CreateChild("ring " + std::to_string(i));
            ring.SetActive(false);
            // Pushed in step with the sticker, so ring i belongs to sticker i.
            stickers.stickersCirclers.push_back(&ring);
        }
        // This only counts. Unlike the glass, the stickers have no wiring to OnTaskComplete here,
        // yet the test sees the stage reach the third task, so StickerScrapper has to end its task
        // itself.
        stickers.onCompletion.AddAuthored([stickerEnds] { ++*stickerEnds; });
        stage._tasks.push_back(&stickers);

        stage._tasks.push_back(&TaskObject(root, "tap").AddComponent<BasicTask>());
    };
}

// The smallest stage there is here: a single tap task. It fills level 0 and serves as the second
// stage of level 1, where the game should arrive.
StageBuilder OneTap() {
    return [](GameObject& root, CarStage& stage) {
        stage._tasks.push_back(&TaskObject(root, "tap").AddComponent<BasicTask>());
    };
}

int Felt(const GameWorld& world, services::HapticFeedback feedback) {
    // Counts over the whole run so far, not since the last call, so later expectations include the
    // earlier taps.
    const auto calls = world.services.device.Commands();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [feedback](const auto& call) {
        // The log mixes kinds of command; get_if gives null for those that are not haptics.
        const auto* haptic = std::get_if<services::HapticPlayed>(&call);
        return haptic && haptic->feedback == feedback;
    }));
}

int HammerBlowsFelt(const GameWorld& world) {
    return Felt(world, services::HapticFeedback::MediumImpact);
}

// Each tap a collider took gives a click.
int TapsTaken(const GameWorld& world) {
    return Felt(world, services::HapticFeedback::Selection);
}

TEST(BusGlassAndStickers, APlayerHammersTheGlassOutScrapesTheStickersAndTheStageMovesOn) {
    engine::Screen::Set(1080, 1920);
    engine::MemoryKeyValueStore store;
    auto stickerEnds = std::make_shared<int>(0);
    GameWorld world(store, {{OneTap()}, {BusFront(stickerEnds), OneTap()}}, [](GameWorld& w) {
        w.scene.CreateObject("VibrateManager").AddComponent<VibrateManager>();
    });
    UILoading::Hide();
    UIGameplay::Show();
    world.manager->PlaytLevelStage(1, 0);
    world.Run(0.6);
    // A plain pointer into the running stage. It is last read before the final tap, which makes
    // the game move on to another stage.
    CarStage* stage = world.manager->tempStage.get();
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->idStage, 0) << "the glass task runs";
    const Tarsk::ProgressBar& bar = *UIGameplay::Instance()->progressBar;

    // A tap comes no sooner than the windscreen listens, 0.75 s after it shows.
    world.Run(0.8);
    world.Tap(ScreenOf(kWindscreen));
    world.Run(1.5);
    EXPECT_FLOAT_EQ(bar.lastProcess, 0.5f);

    world.Tap(ScreenOf(kWindscreen));
    // The extra tap falls 0.8 s into a step. With the 0.7 s below, the second step gets the same
    // 1.5 s as the first.
    world.Run(0.8);
    world.Tap(ScreenOf(kWindscreen));
    world.Run(0.7);
    EXPECT_FLOAT_EQ(bar.lastProcess, 1.0f);
    EXPECT_EQ(stage->idStage, 1) << "the glass task ended, once";
    // Long enough for a third step to play out, had the extra tap started one. Two steps at two
    // blows each make the 4 expected below.
    world.Run(1.5);
    EXPECT_EQ(TapsTaken(world), 3);
    EXPECT_EQ(HammerBlowsFelt(world), 4) << "the tap 0.8 s into the second step started nothing";

    // Each sticker is tapped once it has been offered for a moment, the last twice.
    for (std::size_t i = 0; i < std::size(kStickers); ++i) {
        world.Tap(ScreenOf(kStickers[i]));
        // The first two stickers get 1.5 s to come off and 0.8 s for the next to be offered. After
        // the last one only 0.8 s pass, so the second tap on it arrives while it is still being
        // removed.
        world.Run(i + 1 < std::size(kStickers) ? 1.5 + 0.8 : 0.8);
    }
    world.Tap(ScreenOf(kStickers[2]));
    world.Run(1.5);
    // Three taps from the glass and four here: the repeated tap reached its collider and clicked,
    // so it is the task that has to ignore it.
    EXPECT_EQ(TapsTaken(world), 3 + 4);
    EXPECT_EQ(*stickerEnds, 1);
    ASSERT_EQ(stage->idStage, 2) << "the tap task runs: the stickers ended once";

    world.Run(0.8);
    world.Tap();
    EXPECT_EQ(store.GetInt("StageUnlock_1"), 1);
    world.Run(0.6);
    EXPECT_EQ(world.Running(), "v1s1");
    // Checked again after the stage has changed, in case a second end came late.
    EXPECT_EQ(*stickerEnds, 1);
}

}  // namespace
