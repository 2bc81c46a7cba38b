#pragma once

// Sprites are shared, immutable image handles: a name, the pixel rectangle of
// the image in its texture and how many pixels make one world unit. The pivot
// is always the centre, so the local bounds are centred on the origin. A
// default handle is "no sprite"; two handles are equal when they were made by
// the same Create call (copies share it).
//
//   engine::Sprite icon = engine::Sprite::Create("wheel", {0, 0, 256, 128}, 100);
//   icon.bounds().extents;  // (1.28, 0.64, 0)

#include <memory>
#include <string>

#include "engine/math/bounds.hpp"
#include "engine/math/rect.hpp"

namespace engine {

class Sprite {
public:
    Sprite() = default;
    // A non-positive pixels-per-unit is taken as 100, the usual import setting.
    static Sprite Create(std::string name, const Rect& pixelRect, float pixelsPerUnit = 100.0f);

    explicit operator bool() const { return data_ != nullptr; }
    friend bool operator==(const Sprite& a, const Sprite& b) { return a.data_ == b.data_; }

    // Empty handles answer an empty name, rectangle and bounds.
    const std::string& name() const;
    Rect rect() const;
    float pixelsPerUnit() const;
    Bounds bounds() const;

private:
    struct Data {
        std::string name;
        Rect rect;
        float pixelsPerUnit;
    };
    std::shared_ptr<const Data> data_;
};

}  // namespace engine
