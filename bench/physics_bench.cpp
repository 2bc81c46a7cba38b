// The 2D physics against Box2D 2.4.1 itself, on the same field: N colliders,
// half boxes and half circles, every tenth on a kinematic body, the rest on no
// body (static bodies in Box2D). Two groups, each judged by engine / Box2D time,
// which should stay within 2x at every N:
//
// - point query: the first collider at a point (lowest z, then creation order;
//   Box2D's query callback keeps the same order among the fixtures it reports);
// - trigger step: one fixed step with M trigger circles crossing the field.
//
// Before any timing, both worlds must agree on the first hit of every query
// point and on the begin and end counts of every step; a disagreement fails the
// program. Box2D's polygon skin is set to zero and everything sits on a 1/64
// grid, the field half a grid step off the movers and the query points, so that
// no gap that matters is ever near zero: Box2D's overlap test for sensors (GJK)
// misses boxes that touch or share a side by a rounding step, the engine's does
// not, and here neither has to decide such a case.
//
// Box2D 2.4.1 reports sensor contacts only when one of the bodies is dynamic, so
// its movers are dynamic bodies without gravity; they move exactly as the
// engine's kinematic ones do (same float steps). Box2D updates contacts before
// it moves a step's bodies and the engine after, so both first take one step
// with the movers at rest, and from then on Box2D's counts trail the engine's by
// one step, which the check allows for.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/internal/physics_world_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

// Counts every allocation, so a query loop can show that it makes none.
namespace {
std::size_t allocations = 0;
}
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr float kStep = 1.0f / 64;
constexpr float kGrid = 1.0f / 64;
constexpr int kQueryPoints = 1024;
constexpr int kCheckedSteps = 256;

// A small generator of our own, so the field is the same with every library.
struct Random {
    std::uint64_t state;
    std::uint32_t Next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::uint32_t>(state >> 33);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
    // A multiple of 1/64 in [0, limit).
    float OnGrid(float limit) { return static_cast<float>(Below(static_cast<int>(limit / kGrid))) * kGrid; }
};

struct Piece {
    bool box;
    float x, y, z;
    float halfX, halfY, radius;
    bool kinematic;        // field: on a kinematic body at rest
    float vx = 0, vy = 0;  // movers
};

struct Layout {
    float side;
    std::vector<Piece> field;
    std::vector<Piece> movers;
    std::vector<engine::Vector2> points;
};

// About four square units per collider, so each one overlaps a few others.
Layout MakeLayout(int n, int m) {
    Layout l;
    l.side = std::round(2.0f * std::sqrt(static_cast<float>(n)));
    Random r{0x5eedull + static_cast<std::uint64_t>(n) * 31 + static_cast<std::uint64_t>(m)};
    auto size = [&] { return 0.25f + static_cast<float>(r.Below(13)) / 16; };  // 0.25 to 1
    auto piece = [&](int i) {
        Piece p{};
        p.box = i % 2 == 0;
        p.x = r.OnGrid(l.side) + kGrid / 2;
        p.y = r.OnGrid(l.side) + kGrid / 2;
        p.z = static_cast<float>(r.Below(4));
        p.halfX = size();
        p.halfY = size();
        p.radius = size();
        p.kinematic = i % 10 == 9;
        return p;
    };
    for (int i = 0; i < n; ++i) l.field.push_back(piece(i));
    const float speeds[] = {-3, -2, -1, 1, 2, 3};
    for (int i = 0; i < m; ++i) {
        Piece p = piece(i);
        p.box = false;
        p.x -= kGrid / 2;
        p.y -= kGrid / 2;
        p.vx = speeds[r.Below(6)];
        p.vy = speeds[r.Below(6)];
        l.movers.push_back(p);
    }
    for (int i = 0; i < kQueryPoints; ++i) l.points.push_back({r.OnGrid(l.side), r.OnGrid(l.side)});
    return l;
}

