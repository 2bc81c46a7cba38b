/*
 * Follows a launch from outside and writes a trace line for each change it notices. Two paths feed
 * it: OnLog runs inside the game's own logging calls, which catches a stage at the moment it is
 * let go, and AfterFrame polls the screens, stage, choices and service calls once a frame. Both
 * share stage_, task_ and taskIndex_, and whichever sees a task end first clears them, so the
 * other does not report it again. The first two vehicles are read through the stage's task
 * counter, later ones through each task's completion hook.
 */
#include "app/observer.hpp"

#include <algorithm>
#include <sstream>
#include <typeinfo>
#include <variant>

#include "app/game_scene.hpp"
#include "engine/core/time.hpp"
#include "engine/storage/prefs.hpp"
#include "game/level/car_stage.hpp"
#include "game/level/car_task.hpp"
#include "game/level/level_manager.hpp"
#include "game/level/z_task.hpp"
#include "game/rewards/canvas_reward.hpp"
#include "game/rewards/part_choice.hpp"
#include "game/screens/dialog.hpp"
#include "game/screens/screen_type_name.hpp"
#include "game/screens/ui_gameplay.hpp"
#include "game/screens/ui_manager.hpp"

namespace app {
namespace {

// The game's own console lines that a player would notice, as the trace says them.
struct KnownLine {
    // Matched against the start of the log line; the rest of that line is ignored and says is
    // written in its place.
    const char* prefix;
    const char* says;
};
constexpr KnownLine kKnownLines[] = {
    {"AdsManager: ad SDK initialised", "ad SDK ready"},
    {"Fetch Remote data loaded", "remote configuration fetched and applied"},
};

bool StartsWith(const std::string& text, const char* prefix) {
    // A reverse search from position 0 can match only there, so the rest of the text is not
    // scanned.
    return text.rfind(prefix, 0) == 0;
}

std::string Percent(float fraction) {
    // Adding a half before the cut rounds to the nearest whole: 0.256 becomes 26.1 and gives
    // "26%". Values outside 0 to 1 are clamped first, so 1.2 gives "100%".
    return std::to_string(static_cast<int>(std::clamp(fraction, 0.0f, 1.0f) * 100.0f + 0.5f)) + "%";
}

std::string AdName(services::AdFormat format) {
    // There is no default case, so a compiler can warn when a new format is left out; the return
    // below covers a value outside the enumeration.
    switch (format) {
        case services::AdFormat::AppOpen:
            return "app-open ad";
        case services::AdFormat::Rewarded:
            return "rewarded video";
        case services::AdFormat::Interstitial:
            return "interstitial";
    }
    return "ad";
}

std::string Parameters(const std::vector<services::AnalyticsParameter>& parameters) {
    if (parameters.empty()) return "";
    std::ostringstream out;
    out << " (";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        out << (i ? ", " : "") << parameters[i].name << '=';
        // The value is a variant, and the generic lambda prints whichever type it holds.
        std::visit([&](const auto& v) { out << v; }, parameters[i].value);
    }
    out << ')';
    return out.str();
}

}  // namespace

Observer::Observer(GameScene& game, Trace& trace) : game_(game), trace_(trace) {
    // The sink captures this object, so it has to be removed in the destructor; a line logged
    // after that would otherwise call into a dead observer.
    sink_ = engine::Log::AddSink([this](const engine::LogEntry& entry) { OnLog(entry); });
}

Observer::~Observer() {
    engine::Log::RemoveSink(sink_);
}

void Observer::Say(const std::string& text) {
    trace_.Line(engine::Time::timeAsDouble(), text);
}

// Takes a zero-based index. One outside the table gives the number alone, without a name in
// brackets.
std::string Observer::VehicleName(int vehicle) const {
    std::string name = "vehicle " + std::to_string(vehicle + 1);
    if (vehicle >= 0 && vehicle < static_cast<int>(game_.vehicles.size()))
        name += " (" + game_.vehicles[static_cast<std::size_t>(vehicle)].name + ")";
    return name;
}

// Index 0 of a car with three stages gives "stage 1 of 3" and the stage's title in quotes. Without
// a known vehicle only the number is given, and without a known stage the title is left off.
std::string Observer::StageName(int vehicle, int stage) const {
    std::string name = "stage " + std::to_string(stage + 1);
    if (vehicle < 0 || vehicle >= static_cast<int>(game_.vehicles.size())) return name;
    const auto& stages = game_.vehicles[static_cast<std::size_t>(vehicle)].car.listCarStage;
    name += " of " + std::to_string(stages.size());
    if (stage >= 0 && stage < static_cast<int>(stages.size()))
        name += " \"" + stages[static_cast<std::size_t>(stage)].nameStage + "\"";
    return name;
}

