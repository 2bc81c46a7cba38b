// A player works a first-model stage built from the drag-and-drop kit by
// presses, moves and releases only: a sponge scrubs two dash cards in turn, a
// grabber takes four pieces of trash down into the straw, and a battery is
// dragged by its strap into its socket and tapped home. The stage ends and the
// vehicle's furthest stage moves up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_log.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "engine/ui/collider_raycaster.hpp"
#include "engine/ui/image.hpp"
#include "game/core/audio_manager.hpp"
#include "game/screens/ui_gameplay.hpp"
#include "game/screens/ui_loading.hpp"
#include "game/tools/drag_object.hpp"
#include "game/tools/new_card.hpp"
#include "game/tools/new_drag_drop.hpp"
#include "game/tools/new_tool_draw.hpp"
#include "game/tools/new_tool_trigger.hpp"
#include "game/tools/spray_on_drag.hpp"
#include "game/tools/straw.hpp"
#include "game/tools/tap_on_collider.hpp"
#include "game/tools/trigger_lock.hpp"
#include "tests/game/support/game_world.hpp"
#include "tests/scenarios/player_hands.hpp"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using game_test::GameWorld;
using scenario::OneTap;
using scenario::ScreenOf;
using scenario::TaskObject;

void OverlayCamera(GameObject& root, CarStage& stage) {
    auto& object = root.CreateChild("Overlay camera");
    object.transform().SetPosition({0, 0, -10});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(5);
    camera.SetRenderType(engine::CameraRenderType::Overlay);
    stage._overlayCamera = &camera;
}

// The collider and NewDragDrop sit on the returned object itself, so a caller can add its tool
// component beside them and fetch the drag with GetComponent, as Scrub does. The size is the side
// of a square centred on the object: 0.8 reaches 0.4 from the centre in each direction.
GameObject& Grabbable(GameObject& parent, const std::string& name, Vector3 at, float size) {
    auto& object = parent.CreateChild(name);
    object.transform().SetPosition(at);
    object.AddComponent<engine::BoxCollider2D>().SetSize({size, size});
    object.AddComponent<NewDragDrop>();
    return object;
}

// Both cards are given the same sponge, so the order in which they may be worked rests on the
// active flag: the first card starts active, and the second waits for the first card's OnComplete
// to switch it on.
NewCard& DashCard(GameObject& parent, const std::string& name, Vector3 at, NewToolDraw& sponge, bool active) {
    auto& object = parent.CreateChild(name);
    object.transform().SetPosition(at);
    // A sprite of 100 by 100 pixels at 100 pixels per unit covers one world unit, so a card at x =
    // -1 spans -1.5 to -0.5 and leaves a gap before its neighbour, which starts at 0.5.
    object.AddComponent<engine::SpriteRenderer>().SetSprite(
        engine::Sprite::Create(name, {0, 0, 100, 100}, 100));
    auto& mask = object.AddComponent<engine::ScratchMask>();
    mask.SetBrushRadius(30);
    // With the mask's own input off, a finger drawn over the card must leave no mark. The test
    // relies on this when it expects progress of exactly 0 before the sponge is used.
    mask.SetInputEnabled(false);
    auto& card = object.AddComponent<NewCard>();
    card.tool = &sponge;
    card.isActive = active;
    card.audioScratch = engine::AudioClip::Create("chime", 0.2f);
    return card;
}

// The sponge's tip sits at its top edge, so the cards are worked off-centre.
void Scrub(GameObject& root, CarStage& stage) {
    auto& task = TaskObject(root, "scrub").AddComponent<zTask>();
    GameObject& sponge = Grabbable(task.gameObject(), "sponge", {0, -3, 0}, 0.8f);
    auto& tip = sponge.CreateChild("tip");
    // The tip is 0.3 above the sponge's centre, still inside the collider's half side of 0.4.
    // Because tip and centre differ, a gesture has to aim the tip rather than the finger, which
    // Player::Work does.
    tip.transform().SetLocalPosition({0, 0.3f, 0});
    auto& draw = sponge.AddComponent<NewToolDraw>();
    draw.pos = &tip;
    auto& spray = sponge.AddComponent<SprayOnDrag>();
    // This lookup needs the NewDragDrop that Grabbable has already put on the sponge, so the spray
    // has to be wired after that call.
    spray.dragDrag = sponge.GetComponent<NewDragDrop>();
    spray.spray = &sponge.CreateChild("suds");
    spray.audioSpray = engine::AudioClip::Create("squish", 0.5f);
    NewCard& first = DashCard(task.gameObject(), "dash 1", {-1, 1, 0}, draw, true);
    NewCard& second = DashCard(task.gameObject(), "dash 2", {1, 1, 0}, draw, false);
    // The two completions form a chain: the first card switches on the second, and the second
    // finishes the task. Wiring the first card to the task as well would end the scrub with one
    // card still dirty.
    first.OnComplete.AddAuthored(Ref<NewCard>(second), &NewCard::SetActiveCard, true);
    second.OnComplete.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
    // The position in _tasks is the order of play, and the test reads it back by index: scrub is
    // 0, trash 1 and battery 2. The builders must therefore be called in that order.
    stage._tasks.push_back(&task);
}

