// The scene's cached, tree-backed answers against a reference that builds every
// shape afresh and tries every collider and every pair, on random fields that
// random changes reshape between steps and between queries: the same hits in the
// same order, and each step the same trigger calls in the same order.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "physics_test_scene.hpp"

namespace {

using namespace engine;
using Lines = std::vector<std::string>;
using Key = std::pair<std::uint64_t, std::uint64_t>;

// Outlives the scene, which still ends contacts while it is torn down.
struct Heard {
    // Has to be the first base of Field, or be declared before the scene in a test: C++ destroys
    // in reverse order, so the scene goes first and its last calls still find this vector.
    Lines lines;
};

// Writes "<own object> <phase> <other collider's creation order>".
class CallLog : public Component {
public:
    explicit CallLog(Lines& lines) : lines_(lines) {}

protected:
    void OnTriggerBegin(Collider2D& other) override { Note("begin", other); }
    void OnTriggerStay(Collider2D& other) override { Note("stay", other); }
    void OnTriggerEnd(Collider2D& other) override { Note("end", other); }

private:
    // Names the own object but gives the other side by its collider's creation order, because one
    // object can carry two colliders. A line reads, for example, "P3 begin 7".
    void Note(const char* phase, Collider2D& other) {
        lines_.push_back(gameObject().name() + " " + phase + " " + std::to_string(other.creationOrder()));
    }
    Lines& lines_;
};

// Builds the expected line; its format has to match CallLog::Note to the character, as
// StepAndCheck compares whole strings.
std::string Line(const Collider2D& self, const char* phase, const Collider2D& other) {
    return self.gameObject().name() + " " + phase + " " + std::to_string(other.creationOrder());
}

// A NaN would compare false against everything and break the ordering that sorting needs, so an
// undefined z counts as infinity and sorts last.
float QueryZ(const Collider2D& c) {
    float z = c.worldZ();
    return std::isnan(z) ? std::numeric_limits<float>::infinity() : z;
}

// Layers outside 0 to 31 are in no mask, and that is tested before the shift, which is undefined
// in C++ for such counts. The cast to unsigned makes a negative mask such as ~(1 << 3) shift in
// zeros.
bool InMask(const Collider2D& c, int mask) {
    const int layer = c.gameObject().layer();
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
}

bool Placed(const WorldShape2D& s) {
    const Bounds2D& b = s.bounds;
    return !b.empty && std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.max.x) &&
           std::isfinite(b.max.y);
}

// A field of pieces (objects with colliders) and holders (plain objects that
// pieces hang under), changed at random.
class Field : public Heard, public enginetest::PhysicsScene {
public:
    // One generator, seeded here, feeds all the choices in this class, so adding, dropping or
    // moving a draw changes the rest of that seed's run. With gravity at zero, dynamic bodies are
    // left with the velocities given to them.
    explicit Field(unsigned seed) : random_(seed) {
        Physics2D::SetGravity({0, 0});
        for (int i = 0; i < 4; ++i) holders_.push_back(&Make("H" + std::to_string(i), RandomPlace()));
        for (int i = 0; i < 40; ++i) AddPiece();
    }

    // --- the reference ---------------------------------------------------------

    std::vector<Collider2D*> Live() const {
        // Refs read as null once their collider is destroyed, so such entries stay in the list and
        // are skipped. The creation order set here decides ties in the sorts by z that follow.
        std::vector<Collider2D*> live;
        for (const Ref<Collider2D>& r : colliders_)
            if (Collider2D* c = r.get(); c && c->isActiveAndEnabled()) live.push_back(c);
        std::sort(live.begin(), live.end(),
                  [](Collider2D* a, Collider2D* b) { return a->creationOrder() < b->creationOrder(); });
        return live;
    }

    std::vector<Collider2D*> ReferenceAt(Vector2 p, int mask) const {
        std::vector<Collider2D*> hits;
        for (Collider2D* c : Live())
            if (InMask(*c, mask) && ShapeContains(c->worldShape(), p)) hits.push_back(c);
        // The sort is stable, so equal z keeps creation order: colliders 4, 5 and 9 at z 1, 0 and
        // 0 come out as 5, 9, 4.
        std::stable_sort(hits.begin(), hits.end(),
                         [](Collider2D* a, Collider2D* b) { return QueryZ(*a) < QueryZ(*b); });
        return hits;
    }

