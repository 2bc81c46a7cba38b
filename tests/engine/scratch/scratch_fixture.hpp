#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/scene.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scratch/scratch_mask.hpp"

namespace scratch_test {

// A mask beside a sprite renderer showing a `width` x `height` pixel sprite at
// 100 pixels per unit, with its own pointer input off unless a test wants it.
class MaskFixture : public ::testing::Test {
protected:
    engine::Scene scene;

    engine::ScratchMask& MakeMask(int width, int height, bool input = false) {
        auto& o = scene.CreateObject("Mask");
        auto& r = o.AddComponent<engine::SpriteRenderer>();
        r.SetSprite(engine::Sprite::Create("dirt", {0, 0, float(width), float(height)}, 100));
        auto& m = o.AddComponent<engine::ScratchMask>();
        m.SetInputEnabled(input);
        return m;
    }
};

// Counts the grid from scratch, the way the incremental count must agree with.
inline std::int64_t Recount(const engine::CoverageGrid& grid) {
    std::int64_t n = 0;
    for (int y = 0; y < grid.height(); ++y)
        for (int x = 0; x < grid.width(); ++x) n += grid.IsWorkedOff(x, y) ? 1 : 0;
    return n;
}

}  // namespace scratch_test