void Trash(GameObject& root, CarStage& stage) {
    auto& task = TaskObject(root, "trash").AddComponent<zTask>();
    GameObject& grabber = Grabbable(task.gameObject(), "grabber", {0, -3, 0}, 0.8f);
    auto& tool = grabber.AddComponent<NewToolTrigger>();
    tool.pos = &grabber.CreateChild("claw");
    auto& drainObject = task.gameObject().CreateChild("straw");
    auto& drain = drainObject.AddComponent<straw>();
    // The count has to match the number of pieces created in the loop below, since Done is what
    // completes this task. The test expects Done to be logged exactly once for the four of them.
    drain.count = 4;
    drain.head = &drainObject.CreateChild("mouth");
    drain.head->transform().SetPosition({3, 0, 0});
    drain.end = &drainObject.CreateChild("bin");
    drain.end->transform().SetPosition({3, 6, 0});
    drain.Done.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
    // The pieces lie one unit apart on the line y = 2, well above the grabber's start at y = -3
    // and to the left of the straw's mouth at x = 3.
    const Vector3 spots[] = {{-1.5f, 2, 0}, {-0.5f, 2, 0}, {0.5f, 2, 0}, {1.5f, 2, 0}};
    for (int i = 0; i < 4; ++i) {
        auto& piece = task.gameObject().CreateChild("trash " + std::to_string(i + 1));
        piece.transform().SetPosition(spots[i]);
        auto& target = piece.AddComponent<NewTrigger>();
        target.straw = &drain;
        // Each piece listens to its own trigger, so being taken starts that piece's own drop and
        // leaves the others where they are.
        target.OnTrigger.AddAuthored(Ref<NewTrigger>(target), &NewTrigger::ShowDrop, 1.5f);
        // The grabber's list holds the pieces still to be taken. It shrinks during play, so anyone
        // who needs the pieces' positions must read them before the grabber is used.
        tool.listTrigger.push_back(&target);
    }
    stage._tasks.push_back(&task);
}

// The battery is taken by its strap, a collider of its own that answers
// nothing, so grabbing it is no tap; a tap on the battery itself fastens it.
void Battery(GameObject& root, CarStage& stage) {
    auto& task = TaskObject(root, "battery").AddComponent<zTask>();
    auto& socket = task.gameObject().CreateChild("socket");
    // The socket shares the battery's y of -2 and lies three units to its right, so a level drag
    // of 3 brings the battery home. Its larger z puts it behind the battery as seen from a camera
    // at z = -10.
    socket.transform().SetPosition({1.5f, -2, 0.5f});
    auto& hole = socket.AddComponent<engine::BoxCollider2D>();
    // The hole is 0.1 larger than the battery's 1.0 by 0.6 on every side, so a centred battery
    // fits wholly inside it.
    hole.SetSize({1.2f, 0.8f});
    hole.SetTrigger(true);
    socket.AddComponent<TriggerLock>();
    auto& battery = task.gameObject().CreateChild("battery");
    battery.SetTag("LockRig");
    battery.transform().SetPosition({-1.5f, -2, 0});
    battery.AddComponent<engine::BoxCollider2D>().SetSize({1.0f, 0.6f});
    auto& body = battery.AddComponent<engine::Rigidbody2D>();
    // Without this the body would fall under gravity before the player reaches it, and its height
    // would no longer match the socket's.
    body.SetGravityScale(0);
    // The battery starts at an alpha of 0.6 so that the later check for 1.0 proves that locking
    // changed the colour.
    battery.AddComponent<engine::Image>().SetColor({1, 1, 1, 0.6f});
    battery.AddComponent<DragObject>();
    auto& strap = battery.CreateChild("strap");
    // The strap is 0.2 high and centred 0.4 up, so it covers 0.3 to 0.5 above the battery's
    // centre. The battery's own collider ends at 0.3, so a press at 0.4 lands on the strap and
    // misses the battery.
    strap.transform().SetLocalPosition({0, 0.4f, -0.1f});
    strap.AddComponent<engine::BoxCollider2D>().SetSize({0.6f, 0.2f});
    battery.AddComponent<TapOnCollider>().onTap.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
    stage._tasks.push_back(&task);
}