    RaycastHit2D ReferenceRay(Vector2 origin, Vector2 dir, float distance, int mask) const {
        const Vector2 unit = dir.normalized();
        // Without a direction or a positive length the ray is a point query that hits at distance
        // 0. The negated comparison sends a NaN length this way too.
        if (unit == Vector2::zero() || !(distance > 0.0f)) {
            auto hits = ReferenceAt(origin, mask);
            return hits.empty() ? RaycastHit2D{} : RaycastHit2D{Ref<Collider2D>(hits.front()), origin, 0.0f};
        }
        RaycastHit2D best;
        std::vector<Collider2D*> live = Live();
        std::stable_sort(live.begin(), live.end(),
                         [](Collider2D* a, Collider2D* b) { return QueryZ(*a) < QueryZ(*b); });
        for (Collider2D* c : live) {
            if (!InMask(*c, mask)) continue;
            auto d = RayDistance(c->worldShape(), origin, unit, distance);
            // Strictly nearer is required to replace a hit, so of several at the same distance the
            // first in z order, then in creation order, is kept.
            if (d && (!best || *d < best.distance)) best = {Ref<Collider2D>(c), origin + unit * *d, *d};
        }
        return best;
    }

    // Tries each pair once, lower creation order first, so a key has one form and the set iterates
    // in the order in which the calls are expected.
    std::set<Key> ReferencePairs() const {
        std::set<Key> pairs;
        std::vector<Collider2D*> live = Live();
        for (std::size_t i = 0; i < live.size(); ++i)
            for (std::size_t j = i + 1; j < live.size(); ++j) {
                Collider2D& a = *live[i];
                Collider2D& b = *live[j];
                if (!a.isTrigger() && !b.isTrigger()) continue;
                if (&a.gameObject() == &b.gameObject()) continue;
                // The null test matters: two colliders without a body both have null here, and
                // they may still meet.
                if (a.attachedRigidbody() && a.attachedRigidbody() == b.attachedRigidbody()) continue;
                WorldShape2D sa = a.worldShape(), sb = b.worldShape();
                if (Placed(sa) && Placed(sb) && ShapesOverlap(sa, sb))
                    pairs.insert({a.creationOrder(), b.creationOrder()});
            }
        return pairs;
    }

    Collider2D* ByOrder(std::uint64_t order) const {
        for (const Ref<Collider2D>& r : colliders_)
            if (Collider2D* c = r.get(); c && c->creationOrder() == order) return c;
        return nullptr;
    }

    // --- checks ----------------------------------------------------------------

    void CheckQueries(int count) {
        // All layers, layer 0 alone, layer 3 alone and everything but layer 3; ChangeOnce moves
        // pieces between layers 0 and 3.
        static const int kMasks[] = {Physics2D::AllLayers, 1 << 0, 1 << 3, ~(1 << 3)};
        for (int i = 0; i < count; ++i) {
            const Vector2 p = RandomPoint();
            const int mask = kMasks[Below(4)];
            const auto expected = ReferenceAt(p, mask);
            ASSERT_EQ(Physics2D::OverlapPointAll(p, mask), expected) << "at " << p.x << ", " << p.y;
            ASSERT_EQ(Physics2D::OverlapPoint(p, mask), expected.empty() ? nullptr : expected.front());
            for (Collider2D* c : Live()) ASSERT_EQ(c->OverlapPoint(p), ShapeContains(c->worldShape(), p));

            // One ray in eight has no direction and about a third are endless, so both branches of
            // ReferenceRay are reached.
            const Vector2 dir = Below(8) == 0 ? Vector2::zero() : RandomPoint() - p;
            const float distance = Below(3) == 0 ? std::numeric_limits<float>::infinity() : Uniform(0, 12);
            const RaycastHit2D want = ReferenceRay(p, dir, distance, mask);
            const RaycastHit2D got = Physics2D::Raycast(p, dir, distance, mask);
            ASSERT_EQ(got.collider.get(), want.collider.get());
            if (want) {
                // Exact equality, with no tolerance: a cached shape has to give the same float as
                // one built afresh.
                ASSERT_EQ(got.distance, want.distance);
            }
        }
    }

