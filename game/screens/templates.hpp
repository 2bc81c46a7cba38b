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

    static std::shared_ptr<engine::Prefab> Loading();
    // With `items` vehicle items (at least one per vehicle of the level table),
    // made switched off: the screen switches on those of the table's vehicles.
    static std::shared_ptr<engine::Prefab> Home(int items = kHomeItems);
    static std::shared_ptr<engine::Prefab> Gameplay();
    static std::shared_ptr<engine::Prefab> Cleanlist();
    static std::shared_ptr<engine::Prefab> Setting();
    static std::shared_ptr<engine::Prefab> Rateus();
    static std::shared_ptr<engine::Prefab> NoInternet();
    static std::shared_ptr<engine::Prefab> Cheat();

    // One template per screen class, fresh on every call.
    static std::vector<std::shared_ptr<engine::Prefab>> All(int homeItems = kHomeItems);
};
