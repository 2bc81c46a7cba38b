#pragma once

#include <functional>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scratch/scratch_mask.hpp"
#include "game/tools/scratch_controller.hpp"
#include "tests/game/tools/tool_world.hpp"

namespace tools_test {

// A 200 x 100 pixel card at 100 pixels per unit at the origin, so sprite pixel
// (x, y) lies under screen point (400 + x, 450 + y), with its controller beside
// the mask as templates author it.
class ScratchCardWorld : public ToolWorld {
protected:
    using Setup = std::function<void(ScratchController&)>;

    // `setup` sets the authored fields before the card is switched on.
    ScratchController& MakeCard(engine::ScratchMode mode, const Setup& setup = {}) {
        auto& o = scene.CreateObject("Dirt");
        o.SetActive(false);
        renderer = &o.AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(engine::Sprite::Create("dirt", {0, 0, 200, 100}, 100));
        mask = &o.AddComponent<engine::ScratchMask>();
        mask->SetMode(mode);
        mask->SetBrushRadius(30);
        auto& c = o.AddComponent<ScratchController>();
        c._scratchCardManager = mask;
        if (setup) setup(c);
        o.SetActive(true);
        return c;
    }

    // A second card away from the first, its own input off.
    engine::ScratchMask& MakeCompanionCard(engine::ScratchMode mode) {
        auto& o = scene.CreateObject("Companion");
        o.transform().SetPosition({0, 3, 0});
        o.AddComponent<engine::SpriteRenderer>().SetSprite(engine::Sprite::Create("c", {0, 0, 10, 10}, 100));
        auto& m = o.AddComponent<engine::ScratchMask>();
        m.SetMode(mode);
        m.SetInputEnabled(false);
        return m;
    }

    static engine::Vector2 ScreenOfPixel(float x, float y) { return {400.0f + x, 450.0f + y}; }
    static engine::Vector3 WorldOfPixel(float x, float y) {
        return {x / 100.0f - 1.0f, y / 100.0f - 0.5f, 0.0f};
    }

    // A zigzag over the whole card in sprite pixels, one point a frame, wide
    // enough for the brush to reach the corners.
    static std::vector<engine::Vector2> Zigzag() {
        std::vector<engine::Vector2> path;
        bool right = true;
        for (float y : {15.0f, 45.0f, 75.0f}) {
            for (float x = -30; x <= 230; x += 20) path.push_back({right ? x : 200 - x, y});
            right = !right;
        }
        return path;
    }

    // After the first update, armed at the default 0.75 s.
    void Arm() { Frames(1 + kArmingFrames); }

    engine::SpriteRenderer* renderer = nullptr;
    engine::ScratchMask* mask = nullptr;
};

}  // namespace tools_test
