// The XML record reader over every record the game declares.
#include <cstdint>
#include <string_view>

#include "engine/serial/xml_record.hpp"
#include "game/level/car_reward.hpp"
#include "game/telemetry/ads_settings_config.hpp"
#include "game/telemetry/logic_adventure_lose.hpp"
#include "game/telemetry/shape_auto_fill.hpp"
#include "tests/fuzz/record_round_trip.hpp"

namespace {

// The comma fold runs one round trip per listed type, left to right, over the same text. Each type
// gets its own reader and writer, so input meant for one record is also tried against the others.
// A record left out of the list below goes unexercised.
template <class... Records>
void RoundTripAll(std::string_view text) {
    (fuzz::RecordRoundTrip<Records>(
         text, [](std::string_view t) { return engine::ReadXml<Records>(t); },
         [](const Records& r) { return engine::WriteXml(r); }),
     ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RoundTripAll<CarReward, Banner_Setting, Interstitial_Setting, Rewarded_Video_Setting, Ads_Settings_Config,
                 shape_auto_fill, logic_adventure_lose>(fuzz::Text(data, size));
    return 0;
}
