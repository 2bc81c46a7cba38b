#pragma once

// Scene objects: a tree of named, tagged objects, each with a transform and an
// ordered list of components.
//
//   auto& car = scene.CreateObject("Car");
//   auto& wheel = car.CreateChild("Wheel");
//   auto& spin = wheel.AddComponent<Spinner>(90.0f);  // steps run at once if active
//   car.SetActive(false);                            // Spinner::OnDisabled runs now
//
// Objects are owned by their parent (or by the scene for roots) and end through
// engine::Destroy. Anything kept past the current call is held as Ref<...>.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/internal/operation.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Scene;
class Prefab;

enum class TriggerPhase { Begin, Stay, End };

namespace detail {
// Lets a component's constructor already know its object (AddComponent sets it).
struct ConstructingOwner {
    explicit ConstructingOwner(GameObject* owner);
    ~ConstructingOwner();
    GameObject* previous;
};
GameObject* ConstructingOwnerNow();
}  // namespace detail

class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // One of the 32 layers (engine::Layers); others are refused with an error.
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs creation, enable and disable steps of the whole subtree inside the call.
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    // None for the objects of a template's prototype, which live outside any scene.
    Scene* scene() const { return scene_; }

    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject& child(std::size_t index) const { return *children_.at(index); }
    // First direct child with this name, or none.
    GameObject* FindChild(std::string_view name) const;
    GameObject& CreateChild(std::string name = "GameObject");
    // Moves this object under `parent` (none = scene root), appended last. Refused
    // with an error for a parent in another scene or inside this object's subtree.
    void SetParent(GameObject* parent, bool keepWorldPose = true);
    bool IsChildOf(const GameObject& ancestor) const;

    // True from Destroy until the end of the frame that carries it out.
    bool IsDestroyPending() const { return destroyQueued_ || destroying_; }
    // This object or one of its parents is about to be destroyed.
    bool IsDestroyPendingInHierarchy() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    std::size_t componentCount() const { return components_.size(); }
    Component& component(std::size_t index) const { return *components_.at(index); }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Self first, then descendants depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Calls the named operation on every component that registered it, in list
    // order, enabled or not; true when at least one had it. Nothing is logged when
    // none does (animation events rely on this).
    bool CallOperation(std::string_view name, const OperationArg& arg = {});

    // For the physics stage: delivers a trigger step to every created component of
    // this object while the object is active, enabled or not, so that a disabled
    // behaviour can switch itself on in response.
    void SendTrigger(TriggerPhase phase, Collider2D& other);

private:
    friend class Scene;
    friend class Transform;
    friend class Prefab;
    friend class Component;
    friend void DestroyImmediate(GameObject& object);
    friend void DestroyImmediate(Component& component);

    GameObject(Scene* scene, std::string name, GameObject* parent);
    void Attach(std::unique_ptr<Component> component, std::uint8_t declaredSteps);
    template <class T, class Visit>
    bool VisitChildren(bool includeInactive, Visit&& visit) const;

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool building_ = false;  // inside a template builder: holds the subtree inactive
    bool destroying_ = false;
    bool destroyQueued_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
    std::size_t registryIndex_ = 0;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes component classes");
    std::unique_ptr<T> made;
    {
        detail::ConstructingOwner owner(this);
        made = std::make_unique<T>(std::forward<Args>(args)...);
    }
    T& result = *made;
    Attach(std::move(made), Component::DeclaredSteps<T>());
    return result;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (T* t = detail::ComponentAs<T>(*c)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (T* t = detail::ComponentAs<T>(*c)) out.push_back(t);
    return out;
}

template <class T, class Visit>
bool GameObject::VisitChildren(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return false;
    for (const auto& c : components_)
        if (T* t = detail::ComponentAs<T>(*c))
            if (visit(t)) return true;
    for (const auto& child : children_)
        if (child->template VisitChildren<T>(includeInactive, visit)) return true;
    return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitChildren<T>(includeInactive, [&](T* t) {
        found = t;
        return true;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    VisitChildren<T>(includeInactive, [&](T* t) {
        out.push_back(t);
        return false;
    });
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!includeInactive && !o->activeInHierarchy_) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
