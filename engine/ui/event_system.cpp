/*
 * Turns a frame's pointer changes into down, drag, up and click calls on scene objects. A pump in
 * the input stage hands the changes to the scene's current event system, whose Process replays
 * them through Down, Moved and Up. Down picks the press and drag targets, and the later steps send
 * to those wherever the pointer has gone. Handlers may destroy objects or the event system itself,
 * so targets are held as Ref, and `self` is checked before members are used again after a call.
 */
#include "engine/ui/event_system.hpp"

#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/internal/ui_raycast.hpp"
#include "engine/ui/internal/ui_registry.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace engine {

namespace {

// Feeds the frame's pointer changes to the scene's event system. Made with the
// first event system; it makes sure the input device exists first, so that its
// sample runs before this in the same stage.
class UiEventPump {
public:
    explicit UiEventPump(Scene& scene) : scene_(scene) {
        InputSystem& input = InputSystem::Of(scene);
        // The current event system is looked up on each run, so enabling another one needs no new
        // pump.
        system_ = scene.AddSystem(FrameStage::Input, [this, &input](double) {
            UiRegistry* registry = UiRegistry::Of(scene_);
            if (EventSystem* es = registry ? registry->currentEventSystem() : nullptr)
                es->Process(input.pointerChanges());
        });
    }
    // The system's lambda holds `this`, so it has to be removed before the pump is gone.
    ~UiEventPump() { scene_.RemoveSystem(system_); }
    UiEventPump(const UiEventPump&) = delete;
    UiEventPump& operator=(const UiEventPump&) = delete;

private:
    Scene& scene_;
    SystemId system_ = 0;
};

template <class H>
bool Handles(const GameObject& object) {
    // Uses the same test as Execute: a disabled handler does not stop the search, and the event
    // can reach a parent instead.
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component& c = object.component(i);
        if (c.isActiveAndEnabled() && detail::ComponentAs<H>(c)) return true;
    }
    return false;
}

template <class H>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        if (Handles<H>(*o)) return o;
    return nullptr;
}

// Calls every handling component of the object, over a snapshot so a handler
// may add, remove or switch off components.
template <class H, class F>
void Execute(GameObject* target, F&& call) {
    if (!target) return;
    std::vector<Ref<Component>> snapshot;
    for (std::size_t i = 0; i < target->componentCount(); ++i) snapshot.emplace_back(&target->component(i));
    // A Ref reads null once its component is destroyed, and the enabled check is made just before
    // each call, so one handler can silence those after it.
    for (const auto& r : snapshot) {
        Component* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (auto* h = detail::ComponentAs<H>(*c)) call(*h);
    }
}

}  // namespace

EventSystem* EventSystem::current() {
    Scene* s = Scene::Current();
    UiRegistry* registry = s ? UiRegistry::Of(*s) : nullptr;
    return registry ? registry->currentEventSystem() : nullptr;
}

void EventSystem::OnEnabled() {
    if (Scene* s = scene()) {
        if (!enlisted_) enlisted_ = UiRegistry::Enlist(*this);
        s->Module<UiEventPump>();
    }
}

void EventSystem::OnDisabled() {
    // Drops a press or drag in progress without sending OnPointerUp or OnEndDrag.
    Reset();
}

std::vector<Image*> EventSystem::RaycastAll(Vector2 screen) const {
    Scene* s = scene();
    return s ? RaycastUi(*s, screen) : std::vector<Image*>{};
}

bool EventSystem::IsPointerOverUI() const {
    const Vector3 p = Input::pointerPosition();
    Scene* s = scene();
    return s && AnyUiHit(*s, {p.x, p.y});
}

GameObject* EventSystem::HitObject(Vector2 at) const {
    const std::vector<Image*> hits = RaycastAll(at);
    if (!hits.empty()) return &hits.front()->gameObject();
    Scene* s = scene();
    return s ? RaycastColliders(*s, at) : nullptr;
}

