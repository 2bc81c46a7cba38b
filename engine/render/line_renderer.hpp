#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

// A polyline through its positions, in world space unless told otherwise.
class LineRenderer : public Component {
public:
    std::size_t positionCount() const { return positions_.size(); }
    // Growing keeps the existing positions and adds points at the origin.
    void SetPositionCount(std::size_t count) { positions_.resize(count); }
    const std::vector<Vector3>& positions() const { return positions_; }
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    // Out-of-range indices read the origin and are not written, with an error.
    Vector3 GetPosition(std::size_t index) const;
    void SetPosition(std::size_t index, const Vector3& position);

    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool on) { useWorldSpace_ = on; }

private:
    std::vector<Vector3> positions_;
    bool useWorldSpace_ = true;
};

}  // namespace engine
