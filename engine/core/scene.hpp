#pragma once

// A scene owns the object tree, the clocks and the frame loop.
//
//   engine::Scene scene;                    // becomes Scene::Current()
//   auto& obj = scene.CreateObject("Player");
//   obj.AddComponent<Mover>();
//   scene.Step(1.0 / 64);                   // one frame with that real delta
//
// Subsystems written outside the core (input, physics, tweens, animators, the
// key-value store) hook into the frame through AddSystem, and keep their
// per-scene state in a module (Scene::Module<T>()), so the loop itself never
// changes for them. Every pass walks a snapshot: what is added during a pass
// runs from the next pass, what is removed or destroyed during it is skipped.
// The destroy pass alone also carries out the destroys its own steps ask for,
// so that nothing destroyed in a frame lives on into the next one.
// Destroyed objects keep their memory until the end of the frame so a pass can
// always test them safely.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/frame_stage.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/main_thread_queue.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/time.hpp"

namespace engine {

namespace detail {
// A small number per module type, so that finding a scene's module is one
// index (modules are looked up on every frame's hot paths).
std::size_t NextModuleTypeId();
template <class T>
std::size_t ModuleTypeId() {
    static const std::size_t id = NextModuleTypeId();
    return id;
}
}  // namespace detail

class Scene {
public:
    // The new scene becomes the current one.
    Scene();
    // Destroys every object (disable and destroyed steps run), then the modules.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene that game statics (singletons, screens, Time) work on.
    static Scene* Current();
    void MakeCurrent();

    GameObject& CreateObject(std::string name = "GameObject", GameObject* parent = nullptr);
    std::size_t rootCount() const { return roots_.size(); }
    GameObject& root(std::size_t index) const { return *roots_.at(index); }

    // One frame: advances the clocks by `realDelta` seconds (times the time scale
    // for game time) and runs every stage in order. Becomes the current scene.
    void Step(double realDelta);

    // Sends OnFocusChanged to every active and enabled component, on a real change.
    void SetFocus(bool hasFocus);
    bool hasFocus() const { return hasFocus_; }

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    MainThreadQueue& mainThreadQueue() { return mainQueue_; }

    // Systems of one stage run in the order they were added.
    SystemId AddSystem(FrameStage stage, SystemUpdate update);
    void RemoveSystem(SystemId id);

    // A system every scene made from now on runs, ahead of its own systems of
    // that stage: for a module that serves the whole process (the key-value
    // store's flush) rather than one scene. Modules call it while the program
    // starts up.
    static void AddSystemToEveryScene(FrameStage stage, SystemUpdate update);

    // Per-scene state of a subsystem, made on first use from (Scene&) or by
    // default, and destroyed with the scene after its objects.
    template <class T>
    T& Module();
    template <class T>
    T* FindModule() const;

    // --- Finding (scene-wide, creation order, destroyed ones skipped) ----------
    // First component of type T on an object active in the hierarchy.
    template <class T>
    T* FindFirst() const;
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const;
    // First active-and-enabled T on an object with the tag (e.g. the main camera:
    // FindFirstEnabledWithTag<Camera>("MainCamera")).
    template <class T>
    T* FindFirstEnabledWithTag(std::string_view tag) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;

    // --- Destroying -------------------------------------------------------------
    // Deferred to the end of the frame; the object stays usable until then.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Now: disable steps of the whole subtree, then destroyed steps, children first.
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);

    std::size_t objectCount() const { return objects_.size() - objectHoles_; }

private:
    friend class GameObject;
    friend class Component;
    friend class Prefab;

    struct ModuleBase {
        virtual ~ModuleBase() = default;
    };
    template <class T>
    struct ModuleHolder : ModuleBase {
        template <class... A>
        explicit ModuleHolder(A&&... a) : value(std::forward<A>(a)...) {}
        T value;
    };
    struct System {
        SystemId id;
        SystemUpdate update;
        bool removed;
    };
    struct DestroyRequest {
        Ref<GameObject> object;
        Ref<Component> component;
    };

