#include "engine/core/prefab.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"

namespace engine {

Prefab::Prefab(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

Prefab::~Prefab() = default;

const GameObject& Prefab::Prototype() const {
    if (!prototype_) {
        prototype_.reset(new GameObject(nullptr, name_, nullptr));
        if (build_) build_(*prototype_);
    }
    return *prototype_;
}

GameObject& Prefab::Instantiate(GameObject* parent) const {
    return Build(parent ? parent->scene() : Scene::Current(), parent, nullptr);
}

GameObject& Prefab::Instantiate(GameObject* parent, const Vector3& worldPosition) const {
    return Build(parent ? parent->scene() : Scene::Current(), parent, &worldPosition);
}

GameObject& Prefab::Instantiate(Scene& scene) const {
    return Build(&scene, nullptr, nullptr);
}

GameObject& Prefab::Build(Scene* scene, GameObject* parent, const Vector3* worldPosition) const {
    if (!scene && !parent) {
        Log::Error("Instantiate \"" + name_ + "\": there is no current scene");
        throw std::logic_error("Prefab::Instantiate without a scene");
    }
    if (!scene) {
        // Under a prototype part: the template is nested in another template's
        // prototype and stays outside every scene with it.
        GameObject& root = parent->CreateChild(name_);
        if (build_) build_(root);
        if (worldPosition) root.transform().SetPosition(*worldPosition);
        return root;
    }
    GameObject& root = scene->NewObject(name_, parent, true);
    Ref<GameObject> alive(root);
    if (build_) build_(root);
    if (!alive) {
        Log::Error("Instantiate \"" + name_ + "\": the builder destroyed its own root");
        throw std::logic_error("Prefab builder destroyed its root");
    }
    if (worldPosition) root.transform().SetPosition(*worldPosition);
    root.building_ = false;
    scene->RefreshActivity(root);
    return root;
}

}  // namespace engine
