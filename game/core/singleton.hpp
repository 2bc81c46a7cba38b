#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"

// Static access to the one manager component of class T in the current scene.
// The manager is never created here: scenes author their managers, and a scene
// without one simply answers none.
template <class T>
class Singleton : public engine::Component {
public:
    // The cached live manager, or the first T on an active object of the current
    // scene (searched again on every call while none is found).
    static T* Instance() {
        if (T* cached = mInstance.get()) return cached;
        engine::Scene* scene = engine::Scene::Current();
        mInstance = scene ? scene->FindFirst<T>() : nullptr;
        return mInstance.get();
    }

private:
    static inline engine::Ref<T> mInstance;
};