    // One frame with one fixed step; the calls heard must be the reference's.
    void StepAndCheck() {
        lines.clear();
        Frames(1);
        const std::set<Key> now = ReferencePairs();
        std::set<Key> all = contacts_;
        // The union is needed to see pairs that ended. With contacts (1,2) and (1,5) before and
        // (1,5) and (2,3) now, the expected phases are end for (1,2), stay for (1,5) and begin for
        // (2,3), each told to the lower collider's object first.
        all.insert(now.begin(), now.end());
        Lines expected;
        for (const Key& k : all) {
            const bool was = contacts_.count(k) != 0, is = now.count(k) != 0;
            const char* phase = is ? (was ? "stay" : "begin") : "end";
            Collider2D* a = ByOrder(k.first);
            Collider2D* b = ByOrder(k.second);
            // Change has already dropped pairs that lost a collider, so both sides have to exist
            // here, even when the phase is end.
            ASSERT_TRUE(a && b);
            expected.push_back(Line(*a, phase, *b));
            expected.push_back(Line(*b, phase, *a));
        }
        ASSERT_EQ(lines, expected);
        contacts_ = now;
    }

    // --- changes ---------------------------------------------------------------

    // Applies one random change; a collider that stops taking part ends its
    // contacts at once, so what was heard meanwhile must all be such ends.
    void Change() {
        lines.clear();
        ChangeOnce();
        // Splits the known contacts: pairs with both sides still active are kept for the next
        // step, while the rest may have ended just now. A pair that has merely moved apart or lost
        // its trigger flag stays, and the next StepAndCheck expects its end.
        std::set<Key> kept;
        Lines allowed;
        for (const Key& k : contacts_) {
            Collider2D* a = ByOrder(k.first);
            Collider2D* b = ByOrder(k.second);
            if (a && b && a->isActiveAndEnabled() && b->isActiveAndEnabled()) {
                kept.insert(k);
                continue;
            }
            allowed.push_back(std::to_string(k.first));
            allowed.push_back(std::to_string(k.second));
        }
        // Checks what was heard, not that each end was heard. The text after the last space is the
        // other collider's order, which has to belong to a contact that lost a side.
        for (const std::string& line : lines) {
            ASSERT_NE(line.find(" end "), std::string::npos) << line;
            const std::string other = line.substr(line.rfind(' ') + 1);
            ASSERT_NE(std::find(allowed.begin(), allowed.end(), other), allowed.end()) << line;
        }
        // Without this, a collider switched off and on again would be expected to stay instead of
        // begin.
        contacts_ = kept;
    }

private:
    // Plain modulo on the generator, whose sequence the standard fixes, while the results of the
    // standard distributions can differ between libraries. n has to be above zero.
    int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    // Takes one of 100000 even steps from lo towards hi: in the range -6 to 6, a draw of 25000
    // gives -3.
    float Uniform(float lo, float hi) {
        return lo + (hi - lo) * static_cast<float>(random_() % 100000) / 100000.0f;
    }
    Vector2 RandomPoint() { return {Uniform(-6, 6), Uniform(-6, 6)}; }
    Vector3 RandomPlace() {
        const Vector2 p = RandomPoint();
        // Whole z values from -1 to 2, so equal z is common and the tie rules are exercised.
        return {p.x, p.y, static_cast<float>(Below(4) - 1)};
    }

    GameObject* RandomPiece() {
        std::vector<GameObject*> alive;
        for (const Ref<GameObject>& r : pieces_)
            if (GameObject* o = r.get()) alive.push_back(o);
        return alive.empty() ? nullptr : alive[Below(static_cast<int>(alive.size()))];
    }
    Collider2D* RandomCollider() {
        std::vector<Collider2D*> alive;
        for (const Ref<Collider2D>& r : colliders_)
            if (Collider2D* c = r.get()) alive.push_back(c);
        return alive.empty() ? nullptr : alive[Below(static_cast<int>(alive.size()))];
    }
    GameObject* RandomObject() {
        if (Below(2) == 0) return holders_[Below(static_cast<int>(holders_.size()))];
        return RandomPiece();
    }

