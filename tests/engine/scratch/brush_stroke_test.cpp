#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/random/random_generator.hpp"
#include "engine/scratch/internal/coverage_grid.hpp"
#include "tests/engine/scratch/scratch_fixture.hpp"

namespace {

using engine::CoverageGrid;
using engine::ScratchMode;
using engine::Vector2;
using scratch_test::Recount;

double DistanceToSegment(double px, double py, Vector2 a, Vector2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

// Every pixel whose centre is clearly within the brush of the segment is
// worked off, every one clearly outside is not; centres within a hair of the
// rim may go either way.
void ExpectOnlyTheCapsule(const CoverageGrid& grid, Vector2 a, Vector2 b, float radius) {
    int wrong = 0;
    for (int y = 0; y < grid.height(); ++y)
        for (int x = 0; x < grid.width(); ++x) {
            const double d = DistanceToSegment(x + 0.5, y + 0.5, a, b);
            if (std::abs(d - radius) < 1e-4) continue;
            if (grid.IsWorkedOff(x, y) != (d < radius) && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") at distance " << d << " from a brush of "
                              << radius;
        }
    EXPECT_EQ(wrong, 0);
}

struct StrokeCase {
    std::string name;
    Vector2 from, to;
    float radius;
};

class BrushShape : public ::testing::TestWithParam<StrokeCase> {};

TEST_P(BrushShape, WorksExactlyThePixelsWithinTheRadiusOfTheSegment) {
    const StrokeCase& c = GetParam();
    CoverageGrid grid(64, 48);
    const auto changed = grid.Paint(c.from, c.to, c.radius, true);
    ExpectOnlyTheCapsule(grid, c.from, c.to, c.radius);
    EXPECT_EQ(changed, Recount(grid));
    EXPECT_EQ(grid.workedOffCount(), Recount(grid));
}

INSTANTIATE_TEST_SUITE_P(
    Segments, BrushShape,
    ::testing::Values(StrokeCase{"hole", {20.3f, 17.8f}, {20.3f, 17.8f}, 6.2f},
                      StrokeCase{"holeOnAPixelCorner", {10, 10}, {10, 10}, 3},
                      StrokeCase{"horizontal", {5.5f, 20.2f}, {50.7f, 20.2f}, 2.5f},
                      StrokeCase{"vertical", {31.1f, 2.0f}, {31.1f, 44.0f}, 4.0f},
                      StrokeCase{"diagonal", {3.3f, 41.9f}, {60.2f, 4.4f}, 3.7f},
                      // A long jump with a thin brush: the line between must still be whole.
                      StrokeCase{"fastThinStroke", {1.2f, 1.7f}, {62.9f, 46.1f}, 0.8f},
                      StrokeCase{"pastTheLeftAndTopEdges", {-30.0f, 60.0f}, {12.4f, 30.1f}, 5.5f},
                      StrokeCase{"whollyOutside", {-40.0f, -40.0f}, {-10.0f, 100.0f}, 5.0f},
                      StrokeCase{"brushWiderThanTheGrid", {32, 24}, {33, 25}, 200}),
    [](const auto& info) { return info.param.name; });

TEST(BrushStamp, RefusesInputsThatCannotBePainted) {
    CoverageGrid grid(16, 16);
    const float nan = std::nanf("");
    const float inf = INFINITY;
    EXPECT_EQ(grid.Paint({nan, 4}, {4, 4}, 3, true), 0);
    EXPECT_EQ(grid.Paint({4, 4}, {inf, 4}, 3, true), 0);
    EXPECT_EQ(grid.Paint({4, 4}, {4, 4}, inf, true), 0);
    EXPECT_EQ(grid.Paint({4, 4}, {4, 4}, 0, true), 0);
    EXPECT_EQ(grid.Paint({4, 4}, {4, 4}, -2, true), 0);
    EXPECT_EQ(Recount(grid), 0);
}

TEST(BrushStamp, FarAwayEndpointsArePaintedOnlyWhereTheyCrossTheGrid) {
    CoverageGrid grid(32, 32);
    grid.Paint({-1e9f, 16.3f}, {1e9f, 16.3f}, 1.0f, true);
    EXPECT_EQ(grid.workedOffCount(), 2 * 32);  // rows 15 and 16, whole width
    EXPECT_EQ(Recount(grid), grid.workedOffCount());
}

// A stamp works the pixels of its row spans, no more and no fewer: in each row
// the centres from the disc's left to its right edge at the row's centre line,
// the edges as the double-precision root gives them. Runs of every length,
// short and past 32 pixels, at every edge, the last row of the grid included.
TEST(BrushStamp, WorksExactlyThePixelsOfItsRowSpans) {
    engine::RandomGenerator rng(31);
    for (const auto& [width, height] : {std::pair{97, 61}, std::pair{33, 200}, std::pair{256, 7}}) {
        CoverageGrid grid(width, height);
        std::vector<bool> expected(static_cast<std::size_t>(width) * height, false);
        for (int stamp = 0; stamp < 400; ++stamp) {
            const Vector2 at(rng.Range(-20.0f, width + 20.0f), rng.Range(-20.0f, height + 20.0f));
            const float radius = stamp % 10 == 0 ? rng.Range(20.0f, 70.0f) : rng.Range(0.3f, 20.0f);
            const bool erase = rng.Range(0, 3) != 0;
            grid.Paint(at, at, radius, erase);
            for (int y = 0; y < height; ++y) {
                const double dy = y + 0.5 - at.y, h2 = double(radius) * radius - dy * dy;
                if (h2 < 0) continue;
                const double h = std::sqrt(h2);
                for (int x = 0; x < width; ++x)
                    if (at.x - h <= x + 0.5 && x + 0.5 <= at.x + h) expected[y * width + x] = erase;
            }
            int wrong = 0;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    if (grid.IsWorkedOff(x, y) != expected[y * width + x] && ++wrong <= 3)
                        ADD_FAILURE()
                            << "pixel (" << x << ", " << y << ") of a " << width << " x " << height
                            << " grid after a stamp at (" << at.x << ", " << at.y << ") of " << radius;
            ASSERT_EQ(wrong, 0);
            ASSERT_EQ(grid.workedOffCount(), Recount(grid));
        }
    }
}

// Random strokes over a mask, switching between erase and restore, must keep
// the count carried by the brush equal to a count of the whole grid, and the
// notified fraction equal to that count over the mask's size.
class RandomStrokes : public scratch_test::MaskFixture {};

TEST_F(RandomStrokes, IncrementalCountEqualsAFullRecount) {
    engine::ScratchMask& mask = MakeMask(97, 61);
    float last = -1;
    int notifications = 0;
    mask.progressChanged
        .AddCallable([&](float p) {
            last = p;
            ++notifications;
        })
        .Release();
    engine::RandomGenerator rng(20240611);
    int restoreStrokes = 0;

    for (int stroke = 0; stroke < 300; ++stroke) {
        // Pairs of strokes over the same ground: one erases, the next restores
        // part of it back.
        const bool restore = stroke % 2 == 1;
        restoreStrokes += restore ? 1 : 0;
        mask.SetMode(restore ? ScratchMode::Restore : ScratchMode::Erase);
        mask.SetBrushRadius(rng.Range(0.5f, 14.0f));
        const float pressure = rng.Range(0.2f, 1.2f);
        // Points reach 30 pixels past every edge.
        Vector2 p(rng.Range(-30.0f, 127.0f), rng.Range(-30.0f, 91.0f));
        const int points = rng.Range(1, 8);
        for (int i = 0; i < points; ++i) {
            mask.ScratchHole(p, pressure);
            p += Vector2(rng.Range(-25.0f, 25.0f), rng.Range(-25.0f, 25.0f));
        }
        mask.EndStroke();

        const std::int64_t counted = Recount(mask.coverage());
        ASSERT_EQ(mask.coverage().workedOffCount(), counted) << "after stroke " << stroke;
        ASSERT_FLOAT_EQ(mask.progress(), float(double(counted) / (97.0 * 61.0)));
    }
    EXPECT_GT(notifications, 0);
    EXPECT_FLOAT_EQ(last, mask.progress());
    EXPECT_GT(mask.progress(), 0.0f);
    EXPECT_LT(mask.progress(), 1.0f);
    EXPECT_EQ(restoreStrokes, 150);
}

TEST_F(RandomStrokes, AStrokeAndTheSameStrokeInRestoreLeaveTheMaskAsItWas) {
    engine::ScratchMask& mask = MakeMask(80, 80);
    mask.SetBrushRadius(6);
    engine::RandomGenerator rng(7);
    std::vector<Vector2> points;
    for (int i = 0; i < 12; ++i) points.emplace_back(rng.Range(-10.0f, 90.0f), rng.Range(-10.0f, 90.0f));

    for (ScratchMode mode : {ScratchMode::Erase, ScratchMode::Restore}) {
        mask.SetMode(mode);
        for (Vector2 p : points) mask.ScratchHole(p);
        mask.EndStroke();
    }
    EXPECT_EQ(mask.coverage().workedOffCount(), 0);
    EXPECT_EQ(Recount(mask.coverage()), 0);
    EXPECT_EQ(mask.progress(), 0.0f);
}

}  // namespace
