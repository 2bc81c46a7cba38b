#pragma once

// Base of the 2D colliders. A collider takes part in physics while it is active
// and enabled: trigger contacts, point and ray queries. Its world shape follows
// its object's transform (position, rotation about z and scale, through the
// whole parent chain), so an object moved by setting its transform every frame
// is seen where it stands. The scene keeps that shape cached and builds it again
// only after the transform, the chain above it or the collider's own settings
// changed: every setter here stamps settingsVersion for that.
//
// Trigger contacts: a pair of colliders is in contact while their shapes overlap
// (touching counts) and at least one of them is a trigger. Two solid colliders
// never produce trigger calls. Bodies play no part in contacts, so no body is
// needed and changing a body's type never ends a contact. Colliders on the same
// object, or attached to the same body, never touch each other.
//
// Calls, on every component of both objects: begin in the fixed step where the
// shapes first overlap, stay in each later step while they still do, end in the
// step where they part. A collider that is switched off or destroyed, or whose
// object is deactivated, ends its contacts at once, inside that call; an object
// that is inactive or being destroyed hears nothing itself, the other one hears
// the end.

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/math/vector2.hpp"
#include "engine/physics/internal/shape_2d.hpp"

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // In the object's local space, before its scale and rotation.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);

    // The body on this object, else on the nearest parent that has one.
    Rigidbody2D* attachedRigidbody() const;

    // Whether the world point lies in this collider's shape; always false while
    // the collider is not active and enabled, as for the scene queries.
    bool OverlapPoint(Vector2 point) const;

    // Built from the transform now, as the cache would build it.
    WorldShape2D worldShape() const;
    // Writes the world shape into `out`, reusing its storage.
    virtual void BuildWorldShape(WorldShape2D& out) const = 0;
    // World z of the object: point queries return lower values first.
    float worldZ() const;
    // Rises with every collider made; breaks ties between equal z in queries.
    std::uint64_t creationOrder() const { return creationOrder_; }
    // The stamp of the last change to this collider's shape or trigger flag.
    std::uint64_t settingsVersion() const { return settingsVersion_; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    // Every setter of something the world shape or the contacts depend on calls it.
    void SettingsChanged();

private:
    std::uint64_t creationOrder_;
    std::uint64_t settingsVersion_ = 0;
    Vector2 offset_;
    bool isTrigger_ = false;
};

}  // namespace engine
