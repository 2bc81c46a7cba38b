/*
 * Builds a rope of prefab segments along a line of nodes and, with physics on, links them by hinge
 * joints. Enabling rebuilds everything: old children are destroyed, the node path is cut into
 * spans with a segment count each, and the segments are placed and joined in path order.
 * UpdateEndsJoints() then takes the first and last child as the rope's ends, so it relies on the
 * children being exactly the new segments, in order.
 */
#include "game/tools/z_rope.hpp"

#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/math/mathf.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/physics/hinge_joint_2d.hpp"
#include "engine/random/random.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

using engine::GameObject;
using engine::HingeJoint2D;
using engine::Rigidbody2D;
using engine::Vector2;
using engine::Vector3;

struct Span {
    Vector3 from;
    float angle = 0.0f;  // radians
    float bend = 0.0f;   // degrees from the span before, within -180..180
    // Zero for a span too short to hold a segment; kMaxSegments + 1 stands for any larger number.
    long count = 0;
};

// Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double q) {
    const double low = std::floor(q);
    const double fraction = q - low;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(low, 2.0) != 0.0)) return low + 1.0;
    return low;
}

// The whole number of segments of a span, or 0 for none; `limit` + 1 for any
// count above the limit, so that a huge quotient is never cast.
long SegmentCount(float length, float segmentLength, LineOverflowMode mode, long limit) {
    // A length of 1.25 over segments of 0.5 gives 2.5: Round makes 2, Shrink 2, Extend 3. A
    // segment length of 0 gives infinity or NaN, which the next check turns into no segments.
    const double q = static_cast<double>(length) / static_cast<double>(segmentLength);
    if (!std::isfinite(q)) return 0;
    double n = 0.0;
    switch (mode) {
        case LineOverflowMode::Round:
            n = RoundHalfEven(q);
            break;
        case LineOverflowMode::Shrink:
            n = std::floor(q);
            break;
        case LineOverflowMode::Extend:
            n = std::ceil(q);
            break;
    }
    if (n < 1.0) return 0;
    return n > static_cast<double>(limit) ? limit + 1 : static_cast<long>(n);
}

std::vector<Span> Spans(const std::vector<Vector3>& nodes, float segmentLength, LineOverflowMode mode) {
    std::vector<Span> spans;
    float previousAngle = 0.0f;
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        const float dx = nodes[i + 1].x - nodes[i].x;
        const float dy = nodes[i + 1].y - nodes[i].y;
        Span span;
        span.from = nodes[i];
        span.angle = std::atan2(dy, dx);
        // The difference of two atan2 angles can pass half a turn, so it is brought back: from 170
        // to -170 degrees gives -340, which becomes 20. The first span is measured against angle
        // 0, but its first segment has no predecessor to use that bend.
        span.bend = (span.angle - previousAngle) * engine::Mathf::Rad2Deg;
        if (span.bend < -180.0f) span.bend += 360.0f;
        if (span.bend > 180.0f) span.bend -= 360.0f;
        previousAngle = span.angle;
        span.count = SegmentCount(std::sqrt(dx * dx + dy * dy), segmentLength, mode, zRope::kMaxSegments);
        spans.push_back(span);
    }
    return spans;
}

// Picks the template of the next segment, passing over empty entries. The
// first entry is known to be present.
class TemplatePicker {
public:
    // Keeps a reference to the caller's list, which must outlive the picker. `present_` serves the
    // random mode, so that empty entries take no share of the draw.
    TemplatePicker(const std::vector<std::shared_ptr<const engine::Prefab>>& templates,
                   SegmentSelectionMode mode)
        : templates_(templates), mode_(mode) {
        for (std::size_t i = 0; i < templates.size(); ++i)
            if (templates[i]) present_.push_back(i);
    }

    const engine::Prefab& Next() {
        if (mode_ == SegmentSelectionMode::Random) {
            const int pick = engine::Random::Range(0, static_cast<int>(present_.size()));
            return *templates_[present_[static_cast<std::size_t>(pick)]];
        }
        // `previous_` starts at 0, so three filled templates are used in the order 1, 2, 0, 1. A
        // single template wraps back to itself. The loop ends because at least the first entry is
        // filled.
        std::size_t index = previous_;
        do {
            index = (index + 1) % templates_.size();
        } while (!templates_[index]);
        previous_ = index;
        return *templates_[index];
    }

private:
    const std::vector<std::shared_ptr<const engine::Prefab>>& templates_;
    SegmentSelectionMode mode_;
    std::vector<std::size_t> present_;
    std::size_t previous_ = 0;
};

// Does nothing for a segment without a body, as can happen when physics is off.
void MakeStatic(const engine::Ref<GameObject>& segment) {
    if (GameObject* object = segment.get())
        if (Rigidbody2D* body = object->GetComponent<Rigidbody2D>())
            body->SetBodyType(engine::RigidbodyType2D::Static);
}

}  // namespace