// A mover leaving the field turns back; both worlds run the same test on the
// same positions, so their movers stay together.
void Bounce(float side, float x, float y, float& vx, float& vy) {
    if ((x < 0 && vx < 0) || (x > side && vx > 0)) vx = -vx;
    if ((y < 0 && vy < 0) || (y > side && vy > 0)) vy = -vy;
}

// --- The engine ---------------------------------------------------------------

class ContactCounter : public engine::Component {
public:
    ContactCounter(long& begins, long& ends) : begins_(begins), ends_(ends) {}

protected:
    void OnTriggerBegin(engine::Collider2D&) override { ++begins_; }
    void OnTriggerEnd(engine::Collider2D&) override { ++ends_; }

private:
    long& begins_;
    long& ends_;
};

struct EngineWorld {
    engine::Scene scene;
    std::vector<engine::Collider2D*> colliders;  // field, then movers
    std::vector<engine::Rigidbody2D*> movers;
    std::vector<engine::Vector2> speeds;
    long begins = 0, ends = 0;
    float side;

    explicit EngineWorld(const Layout& l) : side(l.side) {
        for (const Piece& p : l.field) Add(p, false);
        for (const Piece& p : l.movers) Add(p, true);
    }
    void Add(const Piece& p, bool mover) {
        auto& o = scene.CreateObject("piece");
        o.transform().SetPosition({p.x, p.y, p.z});
        engine::Collider2D* c;
        if (p.box) {
            auto& box = o.AddComponent<engine::BoxCollider2D>();
            box.SetSize({2 * p.halfX, 2 * p.halfY});
            c = &box;
        } else {
            auto& circle = o.AddComponent<engine::CircleCollider2D>();
            circle.SetRadius(p.radius);
            c = &circle;
        }
        colliders.push_back(c);
        if (mover || p.kinematic) {
            auto& body = o.AddComponent<engine::Rigidbody2D>();
            body.SetBodyType(engine::RigidbodyType2D::Kinematic);
            if (mover) {
                movers.push_back(&body);
                speeds.push_back({p.vx, p.vy});
            }
        }
        if (mover) {
            c->SetTrigger(true);
            o.AddComponent<ContactCounter>(begins, ends);
        }
    }
    engine::PhysicsWorld2D& world() { return scene.Module<engine::PhysicsWorld2D>(); }
    void Start() {
        for (std::size_t i = 0; i < movers.size(); ++i) movers[i]->SetVelocity(speeds[i]);
    }
    void Step() {
        world().Step(kStep);
        for (engine::Rigidbody2D* b : movers) {
            engine::Vector3 at = b->transform().position();
            engine::Vector2 v = b->velocity();
            Bounce(side, at.x, at.y, v.x, v.y);
            if (v != b->velocity()) b->SetVelocity(v);
        }
    }
    int FirstAt(engine::Vector2 p, const std::unordered_map<const engine::Collider2D*, int>& index) {
        engine::Collider2D* c = world().OverlapPoint(p);
        return c ? index.at(c) : -1;
    }
};

// --- Box2D --------------------------------------------------------------------

struct Box2DWorld : b2ContactListener {
    b2World world{b2Vec2(0.0f, -9.81f)};
    std::vector<b2Body*> movers;
    std::vector<b2Vec2> speeds;
    std::vector<float> z;  // by piece index
    long begins = 0, ends = 0;
    float side;

