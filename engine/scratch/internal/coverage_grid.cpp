#include "engine/scratch/internal/coverage_grid.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scratch/internal/capsule_span.hpp"

namespace engine {

namespace {

// The first and last index whose centre i + 0.5 lies in [lo, hi], clipped to
// [0, count - 1]; first > last when none does.
void CentresWithin(double lo, double hi, int count, int& first, int& last) {
    const double f = std::max(std::ceil(lo - 0.5), 0.0);
    const double l = std::min(std::floor(hi - 0.5), static_cast<double>(count) - 1.0);
    if (f > l) {
        first = 1;
        last = 0;
        return;
    }
    first = static_cast<int>(f);
    last = static_cast<int>(l);
}

}  // namespace

CoverageGrid::CoverageGrid(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      cells_(static_cast<std::size_t>(pixelCount()), std::uint8_t{0}) {}

bool CoverageGrid::IsWorkedOff(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return cells_[static_cast<std::size_t>(y) * width_ + x] != 0;
}

void CoverageGrid::SetAll(bool workedOff) {
    std::fill(cells_.begin(), cells_.end(), std::uint8_t{workedOff});
    workedOff_ = workedOff ? pixelCount() : 0;
}

std::int64_t CoverageGrid::Paint(Vector2 from, Vector2 to, float radius, bool workedOff) {
    if (!(radius > 0.0f) || cells_.empty()) return 0;
    if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) || !std::isfinite(to.y) ||
        !std::isfinite(radius))
        return 0;

    const detail::Segment2d segment{from.x, from.y, to.x, to.y};
    const double r = radius;
    int firstRow, lastRow;
    CentresWithin(std::min(segment.ay, segment.by) - r, std::max(segment.ay, segment.by) + r, height_,
                  firstRow, lastRow);

    const std::uint8_t target = workedOff ? 1 : 0;
    std::int64_t changed = 0;
    for (int y = firstRow; y <= lastRow; ++y) {
        const auto span = detail::CapsuleRowSpan(segment, r, y + 0.5);
        if (!span) continue;
        int first, last;
        CentresWithin(span->lo, span->hi, width_, first, last);
        std::uint8_t* row = cells_.data() + static_cast<std::size_t>(y) * width_;
        for (int x = first; x <= last; ++x)
            if (row[x] != target) {
                row[x] = target;
                ++changed;
            }
    }
    workedOff_ += workedOff ? changed : -changed;
    return changed;
}

}  // namespace engine
