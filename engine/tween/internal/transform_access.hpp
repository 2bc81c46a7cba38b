#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"

namespace engine::detail {

// Accessors for the transform of a scene object, held by a weak handle to the
// object (transforms live inside their objects). The tween record checks the
// target before every use, so these never see a destroyed object.
struct PositionAccess {
    Ref<GameObject> object;
    Vector3 Get() const { return object->transform().position(); }
    void Set(const Vector3& v) const { object->transform().SetPosition(v); }
};

struct LocalPositionAccess {
    Ref<GameObject> object;
    Vector3 Get() const { return object->transform().localPosition(); }
    void Set(const Vector3& v) const { object->transform().SetLocalPosition(v); }
};

struct LocalScaleAccess {
    Ref<GameObject> object;
    Vector3 Get() const { return object->transform().localScale(); }
    void Set(const Vector3& v) const { object->transform().SetLocalScale(v); }
};

// One axis of a vector property; the other two stay free for other tweens.
template <class Access>
struct AxisAccess {
    Access access;
    float Vector3::*axis;
    float Get() const { return access.Get().*axis; }
    void Set(float value) const {
        Vector3 v = access.Get();
        v.*axis = value;
        access.Set(v);
    }
};

}  // namespace engine::detail