    explicit Box2DWorld(const Layout& l) : side(l.side) {
        world.SetContactListener(this);
        for (const Piece& p : l.field) Add(p, false);
        for (const Piece& p : l.movers) Add(p, true);
    }
    void Add(const Piece& p, bool mover) {
        b2BodyDef def;
        def.type = mover ? b2_dynamicBody : p.kinematic ? b2_kinematicBody : b2_staticBody;
        def.position.Set(p.x, p.y);
        def.gravityScale = 0.0f;
        def.fixedRotation = true;
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape box;
        b2CircleShape circle;
        if (p.box) {
            box.SetAsBox(p.halfX, p.halfY);
            box.m_radius = 0.0f;
        } else {
            circle.m_radius = p.radius;
        }
        b2FixtureDef fd;
        fd.shape = p.box ? static_cast<b2Shape*>(&box) : &circle;
        fd.isSensor = mover;
        fd.density = 0.0f;
        // The piece's index, plus one so that zero stays "none"; movers are marked.
        fd.userData.pointer = z.size() + 1;
        body->CreateFixture(&fd);
        z.push_back(p.z);
        if (mover) {
            movers.push_back(body);
            speeds.push_back({p.vx, p.vy});
        }
    }
    void Start() {
        for (std::size_t i = 0; i < movers.size(); ++i) movers[i]->SetLinearVelocity(speeds[i]);
    }
    static int IndexOf(b2Fixture* f) { return static_cast<int>(f->GetUserData().pointer) - 1; }
    bool IsMover(b2Fixture* f) const { return f->IsSensor(); }
    void BeginContact(b2Contact* c) override {
        begins += IsMover(c->GetFixtureA()) + IsMover(c->GetFixtureB());
    }
    void EndContact(b2Contact* c) override { ends += IsMover(c->GetFixtureA()) + IsMover(c->GetFixtureB()); }
    void Step() {
        world.Step(kStep, 8, 3);
        for (b2Body* b : movers) {
            b2Vec2 at = b->GetPosition();
            b2Vec2 v = b->GetLinearVelocity();
            Bounce(side, at.x, at.y, v.x, v.y);
            if (v != b->GetLinearVelocity()) b->SetLinearVelocity(v);
        }
    }

    struct FirstHit : b2QueryCallback {
        const Box2DWorld& w;
        b2Vec2 point;
        int best = -1;
        FirstHit(const Box2DWorld& world, b2Vec2 p) : w(world), point(p) {}
        bool ReportFixture(b2Fixture* f) override {
            const int i = IndexOf(f);
            if (best >= 0 && (w.z[i] > w.z[best] || (w.z[i] == w.z[best] && i > best))) return true;
            if (f->TestPoint(point)) best = i;
            return true;
        }
    };
    int FirstAt(engine::Vector2 p) const {
        FirstHit hit(*this, {p.x, p.y});
        b2AABB box;
        box.lowerBound = box.upperBound = hit.point;
        world.QueryAABB(&hit, box);
        return hit.best;
    }
};

// --- Agreement ------------------------------------------------------------------

bool QueriesAgree(int n) {
    const Layout l = MakeLayout(n, 0);
    EngineWorld e(l);
    Box2DWorld b(l);
    std::unordered_map<const engine::Collider2D*, int> index;
    for (std::size_t i = 0; i < e.colliders.size(); ++i) index[e.colliders[i]] = static_cast<int>(i);
    int hits = 0;
    for (engine::Vector2 p : l.points) {
        const int mine = e.FirstAt(p, index), theirs = b.FirstAt(p);
        if (mine != theirs) {
            std::fprintf(stderr, "point query N=%d at (%g, %g): engine %d, Box2D %d\n", n, p.x, p.y, mine,
                         theirs);
            return false;
        }
        hits += mine >= 0;
    }
    std::printf("agree  point query  N=%-6d %d of %d points hit\n", n, hits, kQueryPoints);
    return true;
}

bool StepsAgree(int n, int m) {
    const Layout l = MakeLayout(n, m);
    EngineWorld e(l);
    Box2DWorld b(l);
    e.Step();
    b.Step();
    e.Start();
    b.Start();
    b.Step();  // Box2D's counts trail by one step
    for (int s = 0; s < kCheckedSteps; ++s) {
        e.Step();
        b.Step();
        if (e.begins != b.begins || e.ends != b.ends) {
            std::fprintf(stderr,
                         "trigger step N=%d M=%d step %d: engine %ld begins %ld ends, Box2D %ld, %ld\n", n, m,
                         s, e.begins, e.ends, b.begins, b.ends);
            return false;
        }
    }
    std::printf("agree  trigger step N=%-6d M=%-4d %ld begins, %ld ends in %d steps\n", n, m, e.begins,
                e.ends, kCheckedSteps);
    return true;
}

