#include "app/run_game.hpp"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/autoplay.hpp"
#include "app/data_folder.hpp"
#include "app/demo_content.hpp"
#include "app/demo_wallet.hpp"
#include "app/game_scene.hpp"
#include "app/observer.hpp"
#include "app/trace.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/app_settings.hpp"
#include "engine/platform/wall_clock.hpp"
#include "engine/storage/file_key_value_store.hpp"
#include "engine/storage/prefs.hpp"
#include "game/core/platform_path.hpp"
#include "game/core/xml_path.hpp"
#include "game/economy/money_manager.hpp"
#include "game/level/level_manager.hpp"

namespace app {
namespace {

// Game seconds a vehicle may take, from the end of the one before (or the
// launch) to its own end. The demo vehicles take well under a minute; a road
// that does not end within this is stuck, and the run says so instead of
// hanging.
constexpr double kSecondsPerVehicle = 300.0;

// While no observer listens (opening the store, building and tearing down the
// scene), the game's warnings and errors still reach the player; its chatter
// does not.
class ProblemSink {
public:
    explicit ProblemSink(std::ostream& err)
        : id_(engine::Log::AddSink([&err](const engine::LogEntry& entry) {
              if (entry.level != engine::LogLevel::Info) err << "restore: " << entry.text << '\n';
          })) {}
    ~ProblemSink() { engine::Log::RemoveSink(id_); }
    ProblemSink(const ProblemSink&) = delete;
    ProblemSink& operator=(const ProblemSink&) = delete;

private:
    int id_;
};

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", seconds);
    return text;
}

struct Played {
    int vehicles = 0;
    int stages = 0;
    int ads = 0;
    int events = 0;
    int parts = 0;
    double revenue = 0.0;
    double gameSeconds = 0.0;
    long frames = 0;
    std::string nextRoad;
    bool stuck = false;
};

// Steps the launch until `wanted` vehicles are restored or one of them takes
// too long.
Played Play(GameScene& game, Trace& trace, int wanted, std::ostream& err) {
    Observer observer(game, trace);
    Autoplay player(game);
    Played played;
    double vehicleSince = 0.0;
    int restored = 0;
    while (observer.vehiclesRestored() < wanted) {
        player.BeforeFrame();
        game.scene.Step(GameScene::kFrame);
        observer.AfterFrame();
        const double now = engine::Time::timeAsDouble();
        if (observer.vehiclesRestored() != restored) {
            restored = observer.vehiclesRestored();
            vehicleSince = now;
        }
        if (now - vehicleSince > kSecondsPerVehicle) {
            const int vehicle = game.levelManager ? game.levelManager->levelCurrent : 0;
            const std::string what = observer.VehicleName(vehicle) + " was not restored within " +
                                     Seconds(kSecondsPerVehicle) + " of game time; stuck at " +
                                     observer.Whereabouts();
            trace.Line(now, "stuck: " + what);
            err << "restore: " << what << '\n';
            played.stuck = true;
            break;
        }
    }
    played.vehicles = observer.vehiclesRestored();
    played.stages = observer.stagesDone();
    played.ads = observer.adsShown();
    played.events = observer.analyticsEvents();
    played.parts = observer.partsChosen();
    played.revenue = observer.adRevenue();
    played.gameSeconds = game.scene.clock().time;
    played.frames = game.scene.clock().frameCount;

    const int vehicles = static_cast<int>(game.vehicles.size());
    if (vehicles > 0) {
        const int next = LevelManager::WrapLevel(engine::Prefs::GetInt("LevelUnlock"), vehicles);
        const int stage = engine::Prefs::GetInt(LevelManager::StageUnlockKey(next));
        played.nextRoad = observer.VehicleName(next) + ", stage " + std::to_string(stage + 1);
    }
    return played;
}

// The wallet as the next run will find it; none, with the game's own
// warning or error already said, when there is none to find.
std::optional<MoneyData> KeptWallet() {
    if (!PlatformPath::IsExists(std::string(MoneyManager::kFileName) + ".xml")) return std::nullopt;
    return XmlPath::Get<MoneyData>(MoneyManager::kFileName);
}

}  // namespace

