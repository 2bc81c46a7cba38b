/*
 * Drags pieces with a simulated pointer and checks their place, their body's gravity and the state
 * of the locks they enter. Press, MoveTo and Release run one frame each, so a test can read the
 * result right after the call. The first fixture builds pieces and markers and keeps the latest
 * body in a member; the second adds sockets and tagged pieces, and lets extra frames pass so that
 * contacts are noticed. Tests that loop over cases destroy their piece each time, since the next
 * one is pressed at the same spot.
 */
#include "game/tools/drag_object.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/rigidbody_2d.hpp"
#include "engine/ui/image.hpp"
#include "game/tools/trigger_lock.hpp"
#include "tests/game/tools/kit_world.hpp"

namespace {

using engine::GameObject;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Vector3;
using Kind = DragObject::DRAG_OBJECT_KIND;
using tools_test::ExpectAt;

// The gravity scale of 0.7 is neither 0 nor 1, so a test can tell a restored value from the 0 set
// during a drag.
struct BodyAuthoring {
    RigidbodyType2D type = RigidbodyType2D::Kinematic;
    float gravityScale = 0.7f;
};

// Pieces are three units wide, so they can be taken off-centre. Their bodies
// are kinematic unless a test says otherwise, so nothing falls between frames.
class DragObjectTest : public tools_test::KitWorld {
protected:
    // The body is in place before DragObject is added. Passing nullopt leaves the body member as
    // it was, which is null in a test that has made no other piece.
    DragObject& Piece(Kind kind, Vector3 at = {0, 0, 0},
                      std::optional<BodyAuthoring> withBody = BodyAuthoring{}, float size = 3) {
        GameObject& object = Solid("piece", at, size);
        if (withBody) {
            body = &object.AddComponent<Rigidbody2D>();
            body->SetBodyType(withBody->type);
            body->SetGravityScale(withBody->gravityScale);
        }
        auto& piece = object.AddComponent<DragObject>();
        piece.kind = kind;
        return piece;
    }

    GameObject& Marker(Vector3 at) {
        auto& object = scene.CreateObject("marker");
        object.transform().SetPosition(at);
        return object;
    }

