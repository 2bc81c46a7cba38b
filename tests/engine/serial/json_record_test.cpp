/*
 * Fixes the text form of records and the way they are read back, using sample record types.
 * Writing gives compact JSON in declared field order; reading returns a value or nothing, and a
 * refusal leaves one warning that names the place and quotes the start of the offending value.
 * Missing, null or unknown members are tolerated, but a value of the wrong kind refuses the whole
 * record. A captured log is inspected next to the result, because the log is how a caller learns
 * the reason.
 */
#include "engine/serial/json_record.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "sample_records.hpp"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::ReadJson;
using engine::WriteJson;
using namespace serial_samples;

using CarRewards = std::vector<CarReward>;

TEST(JsonRecordFormat, ListOfPartChoicesIsACompactArrayOfObjectsWithNumericKinds) {
    CarRewards rewards{{SpritesType::bumper, 2}, {SpritesType::tyres, 0}, {SpritesType::paintColor, 11}};
    // Kinds are stored by number, so renumbering an enumerator would change the meaning of texts
    // already written.
    EXPECT_EQ(WriteJson(rewards),
              R"([{"spritesType":3,"id":2},{"spritesType":0,"id":0},{"spritesType":5,"id":11}])");
    EXPECT_EQ(WriteJson(CarRewards{}), "[]");
}

TEST(JsonRecordFormat, MembersFollowTheDeclaredFieldOrderAtEveryLevel) {
    Ads_Settings_Config config{{1, 30}, {1, 8}};
    // Member names are the field names letter for letter, odd spellings included. Since reading
    // matches names exactly, respelling one would make older texts fall back to defaults.
    EXPECT_EQ(WriteJson(config),
              R"({"interstitial_setting":{"CanShowInterstitial":1,"TimeBetweenDisplays":30},)"
              R"("rewarded_video_setting":{"CanShowRewardedVideo":1,"RewarededVideoClickTimeLimit":8}})");
}

TEST(JsonRecordFormat, FloatsAreWrittenInShortestRoundTripForm) {
    // The float is written at its own precision; widened to double first, 0.1f would come out as
    // 0.10000000149011612.
    EXPECT_EQ(WriteJson(FortunesData{1, 0.1f}), R"({"turn":1,"second":0.1})");
    EXPECT_EQ(WriteJson(std::vector<double>{0.1, 1e300}), "[0.1,1e+300]");
}

TEST(JsonRecordFormat, NonFiniteFloatIsWrittenAsNullWithAWarning) {
    LogCapture log;
    // JSON has no infinity. A null member keeps its default when read, so the value itself is
    // lost, hence the warning.
    EXPECT_EQ(WriteJson(FortunesData{1, INFINITY}), R"({"turn":1,"second":null})");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "null"));
}

TEST(JsonRecordFormat, BrokenUtf8TextIsReplacedInsteadOfThrowing) {
    std::vector<std::string> names{"ok", "bad\xFF"};
    // 0xFF never occurs in UTF-8; it is replaced by U+FFFD, the bytes EF BF BD, and the text
    // before it survives.
    EXPECT_EQ(WriteJson(names), "[\"ok\",\"bad\xEF\xBF\xBD\"]");
}

TEST(JsonRecordRoundTrip, EveryKindReadsBackEqual) {
    Workshop original = FilledWorkshop();
    std::string text = WriteJson(original);
    auto read = ReadJson<Workshop>(text);
    ASSERT_TRUE(read.has_value()) << text;
    EXPECT_EQ(*read, original);
}

TEST(JsonRecordRoundTrip, ListsOfRecordsAndNestedRecordsReadBackEqual) {
    CarRewards rewards{{SpritesType::engine, 4}, {SpritesType::doorHandle, 1}};
    EXPECT_EQ(ReadJson<CarRewards>(WriteJson(rewards)), rewards);

    Ads_Settings_Config config{{1, 30}, {0, 8}};
    EXPECT_EQ(ReadJson<Ads_Settings_Config>(WriteJson(config)), config);
}

TEST(JsonRecordRoundTrip, ValueTreeConversionNeedsNoText) {
    CarRewards rewards{{SpritesType::bumper, 2}};
    engine::OrderedJson json = engine::ToJson(rewards);
    EXPECT_EQ(json.at(0).at("spritesType"), 3);
    EXPECT_EQ(engine::FromJson<CarRewards>(json), rewards);
}

