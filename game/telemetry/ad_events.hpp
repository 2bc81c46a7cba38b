#pragma once

namespace Quillon::Core {

// Advertising and session event names declared beside the analytics; the
// events the game sends are the telemetry manager's, and nothing uses these.
enum class AdEvents {
    Ads_MREC_shown,
    Ads_banner_shown,
    Ads_interstitial_shown,
    Ads_rewarded_shown,
    Ads_AppOpen_shown,
    Privacy_popup_shown,
    Privacy_popup_closed,
    Privacy_link_tapped,
    Launch_first_time,
    Session_start,
    Session_end,
};

}  // namespace Quillon::Core
