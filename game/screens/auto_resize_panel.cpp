/*
 * Opens a timed window at switch-on, in which each update measures the rows afresh and sets the
 * panel's height, until a delayed action clears `run`.
 */
#include "game/screens/auto_resize_panel.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/core/extension.hpp"

void AutoResizePanel::OnEnabled() {
    if (!layoutGroup || !panelRect)
        engine::Log::Warning("AutoResizePanel on \"" + gameObject().name() +
                             "\" lacks its layout group or its panel; nothing is fitted");
    run = true;
    stop_ = Extension::StartDelayAction(*this, kFitSeconds, [this] { run = false; });
}

void AutoResizePanel::OnDisabled() {
    // Only the component may be off while its object runs on: the next
    // switch-on opens a fresh second, not what is left of this one.
    StopSequence(stop_);
}

void AutoResizePanel::OnUpdate() {
    if (run) Fit();
}

void AutoResizePanel::Fit() {
    const engine::VerticalLayoutGroup* layout = layoutGroup.get();
    engine::RectTransform* panel = panelRect.get();
    // The warning at switch-on does not stop the updates, so both references are tested here each
    // time.
    if (!layout || !panel) return;
    const engine::GameObject& rows = layout->gameObject();
    float height = layout->padding.top + layout->padding.bottom;
    int stacked = 0;
    for (std::size_t i = 0; i < rows.childCount(); ++i) {
        const engine::GameObject& row = rows.child(i);
        if (!row.activeSelf()) continue;
        const engine::RectTransform* rect = row.GetComponent<engine::RectTransform>();
        if (!rect) continue;
        height += rect->size().y;
        ++stacked;
    }
    // Rows have one gap fewer than their count: padding 10 + 10, three rows of 40 and spacing 5
    // give 20 + 120 + 10 = 150. Without the test, an empty list would subtract one spacing.
    if (stacked >= 2) height += layout->spacing * static_cast<float>(stacked - 1);
    panel->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}
