/*
 * Keeps open dialogs in a list and menus in a stack, and uses canvas sorting orders to decide what
 * draws on top and what is told that it became visible. A new dialog goes one above the highest
 * listed dialog and the top menu, while a new menu pushes the dialogs beneath it. Closing removes
 * the entry first, then closes the object, and then looks for a dialog to bring forward before
 * falling back to the menus.
 */
#include "game/screens/ui_manager.hpp"

#include <algorithm>
#include <exception>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/app_settings.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/singleton.hpp"
#include "game/screens/dialog.hpp"
#include "game/screens/menu.hpp"
#include "game/screens/screen_type_name.hpp"
#include "game/screens/ui_loading.hpp"

namespace {

constexpr int kTargetFrameRate = 120;
// Menus sit beneath every dialog: the lowest menu draws at -98, dialogs pushed
// under an opening menu at -99.
constexpr int kMenuBaseOrder = -98;
constexpr int kDialogUnderMenuOrder = -99;

// Accepts null, so callers can pass an unset reference straight in; OrderOf then yields no order.
engine::Canvas* CanvasOf(const engine::Component* c) {
    return c ? c->GetComponent<engine::Canvas>() : nullptr;
}

std::optional<int> OrderOf(const engine::Component* c) {
    if (engine::Canvas* canvas = CanvasOf(c)) return canvas->sortingOrder();
    return std::nullopt;
}

// The last-listed dialog drawn above `order`, if any.
DialogBase* LastDialogAbove(const std::vector<engine::Ref<DialogBase>>& dialogs, int order) {
    // List position decides, not the highest order: with dialogs at 1, 3, 2 and `order` 0, the one
    // at 2 is returned.
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it)
        if (auto o = OrderOf(it->get()); o && *o > order) return it->get();
    return nullptr;
}

void CloseObject(engine::GameObject& object, bool destroy) {
    if (destroy)
        engine::Destroy(object);
    else
        object.SetActive(false);
}

}  // namespace

UIManager* UIManager::Instance() {
    return FindSceneManager(mInstance);
}

void UIManager::OnFirstUpdate() {
    engine::Prefs::SetInt("HomeShow", 0);
    isFisrtOpen = true;
    UILoading::Show();
    engine::AppSettings::SetTargetFrameRate(kTargetFrameRate);
}

const engine::Prefab* UIManager::FindTemplate(const std::vector<std::shared_ptr<engine::Prefab>>& templates,
                                              const std::type_info& type) {
    for (const auto& prefab : templates) {
        if (!prefab) continue;
        const engine::GameObject& root = prefab->Prototype();
        for (std::size_t i = 0; i < root.componentCount(); ++i) {
            const engine::Component& component = root.component(i);
            // typeid on a reference gives the object's actual class and the match is exact, so a
            // component derived from `type` is not accepted.
            if (typeid(component) == type) return prefab.get();
        }
    }
    engine::Log::Error("Prefab not found for type " + ScreenTypeName(type));
    return nullptr;
}

bool UIManager::IsOpen(const DialogBase& instance) const {
    return std::any_of(dialogList.begin(), dialogList.end(),
                       [&](const engine::Ref<DialogBase>& d) { return d.get() == &instance; });
}

MenuBase* UIManager::TopMenu() const {
    return menuStack.empty() ? nullptr : menuStack.back().get();
}

void UIManager::OpenDialog(DialogBase& instance) {
    // Starting from 0 puts the first dialog at 1, even over a menu at -98; with dialogs at 1 and 2
    // the next gets 3.
    int order = 0;
    for (const auto& d : dialogList)
        if (auto o = OrderOf(d.get())) order = std::max(order, *o);
    if (!menuStack.empty())
        if (auto o = OrderOf(TopMenu()); o && *o > order) order = *o;
    if (engine::Canvas* canvas = CanvasOf(&instance)) canvas->SetSortingOrder(order + 1);
    // A dialog opened again is raised but keeps its one entry and its place in the list.
    if (!IsOpen(instance)) dialogList.emplace_back(&instance);
    if (MenuBase* top = TopMenu()) top->OnMenuBecameInvisible();
    instance.OnDialogBecameVisible();
}

void UIManager::CloseDialog(DialogBase& instance) {
    auto listed = std::find_if(dialogList.begin(), dialogList.end(),
                               [&](const engine::Ref<DialogBase>& d) { return d.get() == &instance; });
    if (listed == dialogList.end()) return;
    // Unlisted before anything else, so the search that follows cannot pick the dialog being
    // closed, and the list stays correct if closing throws.
    dialogList.erase(listed);
    try {
        CloseListedDialog(instance);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("UIManager::CloseDialog: ") + e.what());
    }
}

