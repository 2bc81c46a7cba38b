/*
 * Wires the panel's buttons to static handlers that move the level manager between vehicles and
 * stages, and refreshes the two readouts on every update. A vehicle jump writes levelCurrent
 * before it calls PlaytLevelStage, because the new index is not passed as an argument. Without a
 * level manager the handlers do nothing and the car readout keeps its last text.
 */
#include "game/screens/ui_cheat.hpp"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/time.hpp"
#include "engine/platform/app_settings.hpp"
#include "game/level/level_manager.hpp"

namespace {

constexpr int kTargetFrameRate = 120;

// An unset button is skipped. The handler is a plain function, so the listener holds no pointer to
// the panel.
void OnClick(const engine::Ref<engine::Button>& button, void (*handler)()) {
    if (engine::Button* b = button.get()) b->onClick.AddListener(handler).Release();
}

// One decimal place, whatever the C locale says.
std::string OneDecimal(float value) {
    // Room for any finite float: the largest has 39 digits before the point, so sign, point and
    // one decimal make 42 characters.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    // to_chars writes no terminating zero, so the string is built from the range it filled.
    return ec == std::errc{} ? std::string(buffer, end) : std::string("?");
}

}  // namespace

void UICheat::OnFirstUpdate() {
    OnClick(btnNext, &UICheat::NextCar);
    OnClick(btnPrevious, &UICheat::PreviousCar);
    OnClick(btnSkip, &UICheat::SkipStage);
    OnClick(btnBack, &UICheat::PreviousStage);
    OnClick(btnRestart, &UICheat::RestartStage);
}

void UICheat::OnUpdate() {
    if (LevelManager* level = LevelManager::Instance())
        if (engine::Text* info = txtInfo.get())
            info->SetText("Car: " + std::to_string(level->levelCurrent) +
                          " Stage: " + std::to_string(level->stageCurrent));
    if (engine::Text* fps = txtFPS.get())
        fps->SetText("FPS: " + OneDecimal(1.0f / engine::Time::deltaTime()));
    engine::AppSettings::SetVSyncCount(0);
    engine::AppSettings::SetTargetFrameRate(kTargetFrameRate);
}

void UICheat::NextCar() {
    LevelManager* level = LevelManager::Instance();
    if (!level) return;
    ++level->levelCurrent;
    level->PlaytLevelStage(-1, -1);
}

void UICheat::PreviousCar() {
    LevelManager* level = LevelManager::Instance();
    if (!level) return;
    // Before the first vehicle comes the last one, at its own stored stage;
    // index -1 has no vehicle and no stored stage of its own.
    const int vehicles = static_cast<int>(level->listLevelCar.size());
    // With 5 vehicles, index 3 goes to 2 and index 0 wraps to 4; an empty table gives max(-1, 0) =
    // 0.
    level->levelCurrent = level->levelCurrent > 0 ? level->levelCurrent - 1 : std::max(vehicles - 1, 0);
    level->PlaytLevelStage(-1, -1);
}

void UICheat::SkipStage() {
    if (LevelManager* level = LevelManager::Instance()) level->LoadNextStage();
}

void UICheat::PreviousStage() {
    if (LevelManager* level = LevelManager::Instance()) level->PlaytLevelStage(-1, level->stageCurrent - 1);
}

void UICheat::RestartStage() {
    if (LevelManager* level = LevelManager::Instance()) level->PlaytLevelStage(-1, -1);
}