// Every gesture also advances the scene by one frame, so the number of calls is the length of the
// gesture in time. Code that adds points to a path also makes the tool stay on its target longer.
class Player {
public:
    explicit Player(GameWorld& world) : world_(world) {}

    void Press(Vector3 at) { Hold(at, true); }
    void Move(Vector3 at) { Hold(at, false); }
    void Release() {
        // The finger lifts where it last was, so the release adds no movement of its own to the
        // drag.
        world_.input.Release(world_.input.pointerPosition());
        world_.scene.Step(GameWorld::kFrame);
    }
    void Rest(int frames) {
        for (; frames > 0; --frames) world_.scene.Step(GameWorld::kFrame);
    }

    // The tool taken at its centre; then the finger goes where the tip must be.
    void Work(GameObject& tool, GameObject& tip, const std::vector<Vector3>& tipPath, int framesEach) {
        // The press comes first and runs a frame, so the offset on the next line is measured after
        // the tool has reacted to being taken.
        Press(tool.transform().position());
        // The offset from tip to tool centre turns a wanted tip position into a finger position.
        // For the sponge it is (0, -0.3): to bring the tip to y = 1.25 the finger goes to y =
        // 0.95. It stays right as long as the tool is held by its centre and does not turn.
        const Vector3 grip = tool.transform().position() - tip.transform().position();
        for (const Vector3& at : tipPath)
            for (int i = 0; i < framesEach; ++i) Move(at + grip);
        Release();
    }

    static std::vector<Vector3> Rows(Vector3 centre) {
        std::vector<Vector3> path;
        bool right = true;
        // Four rows of 13 points give 52 positions. They run from -0.6 to 0.6, which is 0.1 past
        // either side of a card one unit wide. The limit of 0.61 leaves room for rounding in the
        // repeated float additions, so the last point at 0.6 is not lost.
        for (float y : {-0.35f, -0.05f, 0.25f, 0.4f})
            for (float x = -0.6f; x <= 0.61f; x += 0.1f)
                path.push_back(centre + Vector3(right ? x : -x, y, 0));
        return path;
    }

private:
    // Only x and y reach the screen position, so the depth of a target makes no difference to
    // where the finger goes.
    void Hold(Vector3 at, bool press) {
        const engine::Vector2 screen = ScreenOf(at.x, at.y);
        if (press)
            world_.input.Press(screen);
        else
            world_.input.Move(screen);
        world_.scene.Step(GameWorld::kFrame);
    }

    GameWorld& world_;
};