void UIManager::CloseListedDialog(DialogBase& instance) {
    CloseObject(instance.gameObject(), instance.DestroyWhenClosed);
    if (menuStack.empty() && dialogList.empty()) return;

    // The top menu sets the threshold; without menus the first listed dialog does. With dialogs at
    // 1 and 2 left and no menu, the one at 2 is notified.
    const std::optional<int> reference =
        menuStack.empty() ? OrderOf(dialogList.front().get()) : OrderOf(TopMenu());
    if (!reference) return;

    if (DialogBase* candidate = LastDialogAbove(dialogList, *reference)) {
        // A dialog that is switched off stays off and hears nothing here, unlike in CloseTopMenu,
        // which switches it on.
        if (candidate->gameObject().activeSelf()) candidate->OnDialogBecameVisible();
    } else if (!menuStack.empty()) {
        ShowMenusFromTop();
        if (MenuBase* top = TopMenu()) top->OnMenuBecameVisible();
    }
}

void UIManager::ShowMenusFromTop() {
    // With a stack of A, B, C where only B disables those underneath, C and B are switched on and
    // A is left as it is.
    for (auto it = menuStack.rbegin(); it != menuStack.rend(); ++it) {
        MenuBase* menu = it->get();
        if (!menu) continue;
        menu->gameObject().SetActive(true);
        if (menu->DisableMenusUnderneath) break;
    }
}

void UIManager::OpenMenu(MenuBase& instance) {
    // Dialogs at -98 or higher all drop to the same -99; lower ones are left alone.
    for (const auto& d : dialogList)
        if (engine::Canvas* canvas = CanvasOf(d.get()); canvas && canvas->sortingOrder() >= kMenuBaseOrder)
            canvas->SetSortingOrder(kDialogUnderMenuOrder);

    int order = kMenuBaseOrder;
    MenuBase* previousTop = TopMenu();
    if (!menuStack.empty()) {
        if (instance.DisableMenusUnderneath) {
            for (auto it = menuStack.rbegin(); it != menuStack.rend(); ++it) {
                MenuBase* menu = it->get();
                if (!menu) continue;
                menu->gameObject().SetActive(false);
                // Menus below this one were switched off when it opened, so the walk can stop.
                if (menu->DisableMenusUnderneath) break;
            }
        }
        // Over a top menu at -98 the new one gets -97. A top menu with no canvas, or one below
        // -98, leaves the new menu at -98.
        if (auto o = OrderOf(previousTop); o && *o >= kMenuBaseOrder) order = *o + 1;
    }
    if (engine::Canvas* canvas = CanvasOf(&instance)) canvas->SetSortingOrder(order);
    if (previousTop) previousTop->OnMenuBecameInvisible();
    instance.OnMenuBecameVisible();
    const bool stacked = std::any_of(menuStack.begin(), menuStack.end(),
                                     [&](const engine::Ref<MenuBase>& m) { return m.get() == &instance; });
    if (!stacked) menuStack.emplace_back(&instance);
    engine::Log::Info("OpenMenu: " + instance.gameObject().name());
}

void UIManager::CloseMenu(MenuBase& menu) {
    const std::string name = ScreenTypeName(typeid(menu));
    if (menuStack.empty()) {
        engine::Log::Error(name + " cannot be closed because menu stack is empty");
        return;
    }
    // CloseTopMenu pops whatever is last, so without this check a request for a lower menu would
    // close a different one.
    if (TopMenu() != &menu) {
        engine::Log::Error(name + " cannot be closed because it is not on top of stack");
        return;
    }
    CloseTopMenu();
}

void UIManager::CloseTopMenu() {
    if (menuStack.empty()) return;
    // Copied before the pop, which removes the stack's own reference; from then on TopMenu() gives
    // the menu beneath.
    engine::Ref<MenuBase> closing = menuStack.back();
    menuStack.pop_back();
    if (MenuBase* menu = closing.get()) CloseObject(menu->gameObject(), menu->DestroyWhenClosed);

    if (dialogList.empty()) {
        if (MenuBase* top = TopMenu()) top->OnMenuBecameVisible();
        ShowMenusFromTop();
        return;
    }
    std::optional<int> reference = menuStack.empty() ? OrderOf(dialogList.front().get()) : OrderOf(TopMenu());
    // Dialogs pushed to -99 by an opening menu do not count as above a menu at -98, so in that
    // case the menus are shown instead.
    DialogBase* above = reference ? LastDialogAbove(dialogList, *reference) : nullptr;
    if (above) {
        above->gameObject().SetActive(true);
        above->OnDialogBecameVisible();
    } else if (!menuStack.empty()) {
        ShowMenusFromTop();
        if (MenuBase* top = TopMenu()) top->OnMenuBecameVisible();
    }
}
