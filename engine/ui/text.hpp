#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/math/color.hpp"

namespace engine {

// A UI label. It never catches the pointer: only images are hit-tested.
class Text : public Component {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    Color color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }

private:
    std::string text_;
    Color color_ = Color::black();
    int fontSize_ = 14;
};

}  // namespace engine
