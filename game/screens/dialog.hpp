#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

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

    void OnDialogBecameVisible() override {}
    void OnBackPressed() override {}

protected:
    void OnCreated() override {
        instance_ = static_cast<T*>(this);
        Cancelable = false;
    }
    void OnDestroyed() override { instance_ = nullptr; }

private:
    static inline engine::Ref<T> instance_;
};
