#pragma once

// The pixels of a scratch-off mask, each still covered by the surface or
// worked off. The worked-off count changes with the pixels as they are
// painted, so reading it never walks the grid and a brush stroke costs what
// the brush covers, whatever the grid's size.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/vector2.hpp"

namespace engine {

class CoverageGrid {
public:
    CoverageGrid() = default;
    // Every pixel starts covered.
    CoverageGrid(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::int64_t pixelCount() const { return static_cast<std::int64_t>(width_) * height_; }
    std::int64_t workedOffCount() const { return workedOff_; }
    // Outside the grid: false.
    bool IsWorkedOff(int x, int y) const;

    void SetAll(bool workedOff);
    // Sets every pixel whose centre (x + 0.5, y + 0.5) lies within `radius` of
    // the segment from `from` to `to`, in pixel coordinates from the grid's
    // lower-left corner; the parts outside the grid are dropped. Returns how
    // many pixels changed.
    std::int64_t Paint(Vector2 from, Vector2 to, float radius, bool workedOff);

private:
    // Spare bytes after the last row, so a run's last cells may be read and
    // written back as two whole 16-byte blocks.
    static constexpr std::size_t kPadding = 32;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> cells_;  // row by row from the bottom; 1 = worked off
    std::int64_t workedOff_ = 0;
};

}  // namespace engine
