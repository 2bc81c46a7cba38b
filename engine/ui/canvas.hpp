#pragma once

#include "engine/core/component.hpp"

namespace engine {

// The root of a piece of screen-space UI. One canvas unit is one screen pixel.
// Elements belong to their nearest canvas (self or parents); canvases with a
// higher sorting order draw, and catch the pointer, above lower ones.
class Canvas : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    int sortingOrder_ = 0;
};

}  // namespace engine