std::string Observer::TaskName(std::size_t index) const {
    const CarStage* stage = stage_.get();
    std::string name = "task " + std::to_string(index + 1);
    if (!stage) return name;
    // The two task lists hold different types, so the shared wording is a generic lambda. A task
    // that is already gone still gets its number and the total.
    const auto named = [&](const auto& tasks) {
        name += " of " + std::to_string(tasks.size());
        if (index < tasks.size())
            if (const auto* task = tasks[index].get()) name += " \"" + task->gameObject().name() + "\"";
    };
    if (SecondModel())
        named(stage->_carTasks);
    else
        named(stage->_tasks);
    return name;
}

void Observer::OnLog(const engine::LogEntry& entry) {
    // Warnings and errors are passed on whole, whereas an information line is used only when its
    // text is one that is known here.
    if (entry.level != engine::LogLevel::Info) {
        Say((entry.level == engine::LogLevel::Warning ? "warning: " : "error: ") + entry.text);
        return;
    }
    // What ended the task is said before the task ends.
    if (entry.text == "LoadNextTask" || entry.text == "FadeLoading" || entry.text == "End Car")
        kit_.Look(task_.get());
    NotePopupLine(entry.text);
    // The stage says so as its last task ends, in the same call that lets the
    // stage go, so this is the one moment it can still be read.
    if (entry.text == "LoadNextTask") {
        if (CarStage* stage = stage_.get()) ReadTaskEnd(*stage);
        return;
    }
    // The level manager lets a stage go with one of these; a last task that
    // finished the stage by calling the level manager itself (a send-off)
    // never went through the stage, so this is where it ends.
    if (entry.text == "FadeLoading" || entry.text == "End Car")
        if (CarStage* stage = stage_.get()) LetGo(*stage);
    // The level manager says so once the last stage of a vehicle is through.
    if (entry.text == "End Car") {
        // The vehicle is read from the level manager rather than from stageVehicle_, which belongs
        // to the last stage seen by WatchStage.
        ++vehiclesRestored_;
        const LevelManager* level = game_.levelManager;
        Say(VehicleName(level ? level->levelCurrent : -1) + " restored");
        return;
    }
    for (const KnownLine& line : kKnownLines)
        if (StartsWith(entry.text, line.prefix)) Say(line.says);
}

// The order shapes the trace. The kit is read before WatchStage can close the task, so "put down"
// or "scrubbed" comes before "done"; a task first seen by WatchStage reaches the kit on a later
// look. WatchPartChoice follows WatchStage because WatchTask sets up the choice it reads.
void Observer::AfterFrame() {
    kit_.Look(task_.get());
    WatchScreens();
    WatchPopups();
    WatchStage();
    behaviours_.AfterFrame(stage_.get());
    WatchPartChoice();
    WatchCarRewards();
    WatchNextLevelButton();
    WatchAds();
    WatchAnalytics();
    rewards_.AfterFrame();
}

void Observer::WatchScreens() {
    std::vector<std::string> open;
    if (const UIManager* ui = UIManager::Instance())
        for (const auto& dialog : ui->dialogList)
            if (const DialogBase* d = dialog.get()) open.push_back(ScreenTypeName(typeid(*d)));
    // Closings are said before openings, so a change from one screen to another reads in that
    // order. Names are compared, not objects: two open dialogs of the same type count as one.
    for (const std::string& name : screens_)
        if (std::find(open.begin(), open.end(), name) == open.end()) Say("screen " + name + " closed");
    for (const std::string& name : open)
        if (std::find(screens_.begin(), screens_.end(), name) == screens_.end())
            Say("screen " + name + " opened");
    screens_ = std::move(open);
}