    void AddCollider(GameObject& o) {
        Collider2D* c = nullptr;
        switch (Below(3)) {
            case 0: {
                auto& box = o.AddComponent<BoxCollider2D>();
                box.SetSize({Uniform(0.2f, 3), Uniform(0.2f, 3)});
                c = &box;
                break;
            }
            case 1: {
                auto& circle = o.AddComponent<CircleCollider2D>();
                circle.SetRadius(Uniform(0.1f, 1.5f));
                c = &circle;
                break;
            }
            default: {
                auto& poly = o.AddComponent<PolygonCollider2D>();
                SetRandomPoints(poly);
                c = &poly;
                break;
            }
        }
        c->SetTrigger(Below(2) == 0);
        if (Below(4) == 0) c->SetOffset({Uniform(-1, 1), Uniform(-1, 1)});
        colliders_.emplace_back(c);
    }

    // Mostly a few points around the middle (concave ones too), sometimes a line,
    // a dot or nothing.
    void SetRandomPoints(PolygonCollider2D& poly) {
        // Draws 0 and 1 both give no points, and 7 gives six. With four points the angles are 0,
        // 90, 180 and 270 degrees, each at its own random radius; with none the loop does not run,
        // so nothing is divided by zero.
        const int count = std::max(0, Below(8) - 1);
        std::vector<Vector2> pts;
        for (int i = 0; i < count; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
            const float r = Uniform(0.3f, 1.5f);
            pts.push_back({r * std::cos(angle), r * std::sin(angle)});
        }
        poly.SetPoints(std::move(pts));
    }

    void AddPiece() {
        GameObject* parent = Below(3) == 0 ? holders_[Below(static_cast<int>(holders_.size()))] : nullptr;
        // The counter is never reused, so a name in a heard line means one piece, even after
        // others are destroyed.
        auto& o = Make("P" + std::to_string(next_++), RandomPlace(), parent);
        AddCollider(o);
        if (Below(8) == 0) AddCollider(o);
        o.AddComponent<CallLog>(lines);
        pieces_.emplace_back(&o);
    }

    void ChangeOnce() {
        switch (Below(16)) {
            case 0:
            case 1:
                if (GameObject* o = RandomObject()) o->transform().SetPosition(RandomPlace());
                break;
            case 2:
                if (GameObject* o = RandomObject()) o->transform().SetEulerAngles({0, 0, Uniform(-180, 180)});
                break;
            case 3:
                if (GameObject* o = RandomObject()) {
                    // Zero and mirrored scales too: a collider squashed to a line or a dot.
                    static const float kScales[] = {0.0f, -1.0f, 0.5f, 1.0f, 2.0f};
                    o->transform().SetLocalScale({kScales[Below(5)], kScales[Below(5)], 1});
                }
                break;
            case 4:
                if (GameObject* o = RandomPiece()) {
                    GameObject* parent = RandomObject();
                    // An object cannot hang under itself or its own descendants, so such a choice
                    // becomes no parent.
                    if (parent == o || (parent && parent->IsChildOf(*o))) parent = nullptr;
                    o->SetParent(Below(4) == 0 ? nullptr : parent, Below(2) == 0);
                }
                break;
            case 5:
                if (Collider2D* c = RandomCollider()) c->SetEnabled(!c->enabled());
                break;
            case 6:
                if (GameObject* o = RandomObject()) o->SetActive(!o->activeSelf());
                break;
            case 7:
                if (Collider2D* c = RandomCollider()) c->SetTrigger(!c->isTrigger());
                break;
            case 8:
                if (Collider2D* c = RandomCollider()) {
                    if (auto* box = dynamic_cast<BoxCollider2D*>(c))
                        box->SetSize({Uniform(0, 3), Uniform(0, 3)});
                    if (auto* circle = dynamic_cast<CircleCollider2D*>(c))
                        circle->SetRadius(Uniform(0, 1.5f));
                    if (auto* poly = dynamic_cast<PolygonCollider2D*>(c)) SetRandomPoints(*poly);
                    if (Below(3) == 0) c->SetOffset({Uniform(-1, 1), Uniform(-1, 1)});
                }
                break;
            case 9:
                if (GameObject* o = RandomObject()) {
                    // Toggles: an object with a body loses it, one without gains one of a random
                    // type, so colliders can change the body they belong to while contacts exist.
                    if (auto* body = o->GetComponent<Rigidbody2D>()) {
                        DestroyImmediate(*body);
                    } else {
                        auto& b = o->AddComponent<Rigidbody2D>();
                        static const RigidbodyType2D kTypes[] = {
                            RigidbodyType2D::Static, RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic};
                        b.SetBodyType(kTypes[Below(3)]);
                        b.SetVelocity({Uniform(-4, 4), Uniform(-4, 4)});
                        b.SetAngularVelocity(Uniform(-90, 90));
                    }
                }
                break;
            case 10:
                AddPiece();
                break;
            case 11:
                if (GameObject* o = RandomPiece()) DestroyImmediate(*o);
                break;
            case 12:
                if (Collider2D* c = RandomCollider()) DestroyImmediate(*c);
                break;
            case 13:
                if (GameObject* o = RandomPiece()) AddCollider(*o);
                break;
            case 14:
                if (GameObject* o = RandomPiece()) o->SetLayer(Below(2) == 0 ? 0 : 3);
                break;
            default:
                if (GameObject* o = RandomObject()) o->transform().SetLocalPosition(RandomPlace());
                break;
        }
    }

