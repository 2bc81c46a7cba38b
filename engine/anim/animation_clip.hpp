#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/internal/operation.hpp"

namespace engine {

// A point of a clip at which the object's components are asked, by operation
// name, to do something (GameObject::CallOperation, with the optional value).
struct AnimationEvent {
    float time = 0.0f;  // seconds from the clip's start
    std::string function;
    OperationArg argument;

    AnimationEvent() = default;
    AnimationEvent(float time_, std::string function_, OperationArg argument_ = {})
        : time(time_), function(std::move(function_)), argument(std::move(argument_)) {}
};

// What an animation clip is to a headless engine: a name, a length and the
// events along it. A looping clip starts over at its end.
struct AnimationClip {
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;

    AnimationClip() = default;
    AnimationClip(std::string name_, float length_, bool loop_ = false,
                  std::vector<AnimationEvent> events_ = {})
        : name(std::move(name_)), length(length_), loop(loop_), events(std::move(events_)) {}
};

namespace detail {

// Objects carry a handful of clips, so a list searched by name serves.
inline const AnimationClip* FindClip(const std::vector<AnimationClip>& clips, std::string_view name) {
    for (const AnimationClip& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

// A clip whose name is already there replaces that one in its place.
inline void PutClip(std::vector<AnimationClip>& clips, AnimationClip clip) {
    for (AnimationClip& c : clips)
        if (c.name == clip.name) {
            c = std::move(clip);
            return;
        }
    clips.push_back(std::move(clip));
}

}  // namespace detail

}  // namespace engine
