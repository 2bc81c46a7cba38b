#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/ref.hpp"

class DialogBase;
class MenuBase;

// The scene's one screen manager: makes screens from their templates, keeps the
// open dialogs and the menu stack, and layers them by canvas sorting order.
// Screens are made as children of the manager's own object.
class UIManager : public engine::Component {
public:
    // The cached manager, or the first one on an active object of the current
    // scene (searched again while none is found). Never creates one.
    static UIManager* Instance();

    std::vector<engine::Ref<MenuBase>> menuStack;  // the last element is the top
    std::vector<engine::Ref<DialogBase>> dialogList;
    bool isNext = false;
    // Templates whose root carries the menu or screen component.
    std::vector<std::shared_ptr<engine::Prefab>> menus;
    std::vector<std::shared_ptr<engine::Prefab>> dialogs;
    bool isFisrtOpen = false;
    int conutEnd = 0;
    int showAdsEnd = 0;

    // The first template whose screen component is exactly of class T (a
    // derived class does not serve); none, with "Prefab not found for type T"
    // logged as an error, when there is no such template.
    template <class T>
    const engine::Prefab* GetDialogPrefab() const {
        return FindTemplate(dialogs, typeid(T));
    }
    // A copy of T's template under the manager's object, or none.
    template <class T>
    T* CreateDialog() {
        const engine::Prefab* prefab = GetDialogPrefab<T>();
        return prefab ? prefab->Instantiate(&gameObject()).template GetComponent<T>() : nullptr;
    }
    void OpenDialog(DialogBase& instance);
    void CloseDialog(DialogBase& instance);

    template <class T>
    const engine::Prefab* GetPrefab() const {
        return FindTemplate(menus, typeid(T));
    }
    template <class T>
    T* CreateInstance() {
        const engine::Prefab* prefab = GetPrefab<T>();
        return prefab ? prefab->Instantiate(&gameObject()).template GetComponent<T>() : nullptr;
    }
    void OpenMenu(MenuBase& instance);
    void CloseMenu(MenuBase& menu);
    void CloseTopMenu();

    void SetShowAdsEnd(int val) { showAdsEnd = val; }
    void SetNextStatus(bool isStatus) { isNext = isStatus; }
    bool IsNext() const { return isNext; }
    const std::vector<std::shared_ptr<engine::Prefab>>& GetDialogs() const { return dialogs; }
    int GetInstances() const { return static_cast<int>(gameObject().childCount()) - 1; }

    // Whether `instance` is listed as open.
    bool IsOpen(const DialogBase& instance) const;

protected:
    void OnFirstUpdate() override;

private:
    static const engine::Prefab* FindTemplate(const std::vector<std::shared_ptr<engine::Prefab>>& templates,
                                              const std::type_info& type);
    void CloseListedDialog(DialogBase& instance);
    MenuBase* TopMenu() const;
    void ShowMenusFromTop();

    static inline engine::Ref<UIManager> mInstance;
};
