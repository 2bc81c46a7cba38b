#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"

// The live manager `cache` holds, or else the first T on an active object of
// the current scene, cached (searched again on every call while none is found).
// Managers with a lookup of their own keep one Ref as their cache.
template <class T>
T* FindManager(engine::Ref<T>& cache) {
    if (T* cached = cache.get()) return cached;
    engine::Scene* scene = engine::Scene::Current();
    cache = scene ? scene->FindFirst<T>() : nullptr;
    return cache.get();
}

// Static access to the one manager component of class T in the current scene.
// The manager is never created here: scenes author their managers, and a scene
// without one simply answers none.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() { return FindManager(mInstance); }

private:
    static inline engine::Ref<T> mInstance;
};