    GameObject& NewObject(std::string name, GameObject* parent, bool building);
    void Register(GameObject& o);
    void Unregister(GameObject& o);
    void Register(Component& c);
    void Unregister(Component& c);
    void OnAttached(Component& c);
    void RefreshActivity(GameObject& root);
    static void Settle(GameObject& o, std::vector<GameObject*>& changed);
    void Reconcile(Component& c);
    // The only writers of a component's live and started flags, so that the
    // passes' copy of them never disagrees.
    void SetLive(Component& c, bool live);
    void MarkStarted(Component& c);
    void RefreshSteps(Component& c);
    void DestroyTree(GameObject& root);
    static void CollectChildrenFirst(GameObject& o, std::vector<GameObject*>& out, bool skipDestroying);
    void DestroyComponent(Component& c);
    void Release(Component& c);
    std::unique_ptr<GameObject> Detach(GameObject& o);

    void RunSystems(FrameStage stage, double delta);
    void StartPass();
    void StepPass(std::uint8_t step, void (Component::*run)());
    void DestroyPass();
    void Compact();

    static constexpr std::size_t kStages = 5;
    // Rounds of the destroy pass in one frame before a chain of destroys that
    // keeps asking for more is cut off.
    static constexpr int kMaxDestroyRounds = 64;
    static constexpr std::size_t kUnregistered = static_cast<std::size_t>(-1);

    Clock clock_;
    MainThreadQueue mainQueue_;
    // Behind pointers so that includers of this header never see the runners.
    std::unique_ptr<detail::SequenceRunner> sequences_;
    std::unique_ptr<detail::InvokeRunner> invokes_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<GameObject*> objects_;    // creation order, holes until compaction
    std::vector<Component*> components_;  // creation order, holes until compaction
    // Beside components_, what each runs this frame: its declared steps while
    // started and live, else 0. The passes read these bytes in a row and touch
    // only the components that run.
    std::vector<std::uint8_t> steps_;
    std::size_t objectHoles_ = 0;
    std::size_t componentHoles_ = 0;
    std::vector<Component*> startQueue_;
    std::vector<Component*> startBuffer_;
    std::vector<DestroyRequest> destroyQueue_;
    std::vector<DestroyRequest> destroyBuffer_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::vector<std::unique_ptr<System>> systems_[kStages];
    SystemId nextSystemId_ = 1;
    std::vector<std::pair<std::size_t, std::unique_ptr<ModuleBase>>> modules_;  // creation order
    std::vector<ModuleBase*> modulesByType_;  // indexed by detail::ModuleTypeId

    bool hasFocus_ = true;
    bool stepping_ = false;
    bool tearingDown_ = false;
};

// Free forms for game code; they act on the object's own scene. Objects of a
// template's prototype (outside any scene) are released at once, with no steps.
void Destroy(GameObject& object);
void Destroy(Component& component);
void DestroyImmediate(GameObject& object);
void DestroyImmediate(Component& component);

template <class T>
T& Scene::Module() {
    if (T* existing = FindModule<T>()) return *existing;
    std::unique_ptr<ModuleHolder<T>> holder;
    if constexpr (std::is_constructible_v<T, Scene&>)
        holder = std::make_unique<ModuleHolder<T>>(*this);
    else
        holder = std::make_unique<ModuleHolder<T>>();
    T& value = holder->value;
    const std::size_t type = detail::ModuleTypeId<T>();
    if (type >= modulesByType_.size()) modulesByType_.resize(type + 1, nullptr);
    modulesByType_[type] = holder.get();
    modules_.emplace_back(type, std::move(holder));
    return value;
}

template <class T>
T* Scene::FindModule() const {
    const std::size_t type = detail::ModuleTypeId<T>();
    ModuleBase* module = type < modulesByType_.size() ? modulesByType_[type] : nullptr;
    return module ? &static_cast<ModuleHolder<T>*>(module)->value : nullptr;
}

template <class T>
T* Scene::FindFirst() const {
    for (Component* c : components_)
        if (c && !c->destroying_ && c->gameObject().activeInHierarchy())
            if (auto* t = detail::ComponentAs<T>(*c)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindAll(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : components_)
        if (c && !c->destroying_ && (includeInactive || c->gameObject().activeInHierarchy()))
            if (auto* t = detail::ComponentAs<T>(*c)) out.push_back(t);
    return out;
}

template <class T>
T* Scene::FindFirstEnabledWithTag(std::string_view tag) const {
    for (Component* c : components_)
        if (c && c->live_ && c->gameObject().CompareTag(tag))
            if (auto* t = detail::ComponentAs<T>(*c)) return t;
    return nullptr;
}

}  // namespace engine