TEST(JsonRecordRead, AnyStandardTextOfTheShapeReads) {
    LogCapture log;
    auto read =
        ReadJson<CarRewards>(" \n[ { \"id\" : 7 , \"spritesType\" : 3 } ,\n{\"spritesType\":0,\"id\":1} ]\n");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, (CarRewards{{SpritesType::bumper, 7}, {SpritesType::tyres, 1}}));
    EXPECT_TRUE(log.Entries().empty());
}

TEST(JsonRecordRead, MissingUnknownAndNullMembersKeepDefaults) {
    auto read = ReadJson<Ads_Settings_Config>(
        R"({"banner_setting":{"BannerFormat":2},"interstitial_setting":{"TimeBetweenDisplays":45,)"
        R"("CanShowInterstitial":null}})");
    ASSERT_TRUE(read.has_value());
    // The null leaves CanShowInterstitial at 0, the absent rewarded_video_setting stays {0, 0},
    // and the unknown banner_setting is skipped. This leniency is for members only: null as the
    // whole text is refused.
    EXPECT_EQ(*read, (Ads_Settings_Config{{0, 45}, {0, 0}}));
}

TEST(JsonRecordRead, MemberNamesMatchExactly) {
    auto read = ReadJson<CarRewards>(R"([{"SpritesType":3,"ID":2}])");
    ASSERT_TRUE(read.has_value());
    // Names in the wrong case count as unknown members, so the item is read with defaults and not
    // refused.
    EXPECT_EQ(*read, (CarRewards{{SpritesType::tyres, 0}}));
}

TEST(JsonRecordRead, FloatFieldAcceptsAnIntegerNumber) {
    // The reverse does not hold: an int field refuses even 2.0.
    EXPECT_EQ(ReadJson<FortunesData>(R"({"turn":1,"second":300})"), (FortunesData{1, 300.0f}));
}

struct RefusedCase {
    // Becomes part of the test's name, which googletest limits to letters, digits and underscores.
    const char* name;
    std::string text;
    // A fragment the single log line must contain, often the path to the bad value, such as [0]/id
    // for the id of the first item.
    const char* logged;
};

class JsonRecordRefuses : public testing::TestWithParam<RefusedCase> {};

TEST_P(JsonRecordRefuses, InputYieldsNoneAndOneLogLine) {
    LogCapture log;
    std::optional<CarRewards> read;
    // Parser errors must end up in the empty result and the log, never in the caller as an
    // exception.
    EXPECT_NO_THROW(read = ReadJson<CarRewards>(GetParam().text));
    EXPECT_FALSE(read.has_value());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "JSON value ArrayOfCarReward refused"));
    EXPECT_TRUE(log.Contains(GetParam().logged)) << log.Entries()[0].text;
}

