/*
 * Checks records kept as XML text in prefs: what a read answers, where damaged text goes, and
 * which keys are remembered for deletion. The table cases store one entry, read it, compare the
 * entries and the log, and then use DeleteSavedKeys to find out whether the read remembered the
 * key. Reading, not writing, is what puts a key on that list. The list outlives a test, while the
 * store and the log are new each time.
 */
#include "game/core/xml_prefs.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "engine/storage/prefs.hpp"
#include "tests/game/support/stored_records.hpp"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Prefs;

using stored_records::Answer;
using stored_records::Crate;
using stored_records::Expected;

class XmlPrefsTest : public testing::Test {
protected:
    engine::MemoryKeyValueStore store;
    // Declared after the store it refers to, so it is taken down first and prefs do not point at a
    // destroyed store.
    engine::ScopedPrefs prefs{store};
    LogCapture log;

    // `keys` lives for the process: every test reads keys of its own.
    static std::string Key(std::string_view what) {
        // The test's name makes the key unique. In the table it includes the case, as in
        // AnswerKeysStoreAndLog/Sound.crate.
        return std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "." +
               std::string(what);
    }
};

struct StateCase {
    const char* name;
    std::optional<std::string> text;  // none: no entry; a number entry when the text is "#7"
    Answer answer;
    bool remembered;
    std::optional<std::string> leftUnderKey;  // the entry under the key afterwards
    std::optional<std::string> leftAside;     // under "<key>.damaged-1"
    const char* warning;                      // the one warning, or none
};

// The fixture already derives from testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class XmlPrefsStates : public XmlPrefsTest, public testing::WithParamInterface<StateCase> {};

void Store(const std::string& key, const std::string& text) {
    if (text.starts_with("#")) {
        // Text that starts with # becomes a number entry: #7 is stored as the int 7. Entry writes
        // it back in the same form, so before and after can be compared as text.
        Prefs::SetInt(key, std::stoi(text.substr(1)));
    } else {
        Prefs::SetString(key, text);
    }
}

std::optional<std::string> Entry(const std::string& key) {
    if (!Prefs::HasKey(key)) return std::nullopt;
    // The key is known to exist by now, so getting the default back means the entry is not a
    // string, and it is then read as an int. A case must not store \x01 itself, which would look
    // the same.
    const std::string text = Prefs::GetString(key, "\x01");
    return text == "\x01" ? "#" + std::to_string(Prefs::GetInt(key)) : text;
}

TEST_P(XmlPrefsStates, AnswerKeysStoreAndLog) {
    const StateCase& c = GetParam();
    const std::string key = Key("crate");
    if (c.text) Store(key, *c.text);

    const std::optional<Crate> read = XmlPrefs::Get<Crate>(key);

    EXPECT_EQ(read, Expected(c.answer));
    EXPECT_EQ(Entry(key), c.leftUnderKey);
    EXPECT_EQ(Entry(key + ".damaged-1"), c.leftAside);
    if (c.warning) {
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
        EXPECT_NE(log.Entries()[0].text.find(c.warning), std::string::npos) << log.Entries()[0].text;
        EXPECT_NE(log.Entries()[0].text.find(key), std::string::npos) << "names the key";
    } else {
        EXPECT_TRUE(log.Entries().empty());
    }

    // Whether the key was remembered shows in what DeleteSavedKeys deletes.
    XmlPrefs::Set(key, Crate{9, true});
    // The Set above puts an entry under the key whatever the read did to it, and Set alone
    // remembers nothing. The entry therefore vanishes here just when the read remembered the key.
    XmlPrefs::DeleteSavedKeys();
    EXPECT_EQ(Prefs::HasKey(key), !c.remembered);
}

const std::string kSound = "<?xml version=\"1.0\"?><Crate><count>5</count><open>false</open></Crate>";

