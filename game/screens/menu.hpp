#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "game/screens/screen_type_name.hpp"
#include "game/screens/ui_manager.hpp"

// The class-independent part of a full-screen menu, kept on the manager's stack
// beneath the dialogs. (Menu<T> is the generic base, hence the name.)
class MenuBase : public engine::Component {
public:
    bool DestroyWhenClosed = true;
    // While this menu is open the menus beneath it are switched off.
    bool DisableMenusUnderneath = true;
    bool Cancelable = true;

    virtual void OnMenuBecameVisible() = 0;
    virtual void OnMenuBecameInvisible() = 0;
    virtual void OnBackPressed() = 0;
};

// Base of a menu class T, of which at most one live object exists.
template <class T>
class Menu : public MenuBase {
public:
    static T* Instance() { return instance_.get(); }

    // As Dialog<T>::Open, over the menu templates; the time scale is left alone.
    static T* Open();
    static void Close();

    void OnMenuBecameVisible() override {}
    void OnMenuBecameInvisible() override {}
    void OnBackPressed() override {}

protected:
    void OnCreated() override { instance_ = static_cast<T*>(this); }
    void OnDestroyed() override {
        if (instance_.get() == this) instance_ = nullptr;
    }

private:
    static inline engine::Ref<T> instance_;
};

template <class T>
T* Menu<T>::Open() {
    UIManager* manager = UIManager::Instance();
    if (!manager) {
        engine::Log::Error("No UIManager in the scene to open " + ScreenTypeName(typeid(T)));
        return nullptr;
    }
    T* menu = instance_.get();
    if (menu && menu->gameObject().IsDestroyPendingInHierarchy()) menu = nullptr;
    if (menu) {
        menu->gameObject().SetActive(true);
    } else {
        menu = manager->template CreateInstance<T>();
        if (!menu) return nullptr;
    }
    manager->OpenMenu(*menu);
    return menu;
}

template <class T>
void Menu<T>::Close() {
    T* menu = instance_.get();
    if (!menu) return;
    if (UIManager* manager = UIManager::Instance()) manager->CloseMenu(*menu);
}
