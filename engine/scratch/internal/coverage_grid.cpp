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
// [0, count - 1]; first > last when none does. Inlined into the row loops:
// a call per row costs as much as filling the row.
[[gnu::always_inline]] inline void CentresWithin(double lo, double hi, int count, int& first, int& last) {
    // Clamping first keeps the conversions in range whatever the brush's size.
    const double most = count;
    lo = std::min(std::max(lo - 0.5, -1.0), most);
    hi = std::min(std::max(hi - 0.5, -1.0), most);
    first = std::max(CeilSmall(lo), 0);
    last = std::min(FloorSmall(hi), count - 1);
}

// Sets runs of cells (each 0 or 1) to one value, sixteen at a time, counting
// the cells that change. A run goes in whole 32-byte chunks while more than
// 32 cells are left, then its last 1 to 32 cells through two masked blocks,
// so for a brush up to 32 pixels wide no branch depends on the run's length.
// The grid keeps kPadding spare bytes after its last row, so the masked
// blocks may reach past the run: the bytes there are left out of the count
// and written back as they were.
class RunFiller {
public:
#if defined(__SSE2__)
    explicit RunFiller(std::uint8_t value) : fill_(_mm_set1_epi8(static_cast<char>(value))) {}
#else
    explicit RunFiller(std::uint8_t value) : value_(value) {}
#endif

    [[gnu::always_inline]] void Fill(std::uint8_t* cells, int n) {
#if defined(__SSE2__)
        for (; n > 32; n -= 32, cells += 32) {
            Masked(cells, 16);
            Masked(cells + 16, 16);
        }
        const int first = std::min(n, 16);
        Masked(cells, first);
        Masked(cells + 16, n - first);
#else
        for (int x = 0; x < n; ++x) changed_ += cells[x] != value_;
        std::memset(cells, value_, static_cast<std::size_t>(n));
#endif
    }

    std::int64_t changed() const {
#if defined(__SSE2__)
        return _mm_cvtsi128_si64(changed_) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(changed_, changed_));
#else
        return changed_;
#endif
    }

private:
#if defined(__SSE2__)
    // The block's first n (0 to 16) bytes take the value: a mask of that many
    // ones shifted in from the table's zero half picks the bytes that differ.
    [[gnu::always_inline]] void Masked(std::uint8_t* at, int n) {
        const __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kKeep + 16 - n));
        __m128i* block = reinterpret_cast<__m128i*>(at);
        const __m128i old = _mm_loadu_si128(block);
        const __m128i flip = _mm_and_si128(_mm_xor_si128(old, fill_), keep);  // 1 where it changes
        changed_ = _mm_add_epi64(changed_, _mm_sad_epu8(flip, _mm_setzero_si128()));
        _mm_storeu_si128(block, _mm_xor_si128(old, flip));
    }

    alignas(16) static constexpr std::uint8_t kKeep[32] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    __m128i fill_;
    __m128i changed_ = _mm_setzero_si128();
#else
    std::uint8_t value_;
    std::int64_t changed_ = 0;
#endif
};

// Sets the run of each row from `firstRow` to `lastRow` whose centres lie
// within the bounds the row is given (`bounds(y, lo, hi)`, false for none)
// and returns how many cells changed. One loop per kind of bounds, everything
// in it inlined, so the count stays in a register.
template <class RowBounds>
std::int64_t FillRows(std::uint8_t* cells, int width, int firstRow, int lastRow, std::uint8_t value,
                      RowBounds bounds) {
    RunFiller filler(value);
    std::uint8_t* row = cells + static_cast<std::size_t>(firstRow) * width;
    for (int y = firstRow; y <= lastRow; ++y, row += width) {
        double lo, hi;
        if (!bounds(y, lo, hi)) continue;
        int first, last;
        CentresWithin(lo, hi, width, first, last);
        if (first <= last) filler.Fill(row + first, last - first + 1);
    }
    return filler.changed();
}