// A sound record is remembered even when it is of another kind; missing and damaged entries are
// not. CutOff keeps 40 characters and so ends inside the closing tag of count. ANumber is moved
// aside as a number, still #7, and not turned into text.
INSTANTIATE_TEST_SUITE_P(
    Cases, XmlPrefsStates,
    testing::Values(
        StateCase{"Missing", std::nullopt, Answer::Fresh, false, std::nullopt, std::nullopt, nullptr},
        StateCase{"Sound", kSound, Answer::Stored, true, kSound, std::nullopt, nullptr},
        StateCase{"OtherRecord", "<Barrel><count>5</count></Barrel>", Answer::None, true,
                  "<Barrel><count>5</count></Barrel>", std::nullopt, "holds no Crate"},
        StateCase{"NotXml", "count=5", Answer::Fresh, false, std::nullopt, "count=5", "damaged-1"},
        StateCase{"CutOff", kSound.substr(0, 40), Answer::Fresh, false, std::nullopt, kSound.substr(0, 40),
                  "damaged-1"},
        StateCase{"InvalidValue", "<Crate><count>many</count></Crate>", Answer::Fresh, false, std::nullopt,
                  "<Crate><count>many</count></Crate>", "count: \"many\""},
        StateCase{"OutOfRange", "<Crate><count>99999999999</count></Crate>", Answer::Fresh, false,
                  std::nullopt, "<Crate><count>99999999999</count></Crate>", "damaged-1"},
        StateCase{"EmptyText", "", Answer::Fresh, false, std::nullopt, "", "damaged-1"},
        StateCase{"ANumber", "#7", Answer::Fresh, false, std::nullopt, "#7", "damaged-1"}),
    [](const testing::TestParamInfo<StateCase>& info) { return info.param.name; });

TEST_F(XmlPrefsTest, ADamagedTextGoesToTheFirstFreeAsideKey) {
    const std::string key = Key("crate");
    Prefs::SetString(key + ".damaged-1", "earlier");
    Prefs::SetString(key, "later");
    EXPECT_EQ(XmlPrefs::Get<Crate>(key), Crate{});
    EXPECT_EQ(Prefs::GetString(key + ".damaged-1"), "earlier");
    EXPECT_EQ(Prefs::GetString(key + ".damaged-2"), "later");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, key + ".damaged-2"));
}

TEST_F(XmlPrefsTest, SetReplacesTheTextAndGetReadsItBack) {
    const std::string key = Key("crate");
    // The old text holds another record, which does not keep Set from replacing it or make it log.
    Prefs::SetString(key, "<Barrel />");
    XmlPrefs::Set(key, Crate{5, false});
    EXPECT_EQ(Prefs::GetString(key),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<Crate>\n  <count>5</count>\n  <open>false</open>\n</Crate>\n");
    EXPECT_EQ(XmlPrefs::Get<Crate>(key), (Crate{5, false}));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(XmlPrefsTest, AKeyReadOftenIsRememberedOnceAndSetAloneRemembersNothing) {
    const std::string read = Key("read");
    const std::string written = Key("written");
    XmlPrefs::Set(read, Crate{});
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(XmlPrefs::Get<Crate>(read).has_value());
    XmlPrefs::Set(written, Crate{});

    XmlPrefs::DeleteSavedKeys();
    EXPECT_FALSE(Prefs::HasKey(read));
    EXPECT_TRUE(Prefs::HasKey(written));
    // The list stays: the key is deleted again once written again.
    XmlPrefs::Set(read, Crate{});
    XmlPrefs::DeleteSavedKeys();
    EXPECT_FALSE(Prefs::HasKey(read));
}

TEST_F(XmlPrefsTest, DeleteKeyRemovesOneEntryAndDeleteAllKeyEveryEntry) {
    const std::string a = Key("a");
    XmlPrefs::Set(a, Crate{});
    // Put in directly as an int, not through XmlPrefs: DeleteKey of another key leaves it, and
    // DeleteAllKey removes it all the same.
    Prefs::SetInt("LevelUnlock", 2);
    XmlPrefs::DeleteKey(a);
    // Deleting a key that has no entry must pass quietly.
    XmlPrefs::DeleteKey(Key("never stored"));
    EXPECT_FALSE(Prefs::HasKey(a));
    EXPECT_TRUE(Prefs::HasKey("LevelUnlock"));
    XmlPrefs::DeleteAllKey();
    EXPECT_FALSE(Prefs::HasKey("LevelUnlock"));
}

}  // namespace
