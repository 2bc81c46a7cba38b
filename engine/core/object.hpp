#pragma once

#include <cstdint>

namespace engine {

class Object;

namespace detail {

// Shared between an object and every Ref to it; outlives the object so a Ref can
// still ask whether its target is gone. Main thread only, hence no atomics.
struct Tracker {
    Object* target;
    std::uint32_t count;
};

}  // namespace detail

// Base of everything a Ref can point at (scene objects and components). Its only
// job is to let weak handles notice the end of the object's life.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Untrack(); }

protected:
    // Ends every Ref to this object now, and any made later; called when the
    // object is destroyed, which can be before its memory is released.
    void Untrack();
    // For pooled objects that come back to life: handles can be made again.
    void Retrack() { ended_ = false; }

private:
    template <class T>
    friend class Ref;

    // None once the object has ended: a handle made after that is empty at once.
    detail::Tracker* Track();

    detail::Tracker* tracker_ = nullptr;
    bool ended_ = false;
};

}  // namespace engine