void zRope::OnEnabled() {
    // A line renderer, when set, replaces the authored nodes at each enable; without one the nodes
    // are used as they are.
    if (const engine::LineRenderer* line = myLine.get()) nodes = line->positions();
    UpdateRope(*this);
}

// The segments are only hidden here; the next enable destroys them and builds new ones.
void zRope::OnDisabled() {
    GameObject& object = gameObject();
    for (std::size_t i = 0; i < object.childCount(); ++i) object.child(i).SetActive(false);
}

void zRope::OnUpdate() {
    GameObject* first = firstSegment.get();
    const GameObject* target = posStart.get();
    if (!first || !target) return;
    Rigidbody2D* body = first->GetComponent<Rigidbody2D>();
    if (!body) return;
    const Vector2 towards = Vector2(target->transform().position()) - Vector2(first->transform().position());
    if (towards.magnitude() > kPushDistance) body->AddForce(towards.normalized() * kPushForce);
}

void zRope::UpdateRope(zRope& rope) {
    // Comes before all the checks, so every early return below leaves the object with no segments.
    DestroyChildren(rope);
    const std::string name = "Rope \"" + rope.gameObject().name() + "\"";
    if (rope.SegmentsPrefabs.empty()) {
        engine::Log::Warning("Rope Segments Prefabs is Empty");
        return;
    }
    const engine::Prefab* first = rope.SegmentsPrefabs.front().get();
    const engine::SpriteRenderer* firstSprite =
        first ? first->Prototype().GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!firstSprite)
        engine::Log::Warning(name +
                             ": its first segment template shows no sprite, so its segments have no length");
    // The first template's sprite sets the length for all segments, whichever template each one
    // uses. A height of 0.5 with an overlap factor of -0.2 gives a spacing of 0.4.
    const float segmentLength =
        firstSprite ? firstSprite->bounds().size().y * (1.0f + rope.overlapFactor) : 0.0f;
    const float templateScaleY = first ? first->Prototype().transform().localScale().y : 1.0f;
    // Joint anchors are in the segment's local space, so the template's scale is divided out: a
    // spacing of 0.4 at scale 0.5 is 0.8 local units.
    const float segmentHeight = segmentLength / templateScaleY;
    const std::vector<Span> spans = Spans(rope.nodes, segmentLength, rope.OverflowMode);
    // Only joints use the local height, so a rope without physics skips this check.
    if (rope.EnablePhysics && !std::isfinite(segmentHeight)) {
        engine::Log::Warning(name +
                             ": its first segment template has a local scale y of 0, which leaves its "
                             "joints no anchors; nothing is built");
        return;
    }
    long total = 0;
    for (const Span& span : spans) total += span.count;
    if (total == 0) return;
    // One oversized span is enough to get here, since its count is already kMaxSegments + 1.
    // Checking before the build loop means no partial rope is left behind.
    if (total > kMaxSegments) {
        engine::Log::Warning(name + " would need more than " + std::to_string(kMaxSegments) +
                             " segments; nothing is built");
        return;
    }

    // The first template is present at this point: without it the segment length is 0, every count
    // is 0, and the method has returned.
    TemplatePicker picker(rope.SegmentsPrefabs, rope.SegmentsMode);
    // Carried across spans, so the joints form one chain through all the nodes.
    Rigidbody2D* previous = nullptr;
    int number = 0;
    for (const Span& span : spans) {
        const float cosine = std::cos(span.angle);
        const float sine = std::sin(span.angle);
        // A segment's length runs along its local y, while the span angle is measured from x. A
        // span pointing right has angle 0 and needs -90 degrees to lay the segment along it.
        const engine::Quaternion turn =
            engine::Quaternion::Euler(0.0f, 0.0f, span.angle * engine::Mathf::Rad2Deg - 90.0f);
        for (long k = 0; k < span.count; ++k) {
            GameObject& segment = picker.Next().Instantiate(&rope.gameObject());
            segment.SetName("Segment_" + std::to_string(number++));
            // The half step puts the segment's centre in the middle of its slot: with a spacing of
            // 0.4 the centres lie at 0.2, 0.6 and 1.0. Each span starts again at its own node, so
            // rounding in one span does not shift the next.
            const float along = segmentLength * (static_cast<float>(k) + 0.5f);
            segment.transform().SetLocalPosition(
                {span.from.x + along * cosine, span.from.y + along * sine, 0.0f});
            segment.transform().SetLocalRotation(turn);
            if (!rope.EnablePhysics) continue;
            Rigidbody2D* body = segment.GetComponent<Rigidbody2D>();
            if (!body) body = &segment.AddComponent<Rigidbody2D>();
            // Only the first segment of a span meets its predecessor at an angle; the others
            // continue straight and get a bend of 0.
            if (previous) AddJoint(rope, k == 0 ? span.bend : 0.0f, segmentHeight, *previous, segment);
            previous = body;
        }
    }
    UpdateEndsJoints(rope);
}