// --- Benchmarks -------------------------------------------------------------------

const int kSizes[] = {100, 1000, 10000};
const int kMovers[] = {10, 100};

void PointQueryEngine(benchmark::State& state) {
    const Layout l = MakeLayout(static_cast<int>(state.range(0)), 0);
    EngineWorld e(l);
    // Through the game's own entry, scene lookup included; the first query
    // builds the cache.
    engine::Physics2D::OverlapPoint({0, 0});
    std::size_t i = 0;
    const std::size_t before = allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Physics2D::OverlapPoint(l.points[i]));
        i = (i + 1) % l.points.size();
    }
    state.counters["allocs_per_query"] =
        static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
}

void PointQueryBox2D(benchmark::State& state) {
    const Layout l = MakeLayout(static_cast<int>(state.range(0)), 0);
    Box2DWorld b(l);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.FirstAt(l.points[i]));
        i = (i + 1) % l.points.size();
    }
}

template <class World>
void TriggerStep(benchmark::State& state) {
    const Layout l = MakeLayout(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    World w(l);
    w.Step();
    w.Start();
    for (int s = 0; s < 4; ++s) w.Step();  // past the first contacts and caches
    for (auto _ : state) w.Step();
    benchmark::DoNotOptimize(w.begins);
}

// Keeps each run's CPU time per iteration, by name, for the ratio table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred || r.run_type != Run::RT_Iteration) continue;
            seconds[r.benchmark_name()] = r.cpu_accumulated_time / static_cast<double>(r.iterations);
            if (auto it = r.counters.find("allocs_per_query"); it != r.counters.end())
                allocsPerQuery = std::max(allocsPerQuery, it->second.value);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Ratio(const std::string& engine, const std::string& box2d) const {
        auto a = seconds.find(engine), b = seconds.find(box2d);
        return a != seconds.end() && b != seconds.end() ? a->second / b->second : std::nan("");
    }
    std::map<std::string, double> seconds;
    double allocsPerQuery = 0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bool agree = true;
    for (int n : kSizes) agree = QueriesAgree(n) && agree;
    for (int n : kSizes)
        for (int m : kMovers) agree = StepsAgree(n, m) && agree;
    if (!agree) {
        std::fprintf(stderr, "the engine and Box2D disagree; nothing measured\n");
        return 1;
    }

    for (int n : kSizes) {
        benchmark::RegisterBenchmark("PointQuery/Engine", PointQueryEngine)->Arg(n);
        benchmark::RegisterBenchmark("PointQuery/Box2D", PointQueryBox2D)->Arg(n);
    }
    for (int n : kSizes)
        for (int m : kMovers) {
            benchmark::RegisterBenchmark("TriggerStep/Engine", TriggerStep<EngineWorld>)
                ->Args({n, m})
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark("TriggerStep/Box2D", TriggerStep<Box2DWorld>)
                ->Args({n, m})
                ->Unit(benchmark::kMicrosecond);
        }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nengine / Box2D 2.4.1 (goal: 2 or less)\n");
    for (int n : kSizes) {
        const std::string arg = "/" + std::to_string(n);
        std::printf("  point query   N=%-6d        %5.2f\n", n,
                    reporter.Ratio("PointQuery/Engine" + arg, "PointQuery/Box2D" + arg));
    }
    for (int n : kSizes)
        for (int m : kMovers) {
            const std::string arg = "/" + std::to_string(n) + "/" + std::to_string(m);
            std::printf("  trigger step  N=%-6d M=%-4d %5.2f\n", n, m,
                        reporter.Ratio("TriggerStep/Engine" + arg, "TriggerStep/Box2D" + arg));
        }
    std::printf("  allocations per engine point query: %g (goal: 0)\n", reporter.allocsPerQuery);
    benchmark::Shutdown();
    return 0;
}