void Observer::WatchStage() {
    const LevelManager* level = game_.levelManager;
    CarStage* stage = level ? level->tempStage.get() : nullptr;
    // A different stage object, or none, resets everything known about the old task. An index of
    // -1 means that no task is watched, which keeps ReadTaskEnd and LetGo from reporting an end.
    if (stage != stage_.get()) {
        stage_ = stage;
        task_ = nullptr;
        taskIndex_ = -1;
        taskCompleted_.Reset();
        stageDone_ = false;
        if (stage) {
            stageVehicle_ = level->levelCurrent;
            stageIndex_ = level->stageCurrent;
            // The vehicle is announced only when it differs from that of the previous stage, so
            // its later stages get just their own line. lastVehicle_ begins at -1, which lets the
            // very first vehicle be announced.
            if (stageVehicle_ != lastVehicle_) Say(VehicleName(stageVehicle_) + " started");
            lastVehicle_ = stageVehicle_;
            Say(StageName(stageVehicle_, stageIndex_) + " started");
        }
    }
    if (!stage) return;
    if (SecondModel())
        WatchCarTask(*stage);
    else
        WatchTask(*stage);
}

// The stage counts its tasks up as each one ends; past the last, the stage is through.
void Observer::ReadTaskEnd(CarStage& stage) {
    // Progress is read first, so a last quarter reached in the same step is said before "done".
    if (task_) WatchProgress(stage);
    // With three tasks and index 1 watched, idStage 2 ends the task and the stage goes on; with
    // index 2 watched, idStage 3 ends both.
    if (taskIndex_ >= 0 && stage.idStage > taskIndex_)
        EndWatchedTask(stage.idStage >= static_cast<int>(stage._tasks.size()));
}

void Observer::LetGo(CarStage& stage) {
    ReadTaskEnd(stage);
    // Reached with a task still watched when the counter did not move past it. Only the last task
    // then counts as done; a stage left in the middle gets no "done" line.
    if (!stageDone_ && taskIndex_ >= 0 && taskIndex_ == static_cast<int>(stage._tasks.size()) - 1)
        EndWatchedTask(true);
}

void Observer::EndWatchedTask(bool stageThrough) {
    TaskDone();
    if (stageThrough) StageDone();
}

void Observer::TaskDone() {
    // The name is built from taskIndex_, so the line has to be said before the index is cleared.
    Say(TaskName(static_cast<std::size_t>(taskIndex_)) + " done");
    taskIndex_ = -1;
    task_ = nullptr;
    taskCompleted_.Reset();
}

void Observer::StageDone() {
    // The end of a stage can be noticed from the log, from a frame or from a completion hook; the
    // flag lets it be said and counted once.
    if (stageDone_) return;
    stageDone_ = true;
    ++stagesDone_;
    Say(StageName(stageVehicle_, stageIndex_) + " done");
}

void Observer::TaskStarted(engine::Component& task, int index) {
    task_ = &task;
    taskIndex_ = index;
    Say(TaskName(static_cast<std::size_t>(taskIndex_)) + " started (" + ScreenTypeName(typeid(task)) + ")");
}

void Observer::WatchTask(CarStage& stage) {
    // Ends the old task before looking for a new one, so "done" comes before the next "started".
    ReadTaskEnd(stage);
    zTask* current = stage.currentTask.get();
    // TaskDone empties task_, so a finished last task that the stage still holds would look new
    // here. The stageDone_ and idStage tests keep it from being started a second time.
    if (current && current != task_.get() && !stageDone_ &&
        stage.idStage < static_cast<int>(stage._tasks.size())) {
        TaskStarted(*current, stage.idStage);
        nextProgressMark_ = 0.25f;
        progressReset_ = false;
        choice_ = current->gameObject().GetComponentInChildren<CanvasReward>(true);
        // The key is fixed now, from the vehicle and the panel's type, and is what WatchPartChoice
        // looks up in each later frame.
        choiceKey_ = choice_ ? PartChoice::Key(stageVehicle_, choice_->_spritesType) : "";
        choiceCleared_ = false;
        choiceReported_ = false;
    }
}

// A second-model task shows once its object is on, after the cover when it
// asks for one; its completion hook says when it is done, just before the
// stage moves on (and, after its last task, lets go of the stage).
// Its tools report progress to the bar directly.
void Observer::WatchCarTask(CarStage& stage) {
    if (task_)
        if (const UIGameplay* gameplay = UIGameplay::Instance())
            if (const Tarsk::ProgressBar* bar = gameplay->progressBar.get()) ReportProgress(bar->lastProcess);
    const auto id = static_cast<std::size_t>(stage.taskId);
    if (stage.taskId < 0 || id >= stage._carTasks.size()) return;
    Tarsk::CarTask* current = stage._carTasks[id].get();
    // A task whose object is still off is left for a later frame, so its start is not said while
    // it is hidden.
    if (!current || current == task_.get() || !current->gameObject().activeInHierarchy()) return;
    TaskStarted(*current, stage.taskId);
    nextProgressMark_ = 0.25f;
    progressReset_ = false;
    taskCompleted_ = current->OnComplete.AddListener([this] {
        // Read through the reference, not the stage parameter, because the hook fires long after
        // this call has returned and the stage may be gone.
        CarStage* running = stage_.get();
        const bool last = running && running->IsTaskLast();
        TaskDone();
        if (last) StageDone();
    });
}