    // The body of the latest piece that was given one. Once that piece is destroyed, it must not
    // be read until Piece sets it again.
    Rigidbody2D* body = nullptr;
};

TEST_F(DragObjectTest, AFreePieceKeepsThePointUnderTheFingerAtDepthZeroAndFloatsWhileDragged) {
    DragObject& piece = Piece(Kind::DYNAMIC, {0, 0, 0.5f});
    piece.transform().SetEulerAngles({0, 0, 30});
    piece.SetEnabled(false);
    piece.SetEnabled(true);  // the pose it goes back to is taken at enable
    Press(1, 0);             // one unit right of its centre
    MoveTo(2, 1);
    // The press was at (1, 0) with the piece at (0, 0), so the piece trails the pointer by 1 in x:
    // (2, 1) gives (1, 1). Its depth of 0.5 becomes 0.
    ExpectAt(piece.transform().position(), {1, 1, 0});
    EXPECT_EQ(body->gravityScale(), 0.0f);
    // A turn from outside during the drag lasts until the next move, which puts back the 30
    // degrees held at enable.
    piece.transform().SetEulerAngles({0, 0, 90});
    MoveTo(2.5f, -1);
    ExpectAt(piece.transform().position(), {1.5f, -1, 0});
    EXPECT_NEAR(piece.transform().eulerAngles().z, 30, 1e-3f);
    Release();
    EXPECT_EQ(body->gravityScale(), 0.7f);
}

// The pointer makes the same move for each kind, from (0, 0) to (1, 2), so the expected place
// shows which axes the kind follows: x for LEFT and RIGHT, y for TOP and BOT, both for DYNAMIC,
// none for DIRECTION.
TEST_F(DragObjectTest, EachKindMovesAlongItsOwnAxes) {
    struct Case {
        Kind kind;
        Vector3 expected;
    };
    const Case cases[] = {
        {Kind::DYNAMIC, {1, 2, 0}}, {Kind::LEFT, {1, 0, 0}}, {Kind::RIGHT, {1, 0, 0}},
        {Kind::TOP, {0, 2, 0}},     {Kind::BOT, {0, 2, 0}},  {Kind::DIRECTION, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        DragObject& piece = Piece(c.kind);
        Press(0, 0);
        MoveTo(1, 2);
        ExpectAt(piece.transform().position(), c.expected);
        // Even a piece that never moves floats while it is dragged.
        EXPECT_EQ(body->gravityScale(), 0.0f);
        Release();
        // Gone at once, so the next press at (0, 0) meets the new piece alone.
        engine::DestroyImmediate(piece.gameObject());
    }
}

TEST_F(DragObjectTest, AClamperHoldsThePieceWhileThePointerIsAtOrBeyondItsMarker) {
    DragObject& piece = Piece(Kind::LEFT);
    GameObject& marker = Marker({2, 0, 0});
    piece.clampers.push_back({Kind::LEFT, &marker});
    Press(0, 0);
    // Pairs of pointer x and expected piece x. At 2 and 1.5 the pointer is not past the marker at
    // 2, so the piece stays at 3, its last free place, and is not pulled to the marker. At 3.5 it
    // follows again.
    const std::vector<std::pair<float, float>> steps = {{3, 3}, {2, 3}, {1.5f, 3}, {3.5f, 3.5f}};
    for (const auto& [pointer, expected] : steps) {
        MoveTo(pointer, 0.5f);
        EXPECT_NEAR(piece.transform().position().x, expected, 1e-4f) << "pointer at " << pointer;
        EXPECT_EQ(piece.transform().position().y, 0.0f);
    }
    // A marker switched off lifts its limit at once.
    marker.SetActive(false);
    MoveTo(1, 0);
    EXPECT_NEAR(piece.transform().position().x, 1, 1e-4f);
}

// With the marker at (1, 1), LEFT blocks a pointer at x 0.8 and RIGHT one at 1.2; BOT blocks at y
// 0.8 and TOP at 1.2. DYNAMIC and DIRECTION entries block nothing, even with the pointer right on
// the marker.
TEST_F(DragObjectTest, EachClamperKindBlocksOnItsOwnSideAndAHeldPieceKeepsItsGravity) {
    struct Case {
        Kind clamper;
        Vector3 pointer;
        bool blocks;
    };
    // Markers at (1, 1); the pointer goes from the piece's centre to the point.
    const Case cases[] = {
        {Kind::LEFT, {0.8f, 0, 0}, true},  {Kind::LEFT, {1.2f, 0, 0}, false},
        {Kind::RIGHT, {1.2f, 0, 0}, true}, {Kind::RIGHT, {0.8f, 0, 0}, false},
        {Kind::TOP, {0, 1.2f, 0}, true},   {Kind::TOP, {0, 0.8f, 0}, false},
        {Kind::BOT, {0, 0.8f, 0}, true},   {Kind::BOT, {0, 1.2f, 0}, false},
        {Kind::DYNAMIC, {1, 1, 0}, false}, {Kind::DIRECTION, {1, 1, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.clamper)) + " at " + std::to_string(c.pointer.x) +
                     ", " + std::to_string(c.pointer.y));
        DragObject& piece = Piece(Kind::DYNAMIC);
        GameObject& marker = Marker({1, 1, 0});
        piece.clampers.push_back({c.clamper, &marker});
        piece.clampers.push_back({Kind::LEFT, {}});  // an entry without a marker never blocks
        Press(0, 0);
        MoveTo(c.pointer.x, c.pointer.y);
        ExpectAt(piece.transform().position(), c.blocks ? Vector3{0, 0, 0} : c.pointer);
        // Gravity goes to 0 on a drag step that gets through; a blocked one leaves the body at
        // 0.7.
        EXPECT_EQ(body->gravityScale(), c.blocks ? 0.7f : 0.0f);
        Release();
        engine::DestroyImmediate(piece.gameObject());
        engine::DestroyImmediate(marker);
    }
}

TEST_F(DragObjectTest, APieceWithoutABodyJustMoves) {
    DragObject& piece = Piece(Kind::DYNAMIC, {0, 0, 0}, std::nullopt);
    Press(0, 0);
    MoveTo(1, 1);
    Release();
    ExpectAt(piece.transform().position(), {1, 1, 0});
    EXPECT_EQ(piece.Body(), nullptr);
}

TEST_F(DragObjectTest, SwitchedOffMidDragItGetsItsGravityBackAndKeepsItAcrossTheNextEnable) {
    DragObject& piece = Piece(Kind::DYNAMIC);
    Press(0, 0);
    MoveTo(1, 0);
    ASSERT_EQ(body->gravityScale(), 0.0f);
    piece.gameObject().SetActive(false);
    EXPECT_EQ(body->gravityScale(), 0.7f);
    piece.gameObject().SetActive(true);
    // The stored value must still be 0.7 after the second enable. A 0 left over from the drag
    // would leave the piece weightless for good.
    EXPECT_EQ(piece.gravity, 0.7f);
    Release();
    EXPECT_EQ(body->gravityScale(), 0.7f);
}

TEST_F(DragObjectTest, WithoutAMainCameraNothingMovesAndItSaysSo) {
    DragObject& piece = Piece(Kind::DYNAMIC);
    // The camera object and its raycaster stay; it just loses the tag that marks it as main.
    mainCamera->gameObject().SetTag("Untagged");
    Press(0, 0);
    MoveTo(1, 1);
    Release();
    ExpectAt(piece.transform().position(), {0, 0, 0});
    EXPECT_EQ(log.Count("DragObject on \"piece\": no main camera; the piece stays"), 1);
}

// --- Locks -----------------------------------------------------------------------

class TriggerLockTest : public DragObjectTest {
protected:
    // Behind the pieces, so that a press on a piece in it takes the piece.
    TriggerLock& Socket(float x) {
        GameObject& object = Solid("socket", {x, 0, 0.5f});
        // As a trigger it reports overlaps without pushing pieces out.
        object.GetComponent<engine::BoxCollider2D>()->SetTrigger(true);
        return object.AddComponent<TriggerLock>();
    }

