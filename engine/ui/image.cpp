/*
 * Clamps the fill amount and enlists the image once, trying again on each enable until that
 * succeeds.
 */
#include "engine/ui/image.hpp"

#include "engine/math/mathf.hpp"
#include "engine/ui/internal/ui_registry.hpp"

namespace engine {

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

void Image::OnEnabled() {
    if (!enlisted_) enlisted_ = UiRegistry::Enlist(*this);
}

}  // namespace engine
