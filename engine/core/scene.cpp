/*
 * Builds and tears down a scene and keeps the lists its frame loop walks. The object tree owns
 * each new object, while objects_ and components_ hold raw pointers in creation order.
 * Unregistering leaves a null hole, so indices stay valid while a pass is walking, and Compact
 * closes the holes at the end of Step. One process-wide pointer names the current scene;
 * construction, Step and MakeCurrent move it.
 */
#include "engine/core/scene.hpp"

#include "engine/core/internal/invoke_runner.hpp"
#include "engine/core/internal/sequence_runner.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace engine {
namespace {
Scene* current = nullptr;

// A function-local static is built on first call, so systems can be added during program start-up
// whatever the order of static initialisation.
std::vector<std::pair<FrameStage, SystemUpdate>>& EverySceneSystems() {
    static std::vector<std::pair<FrameStage, SystemUpdate>> systems;
    return systems;
}
}  // namespace

std::size_t detail::NextModuleTypeId() {
    static std::size_t next = 0;
    return next++;
}

Scene::Scene()
    : sequences_(std::make_unique<detail::SequenceRunner>(clock_)),
      invokes_(std::make_unique<detail::InvokeRunner>()) {
    current = this;
    // Each scene gets its own copy here, before a caller can add a system, which puts these first
    // in their stage. Scenes already built don't receive later additions.
    for (const auto& [stage, update] : EverySceneSystems()) AddSystem(stage, update);
}

Scene::~Scene() {
    tearingDown_ = true;
    Scene* previous = current;
    current = this;  // teardown steps still find their own scene
    while (!roots_.empty()) DestroyTree(*roots_.back());
    sequences_->StopAllNow();
    invokes_->Clear();
    deadComponents_.clear();
    deadObjects_.clear();
    // Last made, first gone; a module's teardown no longer finds those before it.
    while (!modules_.empty()) {
        auto [type, module] = std::move(modules_.back());
        modules_.pop_back();
        // The slot is cleared before the module is destroyed. With A, B and C made in that order,
        // B's destructor gets null for B and C but still finds A.
        modulesByType_[type] = nullptr;
        module.reset();
    }
    current = previous == this ? nullptr : previous;
}

Scene* Scene::Current() {
    return current;
}

void Scene::MakeCurrent() {
    current = this;
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    if (parent && parent->scene_ != this) {
        Log::Error("CreateObject: the parent belongs to another scene; made a root instead");
        parent = nullptr;
    }
    return NewObject(std::move(name), parent, false);
}

GameObject& Scene::NewObject(std::string name, GameObject* parent, bool building) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(this, std::move(name), parent));
    // Taken before the pointer is moved into the tree; the object itself stays at the same
    // address.
    GameObject& o = *owned;
    o.building_ = building;
    if (parent)
        parent->children_.push_back(std::move(owned));
    else
        roots_.push_back(std::move(owned));
    Register(o);
    // No components yet, so this only settles the object's own activity flag.
    RefreshActivity(o);
    return o;
}

void Scene::Register(GameObject& o) {
    o.registryIndex_ = objects_.size();
    objects_.push_back(&o);
}

void Scene::Unregister(GameObject& o) {
    if (o.registryIndex_ == kUnregistered) return;
    objects_[o.registryIndex_] = nullptr;
    o.registryIndex_ = kUnregistered;
    ++objectHoles_;
}

void Scene::Register(Component& c) {
    c.registryIndex_ = components_.size();
    components_.push_back(&c);
    // steps_ must stay the same length as components_. The byte is 0 until the component is both
    // started and live.
    steps_.push_back(0);
}

void Scene::Unregister(Component& c) {
    if (c.registryIndex_ == kUnregistered) return;
    components_[c.registryIndex_] = nullptr;
    // StepPass calls through the slot without a null check whenever this byte has a matching bit,
    // so a hole must read 0.
    steps_[c.registryIndex_] = 0;
    c.registryIndex_ = kUnregistered;
    ++componentHoles_;
}

std::unique_ptr<GameObject> Scene::Detach(GameObject& o) {
    std::unique_ptr<GameObject> owned;
    auto& list = o.parent_ ? o.parent_->children_ : roots_;
    // Search from the back: teardown and recent objects are found at once.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->get() == &o) {
            owned = std::move(*it);
            // A reverse iterator's base() is one past its element: in {A, B, C} with `it` at B,
            // next(it).base() points at B.
            list.erase(std::next(it).base());
            break;
        }
    return owned;
}

void Scene::AddSystemToEveryScene(FrameStage stage, SystemUpdate update) {
    EverySceneSystems().emplace_back(stage, std::move(update));
}

SystemId Scene::AddSystem(FrameStage stage, SystemUpdate update) {
    SystemId id = nextSystemId_++;
    systems_[static_cast<std::size_t>(stage)].push_back(
        std::make_unique<System>(System{id, std::move(update), false}));
    return id;
}

void Scene::RemoveSystem(SystemId id) {
    // Only marks the system, so one may remove itself or another while its stage runs; RunSystems
    // erases it after that stage's pass.
    for (auto& stage : systems_)
        for (auto& s : stage)
            if (s->id == id) s->removed = true;
}

void Scene::RunSystems(FrameStage stage, double delta) {
    auto& list = systems_[static_cast<std::size_t>(stage)];
    // Systems sit behind pointers so one added during the pass cannot move the
    // one that is running; removal waits for the end of the pass.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        System* s = list[i].get();
        if (!s->removed) s->update(delta);
    }
    std::erase_if(list, [](const auto& s) { return s->removed; });
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (GameObject* o : objects_)
        if (o && !o->destroying_ && o->activeInHierarchy_ && o->tag_ == tag) return o;
    return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* o : objects_)
        if (o && !o->destroying_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o);
    return out;
}

void Scene::Compact() {
    if (componentHoles_ > 0) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < components_.size(); ++i) {
            if (!components_[i]) continue;
            // Slides survivors down in order: {A, null, C} becomes {A, C}, and C's step byte and
            // registryIndex_ move with it to slot 1, since Unregister and RefreshSteps write
            // through that index.
            components_[kept] = components_[i];
            steps_[kept] = steps_[i];
            components_[kept]->registryIndex_ = kept;
            ++kept;
        }
        components_.resize(kept);
        steps_.resize(kept);
        componentHoles_ = 0;
    }
    if (objectHoles_ > 0) {
        std::erase(objects_, nullptr);
        for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->registryIndex_ = i;
        objectHoles_ = 0;
    }
}

}  // namespace engine
