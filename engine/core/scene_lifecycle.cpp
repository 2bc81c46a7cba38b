#include "engine/core/scene.hpp"

namespace engine {

void Scene::Settle(GameObject& o, std::vector<GameObject*>& changed) {
    bool parentActive = o.parent_ ? o.parent_->activeInHierarchy_ : true;
    bool active = o.scene_ && o.activeSelf_ && !o.building_ && parentActive;
    if (active == o.activeInHierarchy_) return;  // the subtree below is unchanged too
    o.activeInHierarchy_ = active;
    changed.push_back(&o);
    for (auto& child : o.children_) Settle(*child, changed);
}

void Scene::RefreshActivity(GameObject& root) {
    // Flags first, for the whole subtree, so that no step sees a half-updated
    // tree; then the steps, over a snapshot of the components concerned. A step
    // that changes activity again runs its own refresh inside this one; every
    // component's own state flags keep the steps paired.
    std::vector<GameObject*> changed;
    Settle(root, changed);
    if (changed.empty()) return;
    std::vector<Ref<Component>> snapshot;
    for (GameObject* o : changed)
        for (auto& c : o->components_) snapshot.emplace_back(c.get());

    if (root.activeInHierarchy_) {
        // Every created step of the change runs before any enable step, so a
        // component may rely on its siblings' creation when it is enabled.
        for (auto& r : snapshot) {
            Component* c = r.get();
            if (!c || c->created_ || c->destroying_) continue;
            GameObject& o = *c->gameObject_;
            if (!o.activeInHierarchy_ || o.destroying_) continue;
            c->created_ = true;
            c->OnCreated();
        }
        for (auto& r : snapshot)
            if (Component* c = r.get()) Reconcile(*c);
    } else {
        for (auto& r : snapshot) {
            Component* c = r.get();
            if (!c) continue;
            if (!c->gameObject_->activeInHierarchy_) c->StopAllSequences();
            Reconcile(*c);
        }
    }
}

void Scene::Reconcile(Component& c) {
    const GameObject& o = *c.gameObject_;
    bool want = c.created_ && c.enabled_ && !c.destroying_ && !o.destroying_ && o.activeInHierarchy_;
    if (want && !c.live_) {
        SetLive(c, true);
        if (!c.started_ && !c.inStartQueue_) {
            c.inStartQueue_ = true;
            startQueue_.push_back(&c);
        }
        c.OnEnabled();
    } else if (!want && c.live_) {
        SetLive(c, false);
        c.OnDisabled();
    }
}

void Scene::SetLive(Component& c, bool live) {
    c.live_ = live;
    RefreshSteps(c);
}

void Scene::MarkStarted(Component& c) {
    c.started_ = true;
    RefreshSteps(c);
}

void Scene::RefreshSteps(Component& c) {
    if (c.registryIndex_ != kUnregistered)
        steps_[c.registryIndex_] = c.started_ && c.live_ ? c.declaredSteps_ : 0;
}

void Scene::OnAttached(Component& c) {
    GameObject& o = *c.gameObject_;
    Register(c);
    if (o.destroying_) {
        // Added while its object is being torn down: it goes with the object.
        c.destroying_ = true;
        return;
    }
    if (!o.activeInHierarchy_) return;
    c.created_ = true;
    c.OnCreated();
    Reconcile(c);
}

void Scene::SetFocus(bool hasFocus) {
    if (hasFocus_ == hasFocus) return;
    hasFocus_ = hasFocus;
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = components_[i]; c && c->live_) c->OnFocusChanged(hasFocus);
}

}  // namespace engine