PointerEventData EventSystem::Data(Vector2 at, GameObject* hit) const {
    PointerEventData e;
    e.position = at;
    e.pressPosition = pressPosition_;
    // Measured from the previous change, because Process updates lastPosition_ after the handlers
    // have run. Down sets it beforehand, so a press has a zero delta.
    e.delta = at - lastPosition_;
    e.dragging = dragging_;
    e.pressed = press_.get();
    e.hit = hit;
    return e;
}

void EventSystem::Process(const std::vector<PointerChange>& changes) {
    const Ref<EventSystem> self(this);
    for (const PointerChange& c : changes) {
        // A handler may switch this system off or destroy it.
        if (!self || !isActiveAndEnabled()) return;
        switch (c.kind) {
            case PointerChange::Kind::Down:
                Down(c.position);
                break;
            case PointerChange::Kind::Move:
                if (pressed_) Moved(c.position);
                break;
            case PointerChange::Kind::Up:
                if (pressed_) Up(c.position);
                break;
        }
        if (self) lastPosition_ = c.position;
    }
}

void EventSystem::Down(Vector2 at) {
    Reset();
    pressed_ = true;
    eligibleForClick_ = true;
    pressPosition_ = at;
    lastPosition_ = at;
    GameObject* hit = HitObject(at);
    const PointerEventData e = Data(at, hit);
    GameObject* target = FindHandler<PointerDownHandler>(hit);
    // A down handler anywhere up the chain takes the press ahead of a click handler, even a nearer
    // one.
    press_ = Ref<GameObject>(target ? target : FindHandler<PointerClickHandler>(hit));
    drag_ = Ref<GameObject>(FindHandler<DragHandler>(hit));
    if (target) Execute<PointerDownHandler>(target, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::Moved(Vector2 at) {
    GameObject* drag = drag_.get();
    // Without a drag target no distance cancels the click; the object under the release decides.
    if (!drag) return;
    const Ref<EventSystem> self(this);
    if (!dragging_) {
        // Compares squares to avoid a root. With the threshold at 10, a move of (6, 8) gives 36 +
        // 64 = 100, which is not below 100, so the drag starts.
        if ((at - pressPosition_).sqrMagnitude() < dragThreshold_ * dragThreshold_) return;
        dragging_ = true;
        const PointerEventData begin = Data(at, HitObject(at));
        Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(begin); });
        if (!self) return;
        if (GameObject* pressed = press_.get(); pressed && pressed != drag_.get()) {
            eligibleForClick_ = false;
            // Cleared before the call so that the later release does not send a second
            // OnPointerUp.
            press_ = nullptr;
            Execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(begin); });
            if (!self) return;
        }
    }
    // Read again because OnBeginDrag may have destroyed the target or reset this system.
    if (GameObject* d = drag_.get()) {
        const PointerEventData e = Data(at, HitObject(at));
        Execute<DragHandler>(d, [&](DragHandler& h) { h.OnDrag(e); });
    }
}

void EventSystem::Up(Vector2 at) {
    const Ref<EventSystem> self(this);
    GameObject* hit = HitObject(at);
    const PointerEventData e = Data(at, hit);
    const Ref<GameObject> pressed = press_;
    const Ref<GameObject> drag = drag_;
    const bool wasDragging = dragging_;
    // Worked out before Reset clears the flag. It stays set when the dragged object is also the
    // pressed one, so a drag released over that object still clicks.
    const bool click = eligibleForClick_ && pressed && FindHandler<PointerClickHandler>(hit) == pressed.get();
    // The press is over before any handler runs, so a handler that presses
    // again in code starts from a clean state.
    Reset();
    Execute<PointerUpHandler>(pressed.get(), [&](PointerUpHandler& h) { h.OnPointerUp(e); });
    if (click && self)
        Execute<PointerClickHandler>(pressed.get(), [&](PointerClickHandler& h) { h.OnPointerClick(e); });
    if (wasDragging && self) Execute<EndDragHandler>(drag.get(), [&](EndDragHandler& h) { h.OnEndDrag(e); });
}

void EventSystem::Reset() {
    pressed_ = false;
    dragging_ = false;
    eligibleForClick_ = false;
    press_ = nullptr;
    drag_ = nullptr;
}

}  // namespace engine
