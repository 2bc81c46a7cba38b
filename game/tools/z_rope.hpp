#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/line_renderer.hpp"

enum class SegmentSelectionMode { RoundRobin = 0, Random = 1 };
enum class LineOverflowMode { Round = 0, Shrink = 1, Extend = 2 };

// A hanging 2D rope laid along its line's nodes. Every enable rebuilds it from
// scratch: the old segments go at once, then each span between two nodes gets
// a whole number of segments (instances of the templates, children named
// "Segment_0", "Segment_1", ... over the whole rope), end to end along the
// span, each turned so its local up runs along the line. With physics, each
// segment has a 2D body linked to the one before by a hinge joint (bend limit
// and break force optional); the end segments can be hung on anchor points,
// on the body whose sprite lies there or else on the world point, and are
// made static. Disabling switches the segments off.
//
// Numbers: segment length L = the first template's rendered height x
// (1 + overlapFactor); a span of length d takes d / L segments, rounded by
// OverflowMode (Round: halves to the even neighbour). A span that would take
// no finite whole count builds nothing; a rope of more than kMaxSegments
// segments is refused whole, with a warning. Joint anchors sit half a segment
// from the centre, in the template's unscaled units (L / its local scale y).
//
// Nodes are in the rope's local space. Every frame the first segment is pushed
// towards `posStart` with a force of 10 while more than 1 unit away; the end
// set-up leaves that segment static, so the push moves nothing.
class zRope : public engine::Component {
public:
    static constexpr long kMaxSegments = 10000;
    static constexpr float kPushForce = 10.0f;
    static constexpr float kPushDistance = 1.0f;

    engine::Ref<engine::GameObject> posStart;
    engine::Ref<engine::GameObject> posEnd;
    engine::Ref<engine::LineRenderer> myLine;
    // Roots carry the sprite renderer; empty entries are passed over.
    std::vector<std::shared_ptr<const engine::Prefab>> SegmentsPrefabs;
    SegmentSelectionMode SegmentsMode = SegmentSelectionMode::RoundRobin;
    LineOverflowMode OverflowMode = LineOverflowMode::Round;
    bool useBendLimit = true;
    int bendLimit = 45;
    bool HangFirstSegment = false;
    engine::Vector2 FirstSegmentConnectionAnchor;
    engine::Vector2 LastSegmentConnectionAnchor;
    bool HangLastSegment = false;
    bool BreakableJoints = false;
    float BreakForce = 100.0f;
    float overlapFactor = 0.0f;
    std::vector<engine::Vector3> nodes{{-3, 0, 0}, {3, 0, 0}};
    bool EnablePhysics = true;
    engine::Ref<engine::GameObject> firstSegment;
    engine::Ref<engine::GameObject> lastSegment;

    // Rebuilds `rope`; the end set-up's segments are stored on this component.
    void UpdateRope(zRope& rope);
    // Hangs or frees the ends of `rope`'s built segments and stores them here.
    void UpdateEndsJoints(zRope& rope);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

private:
    static void AddJoint(zRope& rope, float dtheta, float segmentHeight, engine::Rigidbody2D& previousSegment,
                         engine::GameObject& segment);
    static void DestroyChildren(zRope& rope);
    // The first body in the scene, not on `originalObj`, whose object's sprite
    // holds the point at z 0.
    static engine::Rigidbody2D* GetConnectedObject(const engine::Vector3& position,
                                                   const engine::GameObject& originalObj);
};
