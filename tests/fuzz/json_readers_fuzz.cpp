// The JSON the game reads: a vehicle's part choices ("rewards_level_{n}"), and
// the remote values ("Ads_Settings" and the whole numbers) through the game's
// own reader of them, which takes the cached copies at start-up exactly as it
// takes fresh ones after a fetch.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/serial/json_record.hpp"
#include "engine/serial/number_text.hpp"
#include "engine/storage/prefs.hpp"
#include "game/level/car_reward.hpp"
#include "game/telemetry/ads_settings_config.hpp"
#include "game/telemetry/telemetry_manager.hpp"
#include "tests/fuzz/record_round_trip.hpp"

namespace {

using fuzz::Check;

constexpr const char* kAdsSettings = "Ads_Settings";
constexpr std::array<const char*, 3> kWholeNumbers = {"ads_show_app_open", "max_time_loadding",
                                                      "cooldown_show_app_open"};

template <class T>
void JsonRoundTrip(std::string_view text) {
    fuzz::RecordRoundTrip<T>(
        text, [](std::string_view t) { return engine::ReadJson<T>(t); },
        [](const T& value) { return engine::WriteJson(value); });
}

struct RemoteValues {
    Ads_Settings_Config settings;
    std::array<int, 3> numbers;
    bool operator==(const RemoteValues&) const = default;
};

// One scene for the whole run, as the game has one.
class Game {
public:
    Game() : telemetry_(scene_.CreateObject("TelemetryManager").AddComponent<TelemetryManager>()) {}

    RemoteValues Taken() const {
        return {
            telemetry_.ads_Settings_Config,
            {telemetry_.ads_show_app_open, telemetry_.max_time_loadding, telemetry_.cooldown_show_app_open}};
    }

    RemoteValues Take(const std::string& settings, const std::array<std::string, 3>& numbers) {
        engine::Prefs::SetString(kAdsSettings, settings);
        for (std::size_t i = 0; i < kWholeNumbers.size(); ++i)
            engine::Prefs::SetString(kWholeNumbers[i], numbers[i]);
        telemetry_.GetConfigLocal();
        return Taken();
    }

private:
    engine::Scene scene_;
    TelemetryManager& telemetry_;
};

Game& TheGame() {
    static Game* game = new Game;  // never torn down: the run ends with the process
    return *game;
}

void RemoteValuesRoundTrip(std::string_view text) {
    Game& game = TheGame();
    const std::string value(text);
    const RemoteValues taken = game.Take(value, {value, value, value});
    std::array<std::string, 3> numbers;
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = engine::FormatInteger(taken.numbers[i]);
    Check(game.Take(engine::WriteJson(taken.settings), numbers) == taken,
          "remote values the game took read back the same once cached");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    JsonRoundTrip<std::vector<CarReward>>(text);
    JsonRoundTrip<Ads_Settings_Config>(text);
    RemoteValuesRoundTrip(text);
    return 0;
}
