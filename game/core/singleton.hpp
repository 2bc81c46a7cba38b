#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"

// The lookup behind every scene manager's static Instance: the cached live
// manager, or else the first T on an active object of the current scene, which
// is then cached (searched again on every call while none is found). The
// manager is never created here: scenes author their managers, and a scene
// without one simply answers none.
template <class T>
T* FindSceneManager(engine::Ref<T>& cached) {
    if (T* live = cached.get()) return live;
    engine::Scene* scene = engine::Scene::Current();
    cached = scene ? scene->FindFirst<T>() : nullptr;
    return cached.get();
}

// Static access to the one manager component of class T in the current scene.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() { return FindSceneManager(mInstance); }

private:
    static inline engine::Ref<T> mInstance;
};
