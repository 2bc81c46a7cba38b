/*
 * Decides whether play may resume after a popup has closed, by asking the UI manager about the
 * others.
 */
#include "game/screens/popup.hpp"

#include "game/screens/ui_cleanlist.hpp"
#include "game/screens/ui_manager.hpp"
#include "game/screens/ui_no_internet.hpp"
#include "game/screens/ui_rateus.hpp"
#include "game/screens/ui_setting.hpp"

namespace Popup {
namespace {

template <class T>
bool IsOpen(const UIManager& manager) {
    const T* screen = T::Instance();
    // An instance can outlive its closing, so its existence alone does not prove that it is open.
    return screen && manager.IsOpen(*screen);
}

}  // namespace

void GiveBackPlay() {
    LevelManager* level = LevelManager::Instance();
    if (!level) return;
    // Without a UI manager no popup counts as open, and play resumes.
    if (const UIManager* manager = UIManager::Instance()) {
        if (IsOpen<UICleanlist>(*manager) || IsOpen<UISetting>(*manager) || IsOpen<UIRateus>(*manager) ||
            IsOpen<UINoInternet>(*manager))
            return;
    }
    level->isPlay = true;
}

}  // namespace Popup
