/*
 * Maintains a tree in which each parent owns its children and components, while the scene owns the
 * roots. Changes to activity, parent or components update the object's own state first and then
 * notify the scene. Objects with a null scene belong to a prototype and skip that notification.
 * Operation calls and trigger steps run over a list of Refs taken beforehand, so handlers can add
 * or destroy components during the pass.
 */
#include "engine/core/game_object.hpp"

#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"

namespace engine {
namespace detail {
namespace {
thread_local GameObject* constructingOwner = nullptr;
}

// The outer owner is saved before it is replaced, so a component constructor that adds a component
// to another object gets its own owner back afterwards.
ConstructingOwner::ConstructingOwner(GameObject* owner) : previous(constructingOwner) {
    constructingOwner = owner;
}
ConstructingOwner::~ConstructingOwner() {
    constructingOwner = previous;
}
GameObject* ConstructingOwnerNow() {
    return constructingOwner;
}

}  // namespace detail

GameObject::GameObject(Scene* scene, std::string name, GameObject* parent)
    : scene_(scene), name_(std::move(name)), parent_(parent), transform_(*this) {
    // A child made while its parent is being torn down must never run a step.
    destroying_ = parent && parent->destroying_;
}

GameObject::~GameObject() {
    // Children first, as destruction order goes everywhere else.
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
}

void GameObject::SetLayer(int layer) {
    // Valid layers run from 0 to kCount - 1, so with 32 layers 31 is accepted and 32 is refused.
    if (layer < 0 || layer >= Layers::kCount) {
        Log::Error("SetLayer: \"" + name_ + "\" cannot go on layer " + std::to_string(layer) +
                   "; it stays on " + std::to_string(layer_));
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (scene_) scene_->RefreshActivity(*this);
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

GameObject& GameObject::CreateChild(std::string name) {
    if (scene_) return scene_->NewObject(std::move(name), this, false);
    // Inside a prototype: no scene, no registration, never active.
    children_.push_back(std::unique_ptr<GameObject>(new GameObject(nullptr, std::move(name), this)));
    return *children_.back();
}

bool GameObject::IsDestroyPendingInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o->IsDestroyPending()) return true;
    return false;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    // The walk starts at the parent, so an object is not its own child; SetParent therefore tests
    // that case separately.
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    if (parent && parent->scene_ != scene_) {
        Log::Error("SetParent: \"" + name_ + "\" cannot move to a parent in another scene");
        return;
    }
    // Either case would close a loop in the parent links, and walks such as IsChildOf might never
    // reach a null parent.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("SetParent: \"" + name_ + "\" cannot move under itself");
        return;
    }
    if (destroying_ || (parent && parent->destroying_)) {
        Log::Warning("SetParent: \"" + name_ + "\" is being destroyed; not moved");
        return;
    }
    if (!scene_ && !parent_) {
        Log::Error("SetParent: a template's prototype root cannot be moved");
        return;
    }
    // Read before relinking, because the world pose depends on the parent chain that is about to
    // change.
    Vector3 worldPos = transform_.position();
    Quaternion worldRot = transform_.rotation();
    Vector3 worldScale = transform_.lossyScale();

    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        for (auto it = siblings.begin(); it != siblings.end(); ++it)
            if (it->get() == this) {
                // Ownership moves out before the erase; erasing a slot that still owned this
                // object would delete it in the middle of its own call.
                self = std::move(*it);
                siblings.erase(it);
                break;
            }
    } else {
        self = scene_->Detach(*this);
    }
    parent_ = parent;
    if (parent)
        parent->children_.push_back(std::move(self));
    else
        scene_->roots_.push_back(std::move(self));
    transform_.Touch();

    if (keepWorldPose) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        // The local scale is the world scale divided by the new parent's, per axis: 6 under a
        // parent of 2 becomes 3. A parent axis of 0 leaves the world value undivided.
        Vector3 ps = parent ? parent->transform_.lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        transform_.SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    if (scene_) scene_->RefreshActivity(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t declaredSteps) {
    Component& c = *component;
    c.gameObject_ = this;
    c.declaredSteps_ = declaredSteps;
    c.classId_ = detail::ComponentClassId(typeid(c));
    components_.push_back(std::move(component));
    if (scene_) scene_->OnAttached(c);
}

bool GameObject::CallOperation(std::string_view name, const OperationArg& arg) {
    bool any = false;
    std::vector<Ref<Component>> targets;
    targets.reserve(components_.size());
    for (auto& c : components_) targets.emplace_back(c.get());
    // The call stands left of the ||, so an earlier success does not short-circuit the remaining
    // components.
    for (auto& r : targets)
        if (Component* c = r.get()) any = c->CallOperation(name, arg) || any;
    return any;
}

void GameObject::SendTrigger(TriggerPhase phase, Collider2D& other) {
    std::vector<Ref<Component>> targets;
    targets.reserve(components_.size());
    for (auto& c : components_) targets.emplace_back(c.get());
    for (auto& r : targets) {
        Component* c = r.get();
        // Checked anew for each component, since an earlier handler may have destroyed this one or
        // switched the object off.
        if (!c || !c->created_ || c->destroying_ || !activeInHierarchy_) continue;
        switch (phase) {
            case TriggerPhase::Begin:
                c->OnTriggerBegin(other);
                break;
            case TriggerPhase::Stay:
                c->OnTriggerStay(other);
                break;
            case TriggerPhase::End:
                c->OnTriggerEnd(other);
                break;
        }
    }
}

}  // namespace engine
