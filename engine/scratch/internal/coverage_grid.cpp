#include "engine/scratch/internal/coverage_grid.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/scratch/internal/capsule_span.hpp"

namespace engine {

namespace {

// floor and ceil of a value already clamped to a small range, without the
// library calls they compile to on a plain x86-64 target.
int FloorSmall(double v) {
    const int t = static_cast<int>(v);
    return t - (v < t ? 1 : 0);
}
int CeilSmall(double v) {
    const int t = static_cast<int>(v);
    return t + (v > t ? 1 : 0);
}

// The first and last index whose centre i + 0.5 lies in [lo, hi], clipped to
// [0, count - 1]; first > last when none does.
void CentresWithin(double lo, double hi, int count, int& first, int& last) {
    // Clamping first keeps the conversions in range whatever the brush's size.
    lo = std::clamp(lo - 0.5, -1.0, static_cast<double>(count));
    hi = std::clamp(hi - 0.5, -1.0, static_cast<double>(count));
    first = std::max(CeilSmall(lo), 0);
    last = std::min(FloorSmall(hi), count - 1);
    if (first > last) {
        first = 1;
        last = 0;
    }
}

// How many of `n` cells (each 0 or 1) are 1, sixteen at a time. The grid keeps
// kPadding spare bytes after its last row, so the last block may read past `n`;
// those bytes are masked off.
int CountSet(const std::uint8_t* cells, int n) {
#if defined(__SSE2__)
    alignas(16) static constexpr std::uint8_t kOnes[32] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    __m128i sum = _mm_setzero_si128();
    int x = 0;
    for (; x + 16 <= n; x += 16)
        sum = _mm_add_epi64(sum, _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + x)),
                                              _mm_setzero_si128()));
    if (x < n) {
        // The first n - x bytes of the block count: an and with 16 - (n - x)
        // ones shifted in from the table's zero half.
        const __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kOnes + 16 - (n - x)));
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + x));
        sum = _mm_add_epi64(sum, _mm_sad_epu8(_mm_and_si128(block, keep), _mm_setzero_si128()));
    }
    return _mm_cvtsi128_si32(sum) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(sum, sum));
#else
    int count = 0;
    for (int x = 0; x < n; ++x) count += cells[x];
    return count;
#endif
}

}  // namespace

CoverageGrid::CoverageGrid(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      cells_(static_cast<std::size_t>(pixelCount()) + kPadding, std::uint8_t{0}) {}

bool CoverageGrid::IsWorkedOff(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return cells_[static_cast<std::size_t>(y) * width_ + x] != 0;
}

void CoverageGrid::SetAll(bool workedOff) {
    std::fill(cells_.begin(), cells_.end() - kPadding, std::uint8_t{workedOff});
    workedOff_ = workedOff ? pixelCount() : 0;
}

std::int64_t CoverageGrid::Paint(Vector2 from, Vector2 to, float radius, bool workedOff) {
    if (!(radius > 0.0f) || pixelCount() == 0) return 0;
    if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) || !std::isfinite(to.y) ||
        !std::isfinite(radius))
        return 0;

    const detail::Segment2d segment{from.x, from.y, to.x, to.y};
    const double r = radius;
    int firstRow, lastRow;
    CentresWithin(std::min(segment.ay, segment.by) - r, std::max(segment.ay, segment.by) + r, height_,
                  firstRow, lastRow);

    const std::uint8_t target = workedOff ? 1 : 0;
    // A stamp (no drag) is a disc: one root per row instead of the capsule's
    // two discs and strip.
    const bool disc = segment.ax == segment.bx && segment.ay == segment.by;
    std::int64_t alreadySet = 0, covered = 0;
    for (int y = firstRow; y <= lastRow; ++y) {
        double lo, hi;
        if (disc) {
            const double dy = y + 0.5 - segment.ay;
            const double h2 = r * r - dy * dy;
            if (h2 < 0.0) continue;
            const double h = std::sqrt(h2);
            lo = segment.ax - h;
            hi = segment.ax + h;
        } else {
            const auto span = detail::CapsuleRowSpan(segment, r, y + 0.5);
            if (!span) continue;
            lo = span->lo;
            hi = span->hi;
        }
        int first, last;
        CentresWithin(lo, hi, width_, first, last);
        if (first > last) continue;
        // Count, then fill, a word at a time: no branch per pixel.
        std::uint8_t* row = cells_.data() + static_cast<std::size_t>(y) * width_ + first;
        const int n = last - first + 1;
        const int same = CountSet(row, n);
        alreadySet += workedOff ? same : n - same;
        covered += n;
        std::memset(row, target, static_cast<std::size_t>(n));
    }
    const std::int64_t changed = covered - alreadySet;
    workedOff_ += workedOff ? changed : -changed;
    return changed;
}

}  // namespace engine
