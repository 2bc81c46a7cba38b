#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/time.hpp"
#include "game/screens/screen_type_name.hpp"
#include "game/screens/ui_manager.hpp"

// The class-independent part of every screen, as the screen manager lists it.
// (A class template cannot share its name with a class, so the screens' generic
// base is Dialog<T> and this one is DialogBase.)
class DialogBase : public engine::Component {
public:
    bool DestroyWhenClosed = false;
    bool Cancelable = false;

    virtual void OnDialogBecameVisible() = 0;
    virtual void OnBackPressed() = 0;
};

// Base of a screen class T, of which at most one live object exists.
template <class T>
class Dialog : public DialogBase {
public:
    static T* Instance() { return instance_.get(); }

    // Makes the screen from its template when no live instance exists, otherwise
    // switches the instance on; then lists it above every open screen and sets
    // the time scale to 1. A screen that cannot be made (no manager, no template)
    // is logged as an error and nothing is opened: the answer is then none.
    static T* Open();
    // Nothing when the screen was never opened or is not open.
    static void Close();

    void OnDialogBecameVisible() override {}
    void OnBackPressed() override { Close(); }

protected:
    void OnCreated() override {
        instance_ = static_cast<T*>(this);
        Cancelable = false;
    }
    // A closed copy whose destruction is still pending may already have been
    // replaced by a fresh one; only the current instance clears the lookup.
    void OnDestroyed() override {
        if (instance_.get() == this) instance_ = nullptr;
    }

private:
    static inline engine::Ref<T> instance_;
};

template <class T>
T* Dialog<T>::Open() {
    UIManager* manager = UIManager::Instance();
    if (!manager) {
        engine::Log::Error("No UIManager in the scene to open " + ScreenTypeName(typeid(T)));
        return nullptr;
    }
    T* screen = instance_.get();
    // A copy closed earlier in this frame goes at the frame's end: opening it
    // again would show a screen that is about to vanish.
    if (screen && screen->gameObject().IsDestroyPendingInHierarchy()) screen = nullptr;
    if (screen) {
        screen->gameObject().SetActive(true);
    } else {
        screen = manager->template CreateDialog<T>();
        if (!screen) return nullptr;
    }
    manager->OpenDialog(*screen);
    engine::Time::SetTimeScale(1.0f);
    return screen;
}

template <class T>
void Dialog<T>::Close() {
    T* screen = instance_.get();
    if (!screen) return;
    if (UIManager* manager = UIManager::Instance()) manager->CloseDialog(*screen);
}
