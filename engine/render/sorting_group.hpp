#pragma once

#include "engine/core/component.hpp"

namespace engine {

// Draws its object's renderers and their children's as one unit at its own
// sorting order. Added and removed at run time to lift a group above the rest
// for a while; only its order is kept, as nothing is drawn.
class SortingGroup : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    int sortingOrder_ = 0;
};

}  // namespace engine
