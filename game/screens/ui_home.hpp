#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "game/screens/dialog.hpp"
#include "game/screens/item_level.hpp"

// The home screen: one item per vehicle, every vehicle open.
class UIHome : public Dialog<UIHome> {
public:
    // Item i starts vehicle i; authored, at least one per vehicle.
    std::vector<engine::Ref<ItemLevel>> itemLevels;

    static void Show() { Open(); }
    static void Hide() { Close(); }

    // Switches on and sets up the item of every vehicle of the level table;
    // items past the table keep their authored state.
    void UpdateItems();

protected:
    void OnEnabled() override;
};