    // A one-unit piece tagged for locks, resting at gravity 0 as content keeps them.
    DragObject& Rig(Vector3 at, const std::string& tag = "LockRig") {
        // Dynamic, so that the change to Static on locking and back can be seen; the scale of 0
        // keeps the piece from falling.
        DragObject& piece = Piece(Kind::DYNAMIC, at, BodyAuthoring{RigidbodyType2D::Dynamic, 0}, 1);
        piece.gameObject().SetTag(tag);
        image = &piece.gameObject().AddComponent<engine::Image>();
        // Neither 1 nor 0.6, the opacities expected after locking and freeing, so an untouched
        // image can be told apart.
        image->SetColor({1, 1, 1, 0.3f});
        return piece;
    }

    void Drag(Vector3 from, Vector3 to) {
        Press(from.x, from.y);
        MoveTo((from.x + to.x) / 2, (from.y + to.y) / 2);
        MoveTo(to.x, to.y);
        Release();
        Frames(2);  // a fixed step or two for the contacts
    }

    engine::Image* image = nullptr;
};

TEST_F(TriggerLockTest, APieceDraggedInFreezesAtFullOpacityAndDraggedOutIsFreeAtSixTenths) {
    TriggerLock& socket = Socket(3);
    Rig({0, 0, 0});
    Drag({0, 0, 0}, {3, 0, 0});
    EXPECT_TRUE(socket.isLock);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Static);
    EXPECT_EQ(image->color().a, 1.0f);
    // A Static body can still be dragged, which is how a locked piece gets out.
    Drag({3, 0, 0}, {0, 0, 0});
    EXPECT_FALSE(socket.isLock);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(image->color().a, 0.6f);
}

TEST_F(TriggerLockTest, PiecesWithoutTheTagAreIgnored) {
    TriggerLock& socket = Socket(0);
    Rig({0, 0, 0}, "Untagged");
    Frames(2);
    EXPECT_FALSE(socket.isLock);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(image->color().a, 0.3f);
}

TEST_F(TriggerLockTest, TheLockStaysShutWhileAnyLockedPieceIsInside) {
    TriggerLock& socket = Socket(0);
    DragObject& first = Rig({0, 0, 0});
    DragObject& second = Rig({0.2f, 0, 0});
    second.transform().SetPosition({0.2f, 0, -0.5f});  // in front, so the press takes it
    Frames(2);
    ASSERT_TRUE(socket.isLock);
    Drag({0.2f, 0, 0}, {3, 0, 0});
    EXPECT_TRUE(socket.isLock);
    first.gameObject().SetActive(false);
    // No frame runs after the switch-off, so the lock has to open during that call itself.
    EXPECT_FALSE(socket.isLock);
}

TEST_F(TriggerLockTest, APieceWithoutABodyOrImageStillLocks) {
    TriggerLock& socket = Socket(0);
    GameObject& bare = Solid("bare", {0, 0, 0});
    bare.SetTag("LockRig");
    Frames(2);
    EXPECT_TRUE(socket.isLock);
}

}  // namespace
