#pragma once

#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"
#include "game/rewards/ui_reward.hpp"
#include "game/screens/dialog.hpp"
#include "game/screens/progress_bar.hpp"
#include "game/screens/top_bar.hpp"

// The screen shown while a vehicle is being restored.
class UIGameplay : public Dialog<UIGameplay> {
public:
    engine::Ref<TopBar> topBar;
    engine::Ref<Tarsk::ProgressBar> progressBar;
    engine::Ref<Tarsk::UIReward> uIReward;
    engine::Ref<engine::Button> btnNextLevel;  // shown by the level manager once a vehicle is done

    static void Show() { Open(); }
    static void Hide() { Close(); }
    void Init() {}
    void HideNextLevelButton();

protected:
    void OnFirstUpdate() override;

private:
    void BtnNextLevelClickHandler();
};