#if defined(__SSE2__)
// A disc's rows two at a time: each row's bounds are CentresWithin of the
// disc's span at the row, computed for both rows in one set of packed
// operations (a square root is as dear as filling a row). Each lane gives
// exactly what the scalar steps give: the operations are the same IEEE ones,
// and floor and ceil come from truncation as in FloorSmall and CeilSmall.
std::int64_t FillDisc(std::uint8_t* cells, int width, int firstRow, int lastRow, std::uint8_t value,
                      double cx, double cy, double r) {
    RunFiller filler(value);
    const __m128d one = _mm_set1_pd(1.0), half = _mm_set1_pd(0.5);
    const __m128d low = _mm_set1_pd(-1.0), high = _mm_set1_pd(width);
    const __m128d zero = _mm_setzero_pd(), lastColumn = _mm_set1_pd(width - 1);
    const __m128d centreX = _mm_set1_pd(cx), centreY = _mm_set1_pd(cy), r2 = _mm_set1_pd(r * r);
    std::uint8_t* row = cells + static_cast<std::size_t>(firstRow) * width;
    for (int y = firstRow; y <= lastRow; y += 2, row += 2 * static_cast<std::size_t>(width)) {
        const __m128d dy = _mm_sub_pd(_mm_set_pd(y + 1 + 0.5, y + 0.5), centreY);
        const __m128d h2 = _mm_sub_pd(r2, _mm_mul_pd(dy, dy));
        const int missed = _mm_movemask_pd(_mm_cmplt_pd(h2, zero));
        const __m128d h = _mm_sqrt_pd(h2);
        const __m128d lo = _mm_min_pd(_mm_max_pd(_mm_sub_pd(_mm_sub_pd(centreX, h), half), low), high);
        const __m128d hi = _mm_min_pd(_mm_max_pd(_mm_sub_pd(_mm_add_pd(centreX, h), half), low), high);
        const __m128d loTrunc = _mm_cvtepi32_pd(_mm_cvttpd_epi32(lo));
        const __m128d hiTrunc = _mm_cvtepi32_pd(_mm_cvttpd_epi32(hi));
        const __m128d ceil = _mm_add_pd(loTrunc, _mm_and_pd(_mm_cmpgt_pd(lo, loTrunc), one));
        const __m128d floor = _mm_sub_pd(hiTrunc, _mm_and_pd(_mm_cmplt_pd(hi, hiTrunc), one));
        const __m128i first = _mm_cvttpd_epi32(_mm_max_pd(ceil, zero));
        const __m128i last = _mm_cvttpd_epi32(_mm_min_pd(floor, lastColumn));
        for (int lane = 0; lane < 2 && y + lane <= lastRow; ++lane) {
            const int f = _mm_cvtsi128_si32(lane == 0 ? first : _mm_srli_si128(first, 4));
            const int l = _mm_cvtsi128_si32(lane == 0 ? last : _mm_srli_si128(last, 4));
            if (!(missed & (1 << lane)) && f <= l)
                filler.Fill(row + lane * static_cast<std::size_t>(width) + f, l - f + 1);
        }
    }
    return filler.changed();
}
#endif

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

    const std::uint8_t value = workedOff ? 1 : 0;
    std::int64_t changed;
    if (segment.ax == segment.bx && segment.ay == segment.by) {
        // A stamp (no drag) is a disc: one root per row instead of the
        // capsule's two discs and strip.
        const double cx = segment.ax, cy = segment.ay;
#if defined(__SSE2__)
        changed = FillDisc(cells_.data(), width_, firstRow, lastRow, value, cx, cy, r);
#else
        changed =
            FillRows(cells_.data(), width_, firstRow, lastRow, value, [&](int y, double& lo, double& hi) {
                const double dy = y + 0.5 - cy;
                const double h2 = r * r - dy * dy;
                if (h2 < 0.0) return false;
                const double h = std::sqrt(h2);
                lo = cx - h;
                hi = cx + h;
                return true;
            });
#endif
    } else {
        changed =
            FillRows(cells_.data(), width_, firstRow, lastRow, value, [&](int y, double& lo, double& hi) {
                const auto span = detail::CapsuleRowSpan(segment, r, y + 0.5);
                if (!span) return false;
                lo = span->lo;
                hi = span->hi;
                return true;
            });
    }
    workedOff_ += workedOff ? changed : -changed;
    return changed;
}

}  // namespace engine
