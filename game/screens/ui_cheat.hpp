#pragma once

#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/screens/dialog.hpp"

// The developer panel: the running vehicle and stage, the frame rate, and
// jumps between vehicles and stages.
class UICheat : public Dialog<UICheat> {
public:
    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::Button> btnPrevious;
    engine::Ref<engine::Button> btnSkip;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Button> btnRestart;
    engine::Ref<engine::Text> txtInfo;
    engine::Ref<engine::Text> txtFPS;

    static void Show() { Open(); }
    static void Hide() { Close(); }

protected:
    void OnFirstUpdate() override;
    void OnUpdate() override;

private:
    static void NextCar();
    static void PreviousCar();
    static void SkipStage();
    static void PreviousStage();
    static void RestartStage();
};