int RunGame(const Options& options, std::ostream& out, std::ostream& err) {
    return RunGame(options, DemoVehicles(), out, err);
}

int RunGame(const Options& options, std::vector<DemoVehicle> table, std::ostream& out, std::ostream& err) {
    const auto wallStart = std::chrono::steady_clock::now();
    const std::filesystem::path folder =
        options.dataFolder.empty() ? std::filesystem::path(engine::AppSettings::PersistentDataPath())
                                   : std::filesystem::path(options.dataFolder);
    const DataFolderCheck check = PrepareDataFolder(folder);
    if (!check.usable) {
        err << "restore: cannot keep the progress: " << check.problem << '\n';
        return kExitDataFolder;
    }
    engine::AppSettings::SetPersistentDataPath(folder.string());
    const DataFolderCheck walletCheck = PrepareFilePlace(MoneyManager::FilePath());
    if (!walletCheck.usable) {
        err << "restore: cannot keep the wallet: " << walletCheck.problem << '\n';
        return kExitDataFolder;
    }
    if (options.clock) {
        engine::WallClock::Set(options.clock->ToInstant());
        engine::WallClock::SetLocalOffsetMinutes(options.clock->OffsetMinutes());
    }

    std::unique_ptr<engine::FileKeyValueStore> store;
    {
        ProblemSink problems(err);
        store = std::make_unique<engine::FileKeyValueStore>(folder);
    }
    if (!store->IsPersisting()) {
        err << "restore: cannot keep the progress: the saved progress in " << store->FilePath().string()
            << ' ' << store->Problem() << "; it is left as it is\n";
        return kExitDataFolder;
    }
    // A folder that takes a scratch file may still refuse the store's own
    // write (its temporary name taken by a folder, a file-size limit): found
    // now, not after a vehicle was played for nothing.
    if (!store->SaveNow()) {
        err << "restore: cannot keep the progress: " << store->Problem() << '\n';
        return kExitDataFolder;
    }

    Trace trace(out, options.quiet);
    const int wanted = options.vehicles.value_or(static_cast<int>(table.size()));
    Played played;
    {
        engine::ScopedPrefs prefs(*store);
        std::unique_ptr<GameScene> game;
        {
            // Managers that are switched on as the scene is built already read
            // the store, and may find it wanting.
            ProblemSink problems(err);
            game = std::make_unique<GameScene>(std::move(table));
        }
        played = Play(*game, trace, wanted, err);
        ProblemSink problems(err);
        game.reset();
    }
    const bool saved = store->Flush();
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    out << "summary: " << Trace::Count(played.vehicles, "vehicle", "vehicles") << " restored ("
        << Trace::Count(played.stages, "stage", "stages") << ") in " << Seconds(played.gameSeconds)
        << " of game time, " << played.frames << " frames, " << Seconds(wallSeconds) << " of wall time\n";
    out << "summary: " << Trace::Count(played.parts, "part", "parts") << " chosen, "
        << Trace::Count(played.ads, "ad", "ads") << " shown, " << UsDollars(played.revenue)
        << " of ad revenue, " << Trace::Count(played.events, "analytics event", "analytics events")
        << " sent\n";
    if (!saved) {
        err << "restore: the progress could not be written to " << store->FilePath().string() << '\n';
        return kExitDataFolder;
    }
    out << "summary: progress kept in " << store->FilePath().string() << "; the next run starts at "
        << played.nextRoad << '\n';
    if (const std::optional<MoneyData> wallet = KeptWallet()) {
        out << "summary: wallet of " << demo::WalletText(*wallet) << " kept in " << MoneyManager::FilePath()
            << '\n';
    }
    return played.stuck ? kExitStuck : kExitPlayed;
}

}  // namespace app