void zRope::UpdateEndsJoints(zRope& rope) {
    GameObject& object = rope.gameObject();
    if (object.childCount() == 0) return;
    GameObject& first = object.child(0);
    GameObject& last = object.child(object.childCount() - 1);
    firstSegment = &first;
    lastSegment = &last;

    // Hangs a segment at a point given in the rope's local space. The connected anchor is a world
    // point while the joint has no connected body; when a body lies there, the anchor is converted
    // to that body's space so the joint follows it.
    const auto hang = [&rope](HingeJoint2D& joint, GameObject& segment, Vector2 anchor) {
        const Vector3 world = rope.transform().TransformPoint({anchor.x, anchor.y, 0.0f});
        joint.SetConnectedAnchor(Vector2(world));
        joint.SetAnchor(Vector2(segment.transform().InverseTransformPoint(world)));
        if (Rigidbody2D* body = GetConnectedObject(world, segment)) {
            joint.SetConnectedBody(body);
            joint.SetConnectedAnchor(Vector2(body->transform().InverseTransformPoint(world)));
        } else {
            joint.SetConnectedBody(nullptr);
        }
    };

    if (rope.EnablePhysics && rope.HangFirstSegment) {
        HingeJoint2D* joint = first.GetComponent<HingeJoint2D>();
        if (!joint) joint = &first.AddComponent<HingeJoint2D>();
        hang(*joint, first, rope.FirstSegmentConnectionAnchor);
    } else if (HingeJoint2D* joint = first.GetComponent<HingeJoint2D>()) {
        engine::DestroyImmediate(*joint);
    }

    // Read after the first end is settled, because in a rope of one segment both ends are the same
    // object and its joints may just have changed.
    std::vector<HingeJoint2D*> joints = last.GetComponents<HingeJoint2D>();
    if (rope.EnablePhysics && rope.HangLastSegment) {
        // Joint 0 is the link to the segment before, or the first end's joint in a one-segment
        // rope, so the hanging joint is the second. The removal below starts at 1 for the same
        // reason.
        HingeJoint2D* joint = joints.size() >= 2 ? joints[1] : &last.AddComponent<HingeJoint2D>();
        hang(*joint, last, rope.LastSegmentConnectionAnchor);
    } else {
        for (std::size_t i = 1; i < joints.size(); ++i) engine::DestroyImmediate(*joints[i]);
    }

    MakeStatic(firstSegment);
    MakeStatic(lastSegment);
}

void zRope::AddJoint(zRope& rope, float dtheta, float segmentHeight, Rigidbody2D& previousSegment,
                     GameObject& segment) {
    auto& joint = segment.AddComponent<HingeJoint2D>();
    joint.SetConnectedBody(&previousSegment);
    // The lower end of this segment is pinned to the upper end of the previous one: a local height
    // of 0.8 puts the anchors at -0.4 and 0.4.
    joint.SetAnchor({0.0f, -segmentHeight / 2.0f});
    joint.SetConnectedAnchor({0.0f, segmentHeight / 2.0f});
    if (rope.useBendLimit) {
        joint.SetUseLimits(true);
        const auto limit = static_cast<float>(rope.bendLimit);
        // The range is centred on the bend at the node: a bend of 20 with a limit of 45 allows -25
        // to 65 degrees.
        joint.SetLimits({dtheta - limit, dtheta + limit});
    }
    if (rope.BreakableJoints) joint.SetBreakForce(rope.BreakForce);
}

// Removes every child, whether or not it was built here. Destruction has to be immediate: the loop
// waits for the child count to fall, and the ends are later looked up by child index.
void zRope::DestroyChildren(zRope& rope) {
    GameObject& object = rope.gameObject();
    while (object.childCount() > 0) engine::DestroyImmediate(object.child(object.childCount() - 1));
}

// Returns the first body, in the scene's search order, whose sprite bounds contain the point, or
// null. The segment itself is passed over so that it is not joined to itself, and bodies without a
// sprite are never found.
engine::Rigidbody2D* zRope::GetConnectedObject(const Vector3& position, const GameObject& originalObj) {
    engine::Scene* scene = originalObj.scene();
    if (!scene) return nullptr;
    // Tested at z 0, so sprite bounds that do not include that depth are not matched.
    const Vector3 point{position.x, position.y, 0.0f};
    for (Rigidbody2D* body : scene->FindAll<Rigidbody2D>()) {
        if (&body->gameObject() == &originalObj) continue;
        const engine::SpriteRenderer* sprite = body->GetComponent<engine::SpriteRenderer>();
        if (sprite && sprite->bounds().Contains(point)) return body;
    }
    return nullptr;
}
