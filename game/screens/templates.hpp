#pragma once

#include <memory>
#include <vector>

#include "engine/core/prefab.hpp"

// The game's screen templates. Each builds one screen's object tree: a root
// with its canvas and screen component, and the panels, buttons, images and
// texts the screen's fields are wired to. The app and the tests share them.
//
//   manager.dialogs = ScreenTemplates::All();
class ScreenTemplates {
public:
    // Vehicle items the home screen holds unless told otherwise.
    static constexpr int kHomeItems = 8;
    // Stage buttons of the stage list unless told otherwise.
    static constexpr int kStageButtons = 6;
    // The settings popup's store-page button opens this.
    static constexpr const char* kSettingsStoreAddress = "https://store.example.com/restoration";

    static std::shared_ptr<engine::Prefab> Loading();
    // With `items` vehicle items (at least one per vehicle of the level table),
    // made switched off: the screen switches on those of the table's vehicles.
    static std::shared_ptr<engine::Prefab> Home(int items = kHomeItems);
    static std::shared_ptr<engine::Prefab> Gameplay();
    // `buttons` stage buttons stacked in the panel, the first stage's on top.
    static std::shared_ptr<engine::Prefab> Cleanlist(int buttons = kStageButtons);
    // The sound, music and vibration switches, knobs authored at the off end
    // (local x -40); back and store-page buttons.
    static std::shared_ptr<engine::Prefab> Setting();
    // Five stars, each bound to SetStar with its count; a close button.
    static std::shared_ptr<engine::Prefab> Rateus();
    static std::shared_ptr<engine::Prefab> NoInternet();
    static std::shared_ptr<engine::Prefab> Cheat();

    // One template per screen class, fresh on every call.
    static std::vector<std::shared_ptr<engine::Prefab>> All(int homeItems = kHomeItems,
                                                            int stageButtons = kStageButtons);
};
