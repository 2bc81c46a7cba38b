#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/tween/tweens.hpp"

namespace tween_test {

constexpr double kFrame = 1.0 / 64;

// Stand-ins with the accessors the typed tween kinds ask for.
class FakeSprite : public engine::Component {
public:
    engine::Color color() const { return color_; }
    void SetColor(const engine::Color& c) { color_ = c; }

private:
    engine::Color color_ = engine::Color::white();
};

class FakeCanvasGroup : public engine::Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }

private:
    float alpha_ = 1.0f;
};

class FakeCamera : public engine::Component {
public:
    float orthographicSize() const { return size_; }
    void SetOrthographicSize(float s) { size_ = s; }

private:
    float size_ = 5.0f;
};

class FakeRect : public engine::Component {
public:
    engine::Vector2 anchoredPosition() const { return position_; }
    void SetAnchoredPosition(const engine::Vector2& p) { position_ = p; }

private:
    engine::Vector2 position_;
};

// A fresh scene per test, stepped in exactly representable frames.
class TweenTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Tweens::SetDefaultEase(engine::kDefaultEase); }

    // Frames of `step` seconds until `seconds` have passed (a multiple of step).
    void Run(double seconds, double step = kFrame) {
        const long frames = std::lround(seconds / step);
        for (long i = 0; i < frames; ++i) scene.Step(step);
    }

    engine::GameObject& Make(const std::string& name = "thing") { return scene.CreateObject(name); }

    engine::Scene scene;
    std::vector<std::string> log;
};

}  // namespace tween_test
