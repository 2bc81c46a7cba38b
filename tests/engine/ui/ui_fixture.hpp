/*
 * Gives the UI tests a small scene of their own and a probe that turns pointer events into text.
 * UiScene sets the screen size, then creates the event system; tests add canvases, images and
 * probes, feed input, and step the scene so that it is handled. The probes of one scene write to
 * the same log, so it shows the order of events across objects.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/rect_transform.hpp"

namespace enginetest {

// A power of two is exact in binary floating point, so adding up frames brings no rounding error.
constexpr double kFrame = 1.0 / 64;

// Writes every pointer event it gets as "object:Event".
class PointerProbe : public engine::Component,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::PointerClickHandler,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
public:
    // The probe keeps a reference to the caller's log, so the log must outlive every event it can
    // receive.
    explicit PointerProbe(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown(const engine::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(const engine::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(const engine::PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(const engine::PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(const engine::PointerEventData& e) override {
        // The x position is cut to a whole number, which keeps the expected text simple; y is not
        // recorded.
        Note("Drag(" + std::to_string(int(e.position.x)) + ")");
    }
    void OnEndDrag(const engine::PointerEventData&) override { Note("EndDrag"); }

private:
    void Note(const std::string& what) { log_.push_back(gameObject().name() + ":" + what); }
    std::vector<std::string>& log_;
};

// A 1000 x 1000 screen with an event system; canvases and images are made on
// demand, images centred at screen points.
class UiScene {
public:
    // Members are initialised in this order, and both input and events are obtained from scene, so
    // it has to come first.
    engine::Scene scene;
    engine::InputSystem& input = engine::InputSystem::Of(scene);
    engine::EventSystem& events;
    std::vector<std::string> log;

    UiScene() : events(MakeEventSystem(scene)) {}

    engine::GameObject& Canvas(const std::string& name, int order) {
        auto& o = scene.CreateObject(name);
        o.AddComponent<engine::Canvas>().SetSortingOrder(order);
        o.AddComponent<engine::RectTransform>();
        return o;
    }

    engine::Image& ImageAt(engine::GameObject& parent, const std::string& name, engine::Vector2 centre,
                           engine::Vector2 size) {
        auto& o = parent.CreateChild(name);
        auto& rect = o.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta(size);
        // Turns a screen point into an offset from the screen's middle: {250, 500} becomes {-250,
        // 0}. The image lands on that point only if its parent is unscaled and centred at (500,
        // 500), as the canvases made here are.
        rect.SetAnchoredPosition(centre - engine::Vector2(500, 500));
        return o.AddComponent<engine::Image>();
    }

    PointerProbe& Probe(engine::Component& on) { return on.gameObject().AddComponent<PointerProbe>(log); }

    // Press and release both come before the single step, so the event system meets them in the
    // same frame.
    void Tap(engine::Vector2 at) {
        input.Press(at);
        input.Release(at);
        scene.Step(kFrame);
    }

private:
    static engine::EventSystem& MakeEventSystem(engine::Scene& scene) {
        // ImageAt's 500 is half of this size, so the two have to change together.
        engine::Screen::Set(1000, 1000);
        return scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    }
};

}  // namespace enginetest