// The cases move from text that is not JSON, through a wrong outer shape, to single bad fields.
// 2147483648 is one more than a 32-bit int holds. In KindWithoutMember the first item is fine
// without an id, so the path names item 1.
INSTANTIATE_TEST_SUITE_P(
    Inputs, JsonRecordRefuses,
    testing::Values(
        RefusedCase{"EmptyText", "", "malformed"}, RefusedCase{"UnclosedArray", "[{\"id\":1}", "malformed"},
        RefusedCase{"TrailingText", "[] x", "malformed"},
        RefusedCase{"TrailingComma", "[{\"id\":1},]", "malformed"},
        RefusedCase{"SingleQuotes", "[{'id':1}]", "malformed"},
        RefusedCase{"Comment", "[] // none", "malformed"},
        RefusedCase{"ObjectInsteadOfArray", R"({"spritesType":3,"id":2})", "is not a valid ArrayOfCarReward"},
        RefusedCase{"Null", "null", "is not a valid ArrayOfCarReward"},
        RefusedCase{"NumberItem", "[1]", "[0]: 1 is not a valid CarReward"},
        RefusedCase{"TextNumber", R"([{"spritesType":3,"id":"2"}])", "[0]/id: \"2\" is not a valid int"},
        RefusedCase{"Fraction", R"([{"spritesType":3,"id":2.5}])", "[0]/id:"},
        RefusedCase{"WholeFraction", R"([{"spritesType":3,"id":2.0}])", "[0]/id:"},
        RefusedCase{"IntOverflow", R"([{"spritesType":3,"id":2147483648}])", "[0]/id:"},
        RefusedCase{"BooleanNumber", R"([{"spritesType":3,"id":true}])", "[0]/id:"},
        RefusedCase{"KindByName", R"([{"spritesType":"bumper","id":1}])",
                    "[0]/spritesType: \"bumper\" is not a member of SpritesType"},
        RefusedCase{"KindWithoutMember", R"([{"spritesType":0},{"spritesType":4,"id":1}])",
                    "[1]/spritesType: 4 is not a member of SpritesType"},
        RefusedCase{"NegativeKind", R"([{"spritesType":-1}])", "[0]/spritesType:"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST(JsonRecordRefuses, WrongShapeOfANestedRecordRefusesTheWholeRecord) {
    LogCapture log;
    EXPECT_FALSE(ReadJson<Ads_Settings_Config>(R"({"interstitial_setting":[1,2]})").has_value());
    // The path starts at the member, and the whole record is lost even though the other setting is
    // merely absent.
    EXPECT_TRUE(log.Contains("interstitial_setting: [1,2] is not a valid Interstitial_Setting"));
}

// Wraps inner in depth pairs of brackets: Nested(2, "0") gives [[0]].
std::string Nested(int depth, const std::string& inner = "") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner +
           std::string(static_cast<std::size_t>(depth), ']');
}

struct NestingCase {
    const char* name;
    std::string text;
    std::string logged;
};

// Stored and fetched texts are read again at every launch: none of them may
// take the program down, however deep or large, and the diagnostic quotes only
// the start of what was refused.
TEST(JsonRecordRefuses, DeepOrHugeValuesAreRefusedWithOneShortLine) {
    // 240,000 characters of items but only two levels deep, so the depth limit does not apply and
    // the refusal has to come from the first item's shape.
    std::string wide = "[";
    for (int i = 0; i < 60000; ++i) wide += "[1],";
    wide += "1]";
    // The limit is inclusive: text at the limit gets past the depth check and fails on shape,
    // quoted up to 40 characters. The unclosed run is reported as too deep and not as malformed,
    // so the depth check acts before the end of the text is reached.
    const NestingCase cases[] = {
        {"at the limit", Nested(engine::json_detail::kMaxJsonDepth),
         "[0]: " + std::string(40, '[') + "... is not"},
        {"one past the limit", Nested(engine::json_detail::kMaxJsonDepth + 1),
         "nested deeper than 64 levels"},
        {"a hundred thousand brackets", Nested(100000), "nested deeper than 64 levels"},
        {"unclosed brackets", std::string(100000, '['), "nested deeper than 64 levels"},
        {"deep inside a record", "[{\"spritesType\":" + Nested(70, "0") + "}]", "nested deeper"},
        {"wide", wide, "[0]: [1] is not a valid CarReward"},
        {"wide record", "[" + Nested(1, wide) + "]",
         "[0]: [[[1],[1],[1],[1],[1],[1],[1],[1],[1],[1... is not"},
    };
    for (const NestingCase& c : cases) {
        // These names contain spaces, which is fine for a trace message but would not be for a
        // parameterised test name.
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(ReadJson<CarRewards>(c.text).has_value());
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged)) << log.Entries()[0].text;
        // The line stays short however long the input, because only the start of the value is
        // quoted.
        EXPECT_LT(log.Entries()[0].text.size(), 200u);
    }
}

TEST(JsonRecordRefuses, ValueTreeOfTheWrongShapeIsRefusedWithoutThrowing) {
    LogCapture log;
    EXPECT_FALSE(engine::FromJson<MoneyData>(engine::OrderedJson::array()).has_value());
    // 1e300 is a valid double but beyond the range of float, about 3.4e38, so it is refused
    // instead of turning into infinity.
    EXPECT_FALSE(engine::FromJson<FortunesData>(engine::OrderedJson{{"second", 1e300}}).has_value());
    EXPECT_EQ(log.Entries().size(), 2u);
}

TEST(JsonRecordEnumerations, ValueWithoutMemberIsLoggedWhenWritten) {
    LogCapture log;
    // Writing keeps the number and logs an error, while reading the same text refuses it, so such
    // a list does not survive a round trip.
    EXPECT_EQ(WriteJson(CarRewards{{static_cast<SpritesType>(4), 1}}), R"([{"spritesType":4,"id":1}])");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SpritesType value 4 has no member name"));
}

}  // namespace
