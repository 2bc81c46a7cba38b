/*
 * Gives the physics tests a scene that advances by a chosen number of equal steps, and a component
 * that records trigger callbacks as lines of text. Tests derive from the scene or create it
 * locally, make objects in it, then call Frames to let time pass.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/hinge_joint_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/polygon_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace enginetest {

// A scene whose frames each carry exactly one fixed step of 1/64 s.
class PhysicsScene {
public:
    // A power of two is exact in binary, so adding up steps brings no rounding error that could
    // make a frame run zero or two of them.
    static constexpr double kStep = 1.0 / 64;

    PhysicsScene() { scene.clock().fixedDeltaTime = kStep; }

    // 64 frames make one second of game time at normal time scale.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.Step(kStep);
    }

    engine::GameObject& Make(std::string name, engine::Vector3 position = {},
                             engine::GameObject* parent = nullptr) {
        auto& o = scene.CreateObject(std::move(name), parent);
        // The position is set after parenting and is a world position, so a child does not add its
        // parent's position to it.
        o.transform().SetPosition(position);
        return o;
    }

    engine::Scene scene;
};

// Writes every trigger call it hears as "<own object> <phase> <other object>".
class TriggerLog : public engine::Component {
public:
    // Only a reference is kept, so the vector must outlive the component.
    explicit TriggerLog(std::vector<std::string>& lines) : lines_(lines) {}

protected:
    void OnTriggerBegin(engine::Collider2D& other) override { Note("begin", other); }
    void OnTriggerStay(engine::Collider2D& other) override { Note("stay", other); }
    void OnTriggerEnd(engine::Collider2D& other) override { Note("end", other); }

private:
    void Note(const char* phase, engine::Collider2D& other) {
        lines_.push_back(gameObject().name() + " " + phase + " " + other.gameObject().name());
    }
    std::vector<std::string>& lines_;
};

}  // namespace enginetest
