#pragma once

// Templates. A template is a builder function that fills a fresh object tree:
//
//   engine::Prefab coin("Coin", [](engine::GameObject& root) {
//       root.AddComponent<Spin>().speed = 90;    // fields set before any step runs
//       root.CreateChild("Shine").SetActive(false);
//   });
//   engine::GameObject& c = coin.Instantiate(&parent, {1, 2, 0});
//
// While the builder runs the new tree is held inactive, so components see their
// authored fields in their creation and enable steps; for an active root those
// steps run before Instantiate returns. The template also keeps one prototype,
// built once on first inspection outside every scene, that tools and tests can
// read (components' classes and fields) and that never runs a step.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

class Scene;

class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;

    Prefab(std::string name, Builder build);
    ~Prefab();
    Prefab(const Prefab&) = delete;
    Prefab& operator=(const Prefab&) = delete;

    const std::string& name() const { return name_; }

    // The inactive prototype, built on first call.
    const GameObject& Prototype() const;

    // Builds a new tree under `parent` (none: a root of the current scene, which
    // must exist), keeping the builder's local pose.
    GameObject& Instantiate(GameObject* parent = nullptr) const;
    // As above, then placed at a world position.
    GameObject& Instantiate(GameObject* parent, const Vector3& worldPosition) const;
    // As above, in the given scene as a root.
    GameObject& Instantiate(Scene& scene) const;

private:
    GameObject& Build(Scene* scene, GameObject* parent, const Vector3* worldPosition) const;

    std::string name_;
    Builder build_;
    mutable std::unique_ptr<GameObject> prototype_;
};

}  // namespace engine
