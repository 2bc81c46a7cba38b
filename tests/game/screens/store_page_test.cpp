/*
 * Checks which addresses and package identifiers StorePage accepts and what opening a page does.
 * An opening goes through those checks first: an accepted address reaches the device and, when
 * asked, sets the noAdsFocus marker. A refused one returns false and logs a warning with the label
 * its caller gave. The accepted schemes and the page prefix are static settings, so tests put the
 * defaults back around their changes.
 */
#include "game/screens/store_page.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/screens/popup_world.hpp"

namespace {

using services::DevicePlatform;

TEST(StorePageAddress, OnlyAnAcceptedSchemeWithAHostAndNoBlankOrControlCharacterIsSafe) {
    StorePage::settings() = {};
    struct Case {
        const char* address;
        DevicePlatform platform;
        bool safe;
    };
    // Schemes match in either case, and a user, port, query and fragment may accompany the host.
    // The market scheme is refused on iPhone and the itms-apps scheme on desktop, while plain http
    // is refused by default. A user name with nothing after the @ does not count as a host, and a
    // blank is refused even in front of the address.
    for (const Case& c : {
             Case{"https://store.example.com/apps/com.example.game", DevicePlatform::Desktop, true},
             Case{"HTTPS://STORE.EXAMPLE.COM", DevicePlatform::WebBrowser, true},
             Case{"https://user@store.example.com:443/x?y=1#z", DevicePlatform::Android, true},
             Case{"market://details?id=com.example.game", DevicePlatform::Android, true},
             Case{"market://details?id=com.example.game", DevicePlatform::IPhone, false},
             Case{"itms-apps://apps.example.com/app/id1", DevicePlatform::IPhone, true},
             Case{"itms-apps://apps.example.com/app/id1", DevicePlatform::Desktop, false},
             Case{"", DevicePlatform::Android, false},
             Case{"javascript:alert(1)", DevicePlatform::Android, false},
             Case{"http://store.example.com", DevicePlatform::Android, false},
             Case{"file:///etc/passwd", DevicePlatform::Android, false},
             Case{"intent://store.example.com#Intent;end", DevicePlatform::Android, false},
             Case{"https://", DevicePlatform::Android, false},
             Case{"https:///apps", DevicePlatform::Android, false},
             Case{"https://user@/apps", DevicePlatform::Android, false},
             Case{"https:store.example.com", DevicePlatform::Android, false},
             Case{"store.example.com/apps", DevicePlatform::Android, false},
             Case{"https://store.example.com/a b", DevicePlatform::Android, false},
             Case{"https://store.example.com/\n", DevicePlatform::Android, false},
             Case{"https://store.example.com/\t", DevicePlatform::Android, false},
             Case{"https://store.example.com/\x7f", DevicePlatform::Android, false},
             Case{" https://store.example.com", DevicePlatform::Android, false},
         }) {
        EXPECT_EQ(StorePage::IsSafeAddress(c.address, c.platform), c.safe)
            << c.address << " on " << services::ToString(c.platform);
    }
}

TEST(StorePageAddress, TheAcceptedSchemesAreSettings) {
    // The web schemes are a list, so http can be let in beside https without touching the code.
    StorePage::settings().webSchemes = {"https", "http"};
    StorePage::settings().androidStoreScheme = "";
    EXPECT_TRUE(StorePage::IsSafeAddress("http://store.example.com", DevicePlatform::Android));
    EXPECT_FALSE(StorePage::IsSafeAddress("market://details?id=a", DevicePlatform::Android));
    // The settings outlive the test, so the defaults are put back here. The check after it shows
    // http refused again.
    StorePage::settings() = {};
    EXPECT_FALSE(StorePage::IsSafeAddress("http://store.example.com", DevicePlatform::Android));
}

TEST(StorePageIdentifier, IsDottedSegmentsOfLettersDigitsAndUnderscoresEachStartingWithALetter) {
    for (const char* good : {"com.example.game", "a", "A1_b.c2", "com.example.game_2"})
        EXPECT_TRUE(StorePage::IsSafeIdentifier(good)) << good;
    // Dots may not stand at either end or side by side, and a segment may not begin with a digit
    // or an underscore. Only ASCII letters count, so the ä is refused.
    for (const char* bad : {"", "a b", ".com.example", "com..example", "com.example.", "com.1example",
                            "_com.example", "com/example", "com.example?x=1", "com.exämple", "com.example\n"})
        EXPECT_FALSE(StorePage::IsSafeIdentifier(bad)) << bad;
}

// PopupWorld resets the store page settings when it is built and destroyed, so these tests may
// change the prefix freely. It also supplies the device, store and log they read.
class StorePageOpening : public screens_test::PopupWorld {};

TEST_F(StorePageOpening, TheAppsPageIsThePrefixAndTheReportedIdentifier) {
    services.device.SetPackageIdentifier("com.example.garage");
    EXPECT_TRUE(StorePage::OpenApp("a test", StorePage::Leaving::MarksNoAdsFocus));
    EXPECT_EQ(OpenedAddresses(),
              (std::vector<std::string>{"https://store.example.com/apps/com.example.garage"}));
    EXPECT_EQ(store.GetInt("noAdsFocus"), 1);
}

TEST_F(StorePageOpening, ARefusedAddressOpensNothingMarksNothingAndNamesItsSource) {
    struct Case {
        const char* name;
        std::string prefix;
        std::string identifier;
    };
    // Each part is checked by itself. The prefix joined with "a?b=c" would make an acceptable
    // address with a query, so only the identifier check can stop it. In the last two cases the
    // identifier is well formed and the prefix is at fault.
    for (const Case& c : {Case{"no identifier", "https://store.example.com/apps/", ""},
                          Case{"an identifier with a blank", "https://store.example.com/apps/", "a b"},
                          Case{"an identifier that adds a query", "https://store.example.com/apps/", "a?b=c"},
                          Case{"a prefix without a host", "https:///", "com.example.game"},
                          Case{"a script prefix", "javascript:", "alert"}}) {
        SCOPED_TRACE(c.name);
        // An earlier case's warning would satisfy this one's check, so the log is cleared each
        // time. The store needs no clearing, as no case may write the marker.
        log.Clear();
        services.device.ClearCalls();
        StorePage::settings().prefix = c.prefix;
        services.device.SetPackageIdentifier(c.identifier);
        EXPECT_FALSE(StorePage::OpenApp("the test's button", StorePage::Leaving::MarksNoAdsFocus));
        EXPECT_TRUE(OpenedAddresses().empty());
        EXPECT_FALSE(store.HasKey("noAdsFocus"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the test's button"));
    }
}

TEST_F(StorePageOpening, AnUnmarkedOpeningLeavesTheFocusMarkerAlone) {
    // Open takes a complete address and does not add the prefix or the identifier.
    EXPECT_TRUE(StorePage::Open("https://store.example.com/x", "a test", StorePage::Leaving::Unmarked));
    EXPECT_EQ(OpenedAddresses(), (std::vector<std::string>{"https://store.example.com/x"}));
    EXPECT_FALSE(store.HasKey("noAdsFocus"));
}

}  // namespace