void Observer::WatchProgress(CarStage& stage) {
    ReportProgress(stage.progressTask);
}

void Observer::ReportProgress(float progress) {
    // The stage and the bar hold the last task's progress until the new task starts its own.
    if (progress < nextProgressMark_) progressReset_ = true;
    // With the mark at 0.25, a leftover 1.0 is ignored until a lower value such as 0 arrives. A
    // jump to 0.6 then says "progress 60%" once and moves the mark to 0.75. At 1.0 the mark ends
    // at 1.25, so a full bar is not repeated.
    if (!progressReset_ || progress < nextProgressMark_) return;
    while (nextProgressMark_ <= progress && nextProgressMark_ <= 1.0f) nextProgressMark_ += 0.25f;
    Say("progress " + Percent(progress));
}

void Observer::WatchPartChoice() {
    const CanvasReward* panel = choice_.get();
    if (!panel || choiceReported_) return;
    // The panel forgets the earlier choice when it starts; only a choice stored after that is this one.
    if (!engine::Prefs::HasKey(choiceKey_)) {
        choiceCleared_ = true;
        return;
    }
    // A key that has been there since the task began holds an earlier choice, so it is not
    // reported until it has been seen missing once.
    if (!choiceCleared_) return;
    choiceReported_ = true;
    ++partsChosen_;
    const int option = engine::Prefs::GetInt(choiceKey_);
    // Takes what follows the first dash of the key. Without a dash, find gives npos, which wraps
    // to 0 when one is added, and the whole key is used.
    const std::string kind = choiceKey_.substr(choiceKey_.find('-') + 1);
    Say("part chosen for " + VehicleName(stageVehicle_) + ": " + kind + " option " +
        std::to_string(option + 1) + " of " + std::to_string(panel->btnRewards.size()));
}

void Observer::WatchNextLevelButton() {
    const UIGameplay* gameplay = UIGameplay::Instance();
    const engine::Button* button = gameplay ? gameplay->btnNextLevel.get() : nullptr;
    const bool shown = button && button->gameObject().activeInHierarchy();
    // Only the change from hidden to shown is said; the stored state makes a button that stays up
    // silent.
    if (shown && !nextLevelShown_) Say("next-level button shown");
    nextLevelShown_ = shown;
}

void Observer::WatchAds() {
    const auto& calls = game_.services.ads.Calls();
    for (; adCalls_ < calls.size(); ++adCalls_)
        if (const auto* show = std::get_if<services::ShowRequested>(&calls[adCalls_])) {
            ++adsShown_;
            Say("ad shown: " + AdName(show->format));
        }
}

void Observer::WatchAnalytics() {
    const auto& calls = game_.services.analytics.Calls();
    for (; analyticsCalls_ < calls.size(); ++analyticsCalls_) {
        // Only events go into the summary's count; user properties are traced but not counted.
        if (const auto* event = std::get_if<services::EventLogged>(&calls[analyticsCalls_])) {
            ++analyticsEvents_;
            Say("analytics event " + event->name + Parameters(event->parameters));
        } else if (const auto* property = std::get_if<services::UserPropertySet>(&calls[analyticsCalls_])) {
            Say("analytics user property " + property->name + " = " + property->value);
        }
    }
}

std::string Observer::Whereabouts() const {
    const CarStage* stage = stage_.get();
    if (!stage) {
        std::string screens;
        for (const std::string& name : screens_) screens += (screens.empty() ? "" : ", ") + name;
        return "no stage running; open screens: " + (screens.empty() ? std::string("none") : screens);
    }
    std::string where = StageName(stageVehicle_, stageIndex_);
    // Between two tasks the index is -1 and the stage is named alone.
    if (taskIndex_ >= 0) where += ", " + TaskName(static_cast<std::size_t>(taskIndex_));
    return where;
}

}  // namespace app
