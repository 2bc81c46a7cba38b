#pragma once

#include <string>
#include <vector>

#include "engine/core/operation.hpp"

namespace engine {

// A point of a clip at which the object's components are asked, by operation
// name, to do something (GameObject::CallOperation, with the optional value).
struct AnimationEvent {
    float time = 0.0f;  // seconds from the clip's start
    std::string function;
    OperationArg argument;
};

// What an animation clip is to a headless engine: a name, a length and the
// events along it. A looping clip starts over at its end.
struct AnimationClip {
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
};

}  // namespace engine
