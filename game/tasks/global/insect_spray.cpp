#include "game/tasks/global/insect_spray.hpp"

#include "engine/core/time.hpp"
#include "engine/math/mathf.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/vibrate_manager.hpp"
#include "game/tasks/global/task_support.hpp"

InsectSpray::InsectSpray() {
    RegisterOperation("checkForCompletion", &InsectSpray::checkForCompletion);
    RegisterOperation("LoadNextTask", &InsectSpray::LoadNextTask);
}

void InsectSpray::StartTask(CarStage* stage) {
    zTask::StartTask(stage);
    mainCamera = engine::Camera::main();
    isTaskActive = true;
    InsectCount = 0;
    TaskSupport::SetActive(sprayParticles, false);
    onStageStarted.Invoke();
}

void InsectSpray::OnUpdate() {
    if (!isTaskActive) return;
    follower_.Step(mainCamera.get(), sprayBottle, sprayParticles, &_mousePosition);
}

void InsectSpray::checkForCompletion() {
    if (VibrateManager* vibrate = VibrateManager::Instance()) vibrate->VibrateClick();
    ++InsectCount;
    if (InsectCount >= kInsects) LoadNextTask();
}

void InsectSpray::LoadNextTask() {
    // Content may hold more than four insects, and some may still be falling at
    // the end: a second end would skip the stage's next task.
    if (!isTaskActive) return;
    isTaskActive = false;
    TaskSupport::SetActive(sprayParticles, false);
    const engine::Ref<InsectSpray> self(this);
    onStageCompleted.Invoke();
    // A listener that moves the stage on at once switches the task off, and
    // with it the exit, which runs on the task.
    if (!self || !gameObject().activeInHierarchy() || !sprayBottle) return;
    StartSequence(BottleExit());
}

engine::Sequence InsectSpray::BottleExit() {
    engine::GameObject* bottle = sprayBottle.get();
    const engine::Ref<engine::SpriteRenderer> renderer(bottle->GetComponent<engine::SpriteRenderer>());
    const engine::Color colour = renderer ? renderer->color() : engine::Color::white();
    const engine::Vector3 start = bottle->transform().position();
    const engine::Vector3 from{start.x, start.y, 0.0f};
    const engine::Vector3 to{start.x + kExitDistance, start.y, 0.0f};
    float elapsed = 0.0f;
    while (elapsed < kExitSeconds) {
        elapsed += engine::Time::deltaTime();
        const float t = engine::Mathf::Clamp01(elapsed / kExitSeconds);
        TaskSupport::MoveTo(sprayBottle, engine::Vector3::Lerp(from, to, t));
        if (engine::SpriteRenderer* r = renderer.get()) r->SetColor(colour.WithAlpha(1.0f - t));
        co_await engine::Wait::NextFrame();
    }
    TaskSupport::SetActive(sprayBottle, false);
}
