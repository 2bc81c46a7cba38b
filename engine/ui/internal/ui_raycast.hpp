#pragma once

// Hit-testing of UI images at a screen point. An image is a candidate when it
// is active and enabled with raycastTarget on, its nearest canvas (self or
// parents) is active and enabled, no enabled canvas group on it or above it
// has blocksRaycasts off, it has a RectTransform, and the point lies in that
// rectangle (edges included). Hits come topmost first: higher canvas sorting
// order first, then later in hierarchy order (depth first, children after
// their parent, later siblings after earlier ones), as that is draw order.

#include <vector>

#include "engine/math/vector2.hpp"

namespace engine {

class GameObject;
class Image;
class Scene;

std::vector<Image*> RaycastUi(Scene& scene, Vector2 screen);
// Whether RaycastUi would hit anything; the per-frame pointer-over-UI test,
// so it stops at the first candidate and allocates nothing.
bool AnyUiHit(Scene& scene, Vector2 screen);

// The object of the first collider the scene's raycasters see at the screen
// point (see collider_raycaster.hpp); none without a hit. The scene must be the
// current one, as 2D physics answers for that.
GameObject* RaycastColliders(Scene& scene, Vector2 screen);

}  // namespace engine