    std::mt19937 random_;
    // Plain pointers suffice: ChangeOnce destroys and reparents pieces but never holders, so a
    // holder stays a root object and outlives all changes.
    std::vector<GameObject*> holders_;
    std::vector<Ref<GameObject>> pieces_;
    std::vector<Ref<Collider2D>> colliders_;
    std::set<Key> contacts_;  // as the calls heard so far leave them
    int next_ = 0;
};

class BroadPhase : public ::testing::TestWithParam<unsigned> {};

TEST_P(BroadPhase, AnswersAsTryingEveryColliderAndEveryPairWould) {
    Field field(GetParam());
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int changes = 1 + static_cast<int>(round % 5);
        for (int i = 0; i < changes; ++i) {
            // An ASSERT leaves just the function it stands in, so this wrapper is what stops the
            // test after a failed check.
            ASSERT_NO_FATAL_FAILURE(field.Change());
            // Sometimes between changes, so caches are refreshed before the step.
            if (i % 2 == 1) {
                ASSERT_NO_FATAL_FAILURE(field.CheckQueries(2));
            }
        }
        ASSERT_NO_FATAL_FAILURE(field.StepAndCheck());
        ASSERT_NO_FATAL_FAILURE(field.CheckQueries(4));
        // A step with nothing changed keeps every contact, all staying.
        if (round % 10 == 0) {
            ASSERT_NO_FATAL_FAILURE(field.StepAndCheck());
        }
    }
}

// The end of Range is excluded, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, BroadPhase, ::testing::Range(1u, 9u));

struct FarCase {
    const char* name;
    Vector3 place;
};

class FarOrUndefinedPlace : public ::testing::TestWithParam<FarCase> {};

// Such a collider meets nothing and no query finds it, but it must not hide the
// colliders that are where they should be (rays reach as far as anything lies).
TEST_P(FarOrUndefinedPlace, LeavesTheOthersAsTheyAre) {
    Heard heard;
    enginetest::PhysicsScene s;
    auto& zone = s.Make("Zone");
    zone.AddComponent<BoxCollider2D>().SetTrigger(true);
    zone.AddComponent<CallLog>(heard.lines);
    auto& odd = s.Make("Odd", GetParam().place);
    odd.AddComponent<CircleCollider2D>().SetTrigger(true);
    odd.AddComponent<CallLog>(heard.lines);
    auto& near = s.Make("Near", {3, 0, 0}).AddComponent<CircleCollider2D>();
    s.Frames(2);
    EXPECT_TRUE(heard.lines.empty());
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}),
              std::vector<Collider2D*>{zone.GetComponent<BoxCollider2D>()});
    EXPECT_EQ(Physics2D::Raycast({1, 0}, {1, 0}).collider.get(), &near);
    // Comes from the other side: Near at x = 3 lies ahead of the zone at the origin, so the nearer
    // hit has to win.
    EXPECT_EQ(Physics2D::Raycast({5, 0}, {-1, 0}, 10).collider.get(), &near);
}

// 1e30 is finite but its square overflows a float, and at 3e38 adding two such values already
// does, the largest float being about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Places, FarOrUndefinedPlace,
    ::testing::Values(FarCase{"Undefined", {std::nanf(""), 0, 0}},
                      FarCase{"Infinite", {std::numeric_limits<float>::infinity(), 0, 0}},
                      FarCase{"Far", {1e30f, -1e30f, 0}}, FarCase{"AtTheEdgeOfFloat", {3e38f, 3e38f, 0}}),
    [](const ::testing::TestParamInfo<FarCase>& info) { return std::string(info.param.name); });

}  // namespace
