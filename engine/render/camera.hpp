#pragma once

// A camera looks along its transform's forward axis (+z for an unrotated
// camera, so a 2D scene sits in front of a camera at z = -10) with its up axis
// as the screen's up. Screen points are pixels from the bottom-left corner of
// the full screen, with z the distance in front of the camera along forward.
//
// Orthographic: the view is 2 * orthographicSize world units high and
// 2 * orthographicSize * aspect wide, whatever the depth:
//   view.x = (sx / width - 0.5) * 2 * size * aspect
//   view.y = (sy / height - 0.5) * 2 * size
//   world  = position + rotation * (view.x, view.y, depth)
// Perspective: the same with the half-height size replaced by
// depth * tan(fieldOfView / 2), fieldOfView being vertical, in degrees. A world
// point at zero depth projects to the screen centre (its rays all meet there);
// a point behind the camera (negative depth) projects through it, mirrored, and
// keeps its negative z so callers can tell.
//
// Cameras stack: a base camera holds an ordered list of overlay cameras that
// draw over it (only recorded here, as nothing is drawn).

#include <cstddef>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

enum class CameraRenderType { Base, Overlay };

class Camera : public Component {
public:
    // The first enabled camera on an active object tagged "MainCamera", in the
    // current scene; none without one.
    static Camera* main();

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool on) { orthographic_ = on; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    // Width over height of the camera's scene screen.
    float aspect() const;
    float pixelWidth() const;
    float pixelHeight() const;

    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;

    CameraRenderType renderType() const { return renderType_; }
    void SetRenderType(CameraRenderType type) { renderType_ = type; }
    // Overlay cameras on this base camera, in draw order; destroyed ones drop out.
    std::vector<Camera*> cameraStack() const;
    std::size_t cameraStackCount() const { return cameraStack().size(); }
    // Inserts at `index` (0 .. count); outside that range it logs an error and
    // changes nothing. The same camera may be inserted more than once.
    bool InsertIntoStack(std::size_t index, Camera& overlay);
    void AddToStack(Camera& overlay);
    // Removes every entry of the camera; false when it was not stacked.
    bool RemoveFromStack(Camera& overlay);

private:
    void Prune() const;

    bool orthographic_ = true;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    CameraRenderType renderType_ = CameraRenderType::Base;
    mutable std::vector<Ref<Camera>> stack_;
};

}  // namespace engine
