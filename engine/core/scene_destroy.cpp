#include "engine/core/scene.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"

namespace engine {
// Children before parents. Subtrees already being destroyed by an outer call are
// left to that call's steps, so no component gets a step twice.
void Scene::CollectChildrenFirst(GameObject& o, std::vector<GameObject*>& out, bool skipDestroying) {
    if (skipDestroying && o.destroying_) return;
    for (auto& child : o.children_) CollectChildrenFirst(*child, out, skipDestroying);
    out.push_back(&o);
}

void Scene::Destroy(GameObject& object) {
    if (object.destroyQueued_ || object.destroying_) return;
    object.destroyQueued_ = true;
    destroyQueue_.push_back(DestroyRequest{Ref<GameObject>(object), {}});
}

void Scene::Destroy(Component& component) {
    if (component.destroyQueued_ || component.destroying_) return;
    component.destroyQueued_ = true;
    destroyQueue_.push_back(DestroyRequest{{}, Ref<Component>(component)});
}

void Scene::DestroyImmediate(GameObject& object) {
    DestroyTree(object);
}

void Scene::DestroyImmediate(Component& component) {
    DestroyComponent(component);
}

void Scene::DestroyTree(GameObject& root) {
    if (root.destroying_) return;
    std::vector<GameObject*> tree;
    CollectChildrenFirst(root, tree, true);
    // Raw pointers are safe for the length of this call: nothing destroyed is
    // released before the frame ends. They also let a component whose handles an
    // inner destroy already emptied still receive its own steps.
    std::vector<Component*> snapshot;
    for (GameObject* o : tree) {
        o->destroying_ = true;
        for (auto& c : o->components_) {
            if (c->destroying_) continue;  // its own destroy is already under way
            c->destroying_ = true;
            snapshot.push_back(c.get());
        }
    }
    // Disable the whole tree before any destroyed step, so a destroyed step never
    // meets a still-enabled component of the same tree.
    for (Component* c : snapshot) {
        c->StopAllSequences();
        c->CancelInvoke();
        if (c->live_) {
            SetLive(*c, false);
            c->OnDisabled();
        }
    }
    for (Component* c : snapshot)
        if (c->created_) c->OnDestroyed();

    // Walk the real tree again: steps above may have added children or components.
    tree.clear();
    CollectChildrenFirst(root, tree, false);
    for (GameObject* o : tree) {
        for (auto& c : o->components_) Release(*c);
        Unregister(*o);
        o->Untrack();
    }
    // The root may already have left its parent when an outer destroy of that
    // parent ran from inside one of the steps above.
    if (auto owned = Detach(root)) deadObjects_.push_back(std::move(owned));
}

void Scene::DestroyComponent(Component& c) {
    if (c.destroying_) return;
    c.destroying_ = true;
    c.StopAllSequences();
    c.CancelInvoke();
    if (c.live_) {
        SetLive(c, false);
        c.OnDisabled();
    }
    if (c.created_) c.OnDestroyed();
    Release(c);
    auto& list = c.gameObject_->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &c) {
            deadComponents_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
}

// Ends everything that points at a component that is going away.
void Scene::Release(Component& c) {
    c.destroying_ = true;
    SetLive(c, false);
    c.StopAllSequences();
    c.CancelInvoke();
    if (c.inStartQueue_) {
        std::replace(startQueue_.begin(), startQueue_.end(), &c, static_cast<Component*>(nullptr));
        c.inStartQueue_ = false;
    }
    Unregister(c);
    c.Untrack();
}

void Scene::DestroyPass() {
    // Unlike other passes this one runs again for what its own steps asked to
    // destroy, so nothing asked for before the frame ends gets another frame.
    for (int round = 0; !destroyQueue_.empty(); ++round) {
        if (round == kMaxDestroyRounds) {
            Log::Error("destroy pass: destroyed steps kept asking for more destroys after " +
                       std::to_string(kMaxDestroyRounds) + " rounds; the rest waits for the next frame");
            return;
        }
        destroyBuffer_.clear();
        std::swap(destroyBuffer_, destroyQueue_);
        for (auto& request : destroyBuffer_) {
            if (GameObject* o = request.object.get())
                DestroyTree(*o);
            else if (Component* c = request.component.get())
                DestroyComponent(*c);
        }
        destroyBuffer_.clear();
    }
}

void Destroy(GameObject& object) {
    if (Scene* s = object.scene())
        s->Destroy(object);
    else
        DestroyImmediate(object);
}

void Destroy(Component& component) {
    if (Scene* s = component.scene())
        s->Destroy(component);
    else
        DestroyImmediate(component);
}

void DestroyImmediate(GameObject& object) {
    if (Scene* s = object.scene()) return s->DestroyImmediate(object);
    // A prototype part: no steps ever ran, so it is simply released.
    if (GameObject* parent = object.parent_) {
        std::erase_if(parent->children_, [&](const auto& c) { return c.get() == &object; });
    }
    // A prototype root belongs to its template and goes with it.
}

void DestroyImmediate(Component& component) {
    if (Scene* s = component.scene()) return s->DestroyImmediate(component);
    if (GameObject* o = component.gameObject_)
        std::erase_if(o->components_, [&](const auto& c) { return c.get() == &component; });
}

}  // namespace engine
