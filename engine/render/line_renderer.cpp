/*
 * Reads and writes single points of the line behind a bounds check, so a bad index ends in a
 * logged error rather than undefined behaviour. Neither function changes the number of points.
 */
#include "engine/render/line_renderer.hpp"

#include <string>

#include "engine/core/log.hpp"

namespace engine {

Vector3 LineRenderer::GetPosition(std::size_t index) const {
    if (index >= positions_.size()) {
        Log::Error("LineRenderer::GetPosition: index " + std::to_string(index) + " is out of range");
        return Vector3::zero();
    }
    return positions_[index];
}

void LineRenderer::SetPosition(std::size_t index, const Vector3& position) {
    if (index >= positions_.size()) {
        Log::Error("LineRenderer::SetPosition: index " + std::to_string(index) + " is out of range");
        return;
    }
    positions_[index] = position;
}

}  // namespace engine
