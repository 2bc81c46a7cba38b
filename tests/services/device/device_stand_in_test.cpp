#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.hpp"
#include "services/device/device_stand_in.hpp"
#include "tests/services/support/test_loop.hpp"

namespace services {
namespace {

const std::string kNotifications = "android.permission.POST_NOTIFICATIONS";

// The loop is declared first because members are built in declaration order and the device takes
// the loop's queue. Destruction runs in reverse, so the queue also outlives the device.
class Device : public ::testing::Test {
protected:
    testing::TestLoop loop;
    DeviceStandIn device{loop.queue};
};

TEST_F(Device, ReachabilityFollowsChangesMadeFromAnotherThread) {
    EXPECT_EQ(device.Reachability(), NetworkReachability::ViaLocalAreaNetwork);
    // Joining at once orders the write before the next read, so the result doesn't depend on
    // thread timing.
    std::thread([&] { device.SetReachability(NetworkReachability::NotReachable); }).join();
    EXPECT_EQ(device.Reachability(), NetworkReachability::NotReachable);
    device.SetReachability(NetworkReachability::ViaCarrierDataNetwork);
    EXPECT_EQ(device.Reachability(), NetworkReachability::ViaCarrierDataNetwork);
}

// `grantedAfter` is kept apart from the script's own answer because the two can differ: a
// permission that is already granted stays granted even when the script refuses.
struct PermissionCase {
    std::string name;
    bool grantedBefore;
    PermissionRequestScript script;
    bool grantedAfter;
    double answeredAt;
};

void PrintTo(const PermissionCase& c, std::ostream* out) {
    *out << c.name;
}

// The fixture already derives from Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class PermissionRequest : public Device, public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(PermissionRequest, AnswersInTheDrainItIsDueWithThePermissionsState) {
    const PermissionCase& c = GetParam();
    device.SetPermissionGranted(kNotifications, c.grantedBefore);
    device.SetPermissionRequestScript(c.script);
    loop.DrainAt(1.0);

    std::optional<bool> answer;
    double answeredAt = -1.0;
    device.RequestPermission(kNotifications, [&](bool granted) {
        answer = granted;
        answeredAt = loop.Now();
    });
    EXPECT_FALSE(answer) << "answered inside the request";
    // The request alone changes nothing; the permission moves to its new state only with the
    // answer.
    EXPECT_EQ(device.HasPermission(kNotifications), c.grantedBefore);
    while (loop.Now() < 5.0) loop.Advance(0.25);

    // The callback reports the permission's resulting state, not the script's raw answer. In
    // RefusedWhileAlreadyGranted the script says false, yet both the answer and the later query
    // are true.
    EXPECT_EQ(answer, c.grantedAfter);
    EXPECT_EQ(answeredAt, c.answeredAt);
    EXPECT_EQ(device.HasPermission(kNotifications), c.grantedAfter);
}

// Requests are made at 1.0, after that time's drain. A delay of 2.0 is therefore answered at 3.0,
// and a delay of 0.0 at 1.25, the next drain.
INSTANTIATE_TEST_SUITE_P(Scripts, PermissionRequest,
                         ::testing::Values(PermissionCase{"Granted", false, {true, 2.0}, true, 3.0},
                                           PermissionCase{"Refused", false, {false, 0.0}, false, 1.25},
                                           PermissionCase{
                                               "RefusedWhileAlreadyGranted", true, {false, 0.0}, true, 1.25}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Device, RecordsEveryCallInOrder) {
    device.HasPermission(kNotifications);
    device.RequestPermission(kNotifications, {});
    // The identifier is fetched while the argument is being built, so its query is logged before
    // the opened URL.
    device.OpenUrl("https://store.example/app?id=" + device.PackageIdentifier());
    device.Platform();
    device.PlayHaptic(HapticFeedback::Selection);
    device.PlayHaptic(HapticFeedback::LightImpact);
    device.PlayHaptic(HapticFeedback::MediumImpact);
    device.Vibrate(50, std::nullopt, true);
    device.Vibrate(20, 75, true);
    device.Reachability();

    EXPECT_EQ(device.Calls(), (std::vector<DeviceCall>{
                                  PermissionQueried{kNotifications, false},
                                  PermissionRequested{kNotifications},
                                  PackageIdentifierQueried{"com.example.restoration"},
                                  UrlOpened{"https://store.example/app?id=com.example.restoration"},
                                  PlatformQueried{DevicePlatform::Android},
                                  HapticPlayed{HapticFeedback::Selection},
                                  HapticPlayed{HapticFeedback::LightImpact},
                                  HapticPlayed{HapticFeedback::MediumImpact},
                                  VibrationRequested{50, std::nullopt, true},
                                  VibrationRequested{20, 75, true},
                                  ReachabilityQueried{NetworkReachability::ViaLocalAreaNetwork},
                              }));
    // Commands leaves out the pure queries. Of the eleven calls above, the permission, package
    // identifier, platform and reachability queries drop out and seven remain, in the same order.
    EXPECT_EQ(device.Commands(), (std::vector<DeviceCall>{
                                     PermissionRequested{kNotifications},
                                     UrlOpened{"https://store.example/app?id=com.example.restoration"},
                                     HapticPlayed{HapticFeedback::Selection},
                                     HapticPlayed{HapticFeedback::LightImpact},
                                     HapticPlayed{HapticFeedback::MediumImpact},
                                     VibrationRequested{50, std::nullopt, true},
                                     VibrationRequested{20, 75, true},
                                 }));
}

// An empty amplitude asks for the default strength and is not the same as 0, which is out of
// range.
struct VibrationCase {
    int milliseconds;
    std::optional<int> amplitude;
    bool warned;
};

void PrintTo(const VibrationCase& c, std::ostream* out) {
    *out << c.milliseconds << " ms at " << (c.amplitude ? std::to_string(*c.amplitude) : "default");
}

class VibrationRequest : public Device, public ::testing::WithParamInterface<VibrationCase> {};

TEST_P(VibrationRequest, AnImpossibleRequestIsRecordedAsAskedAndReported) {
    const VibrationCase& c = GetParam();
    // The capture has to exist before the call so that a warning raised by it falls within the
    // capture's lifetime.
    engine::LogCapture log;
    device.Vibrate(c.milliseconds, c.amplitude, false);
    EXPECT_EQ(device.Calls(),
              (std::vector<DeviceCall>{VibrationRequested{c.milliseconds, c.amplitude, false}}));
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "vibration"), c.warned);
}

// Amplitudes 1 and 255 are the accepted ends, and 0, 256 and -1 fall just outside or below them. A
// length of 0 ms warns even with the valid amplitude 75. A warned request is still logged with the
// values it was given, not clamped ones.
INSTANTIATE_TEST_SUITE_P(Amplitudes, VibrationRequest,
                         ::testing::Values(VibrationCase{20, 1, false}, VibrationCase{20, 255, false},
                                           VibrationCase{20, std::nullopt, false}, VibrationCase{20, 0, true},
                                           VibrationCase{20, 256, true}, VibrationCase{20, -1, true},
                                           VibrationCase{0, 75, true}));

}  // namespace
}  // namespace services