TEST(DragKit, APlayerScrubsTheDashClearsTheTrashAndFitsTheBattery) {
    engine::Screen::Set(1080, 1920);
    engine::MemoryKeyValueStore store;
    engine::LogCapture log;
    const game_test::StageBuilder kit = [](GameObject& root, CarStage& stage) {
        OverlayCamera(root, stage);
        Scrub(root, stage);
        Trash(root, stage);
        Battery(root, stage);
    };
    // The outer list holds vehicles and the inner list their stages. The one-tap stage after the
    // kit gives vehicle 0 a second stage, so finishing the kit moves on to stage 1 instead of
    // ending the vehicle.
    GameWorld world(store, {{kit, OneTap()}}, [](GameWorld& w) {
        w.camera->gameObject().AddComponent<engine::ColliderRaycaster>();
        auto& audio = w.scene.CreateObject("AudioManager");
        audio.AddComponent<AudioManager>().audioSource = &audio.AddComponent<engine::AudioSource>();
    });
    UILoading::Hide();
    UIGameplay::Show();
    world.manager->PlaytLevelStage(0, -1);
    // The stage is given a second to appear before tempStage is read; the assertion below stops
    // the test if it has not.
    world.Run(1.0);
    CarStage* stage = world.manager->tempStage.get();
    ASSERT_TRUE(stage);
    Player player(world);

    // The dash: the finger alone does nothing to the cards; the sponge's tip does.
    GameObject& scrub = stage->_tasks[0]->gameObject();
    std::vector<NewCard*> cards = scrub.GetComponentsInChildren<NewCard>();
    ASSERT_EQ(cards.size(), 2u);
    engine::ScratchMask& firstMask = *cards[0]->scratchCardManager;
    player.Press({-1, 0.7f, 0});
    // These are the same points that later clean the card when the sponge's tip follows them, so
    // the zero below cannot be blamed on a path that missed.
    for (const Vector3& at : Player::Rows({-1, 1, 0})) player.Move(at);
    player.Release();
    EXPECT_EQ(firstMask.progress(), 0.0f);
    GameObject& sponge = scrub.GetComponentInChildren<NewDragDrop>()->gameObject();
    GameObject& tip = *sponge.GetComponentInChildren<NewToolDraw>()->pos;
    player.Work(sponge, tip, Player::Rows({-1, 1, 0}), 1);
    EXPECT_FALSE(cards[0]->gameObject().activeSelf()) << "the first card is done and gone";
    // The shared sponge now points at the second card's mask, before any stroke on that card:
    // finishing the first card handed the tool over.
    EXPECT_EQ(cards[1]->tool->scratchCardManager.get(), cards[1]->scratchCardManager.get());
    player.Work(sponge, tip, Player::Rows({1, 1, 0}), 1);
    player.Rest(30);
    EXPECT_EQ(stage->idStage, 1) << "the second card ended the scrub";
    const auto& plays = engine::AudioLog::Of(world.scene).plays();
    EXPECT_GE(std::count_if(plays.begin(), plays.end(), [](const auto& p) { return p.clip == "chime"; }), 4);
    EXPECT_TRUE(std::any_of(plays.begin(), plays.end(), [](const auto& p) { return p.clip == "squish"; }));

    // The trash: the claw rests on each piece long enough for the next take.
    GameObject& trash = stage->_tasks[1]->gameObject();
    NewToolTrigger& grabber = *trash.GetComponentInChildren<NewToolTrigger>();
    std::vector<Vector3> pieces;
    // The positions are copied out beforehand because taken pieces leave listTrigger, which is
    // expected to be empty once the work is done.
    for (const Ref<NewTrigger>& piece : grabber.listTrigger) pieces.push_back(piece->transform().position());
    // At 40 frames a piece, the claw makes 160 moves in all over the four pieces.
    player.Work(grabber.gameObject(), *grabber.pos, pieces, 40);
    EXPECT_TRUE(grabber.listTrigger.empty());
    // Taking the last piece does not finish the task at once: the pieces still have to go down the
    // straw, so the game runs another 200 frames before Done is looked for.
    player.Rest(200);
    const auto& lines = log.Entries();
    // The comparison is on the whole text, so the separate line "Done0" is not counted here.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const auto& e) { return e.text == "Done"; }), 1)
        << "one Done: the straw counts exactly its four items";
    EXPECT_TRUE(log.Contains("Done0"));
    EXPECT_EQ(stage->idStage, 2);

    // The battery, by its strap, into the socket; then a tap on it.
    GameObject& fitting = stage->_tasks[2]->gameObject();
    DragObject& battery = *fitting.GetComponentInChildren<DragObject>();
    TriggerLock& socket = *fitting.GetComponentInChildren<TriggerLock>();
    const Vector3 strap = battery.transform().position() + Vector3(0, 0.4f, 0);
    player.Press(strap);
    // Ten moves of 0.3 carry the finger 3 units to the right, and the battery with it from x =
    // -1.5 to the socket at x = 1.5.
    for (int i = 1; i <= 10; ++i) player.Move(strap + Vector3(0.3f * static_cast<float>(i), 0, 0));
    player.Release();
    player.Rest(5);
    EXPECT_TRUE(socket.isLock);
    EXPECT_EQ(battery.Body()->bodyType(), engine::RigidbodyType2D::Static);
    EXPECT_EQ(battery.GetComponent<engine::Image>()->color().a, 1.0f);
    EXPECT_EQ(stage->idStage, 2) << "grabbing by the strap is no tap";
    player.Rest(40);
    // The press now aims at the battery's centre, 0.3 below the strap's lower edge, so it reaches
    // the collider that TapOnCollider sits on. The position is read afresh, since the battery has
    // moved to the socket.
    player.Press(battery.transform().position());
    player.Release();
    world.Run(1.0);
    EXPECT_EQ(store.GetInt("StageUnlock_0"), 1);
    EXPECT_EQ(world.manager->stageCurrent, 1);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "")) << "the stage is authored whole";
}

}  // namespace
