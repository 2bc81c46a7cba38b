#include "game/screens/ui_no_internet.hpp"

#include "engine/tween/tweens.hpp"
#include "game/level/level_manager.hpp"

void UINoInternet::Hide() {
    UINoInternet* notice = Instance();
    if (!notice) return;
    engine::GameObject* main = notice->main.get();
    if (!main) return;
    engine::Tweens::KillAll(main->transform());
    UIManager* manager = UIManager::Instance();
    const bool wasOpen = manager && manager->IsOpen(*notice);
    Close();
    // The stage calls this every 3 s while online: only the notice that was
    // holding play off may give it back, and only once no other popup holds it.
    if (wasOpen) Popup::GiveBackPlay();
}
