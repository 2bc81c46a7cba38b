/*
 * Checks the XML form of records from both sides. Exact strings pin what WriteXml produces, round
 * trips show that ReadXml gives back an equal record, and two tables sort hand-written inputs into
 * those that are read and those that are refused. ReadXml returns an optional and logs a refusal,
 * while ReadXmlRecord returns the outcome with the problem text and leaves the log alone. A
 * LogCapture is created before the call under test, so that what the call logs can be inspected
 * afterwards.
 */
#include "engine/serial/xml_record.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "sample_records.hpp"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::ReadXml;
using engine::WriteXml;
using namespace serial_samples;

// Compares the complete output, so the declaration, the two-space indent and the final line end
// are all part of the fixed format.
TEST(XmlRecordFormat, SmallRecordIsWrittenAsRootNamedAfterTheClassWithOneElementPerFieldInOrder) {
    EXPECT_EQ(WriteXml(MoneyData{5, 1, 2, true}),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<MoneyData>\n"
              "  <point>5</point>\n"
              "  <skip>1</skip>\n"
              "  <helpLevel>2</helpLevel>\n"
              "  <isAdOn>true</isAdOn>\n"
              "</MoneyData>\n");
}

// The list takes its element name from the field and its items take theirs from the item type. The
// day of the outer record and the day inside time must not be mixed up.
TEST(XmlRecordFormat, NestedRecordIsAnElementNamedAfterTheFieldAndIntListItemsAreNamedInt) {
    CheckInRewardData data{3, {12, 5, 2024}, {1, 2}};
    EXPECT_EQ(WriteXml(data),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<CheckInRewardData>\n"
              "  <day>3</day>\n"
              "  <time>\n"
              "    <day>12</day>\n"
              "    <month>5</month>\n"
              "    <year>2024</year>\n"
              "  </time>\n"
              "  <checkeds>\n"
              "    <int>1</int>\n"
              "    <int>2</int>\n"
              "  </checkeds>\n"
              "</CheckInRewardData>\n");
}

// Indentation grows by two spaces per level, down to the fields of an item at six.
TEST(XmlRecordFormat, RecordListItemsAreNamedAfterTheirClassAndEnumerationsByMemberName) {
    QuestData data{{{QuestKind::QuestA, 12, 15, 150}}};
    EXPECT_EQ(WriteXml(data),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<QuestData>\n"
              "  <saveds>\n"
              "    <QuestSaved>\n"
              "      <kind>QuestA</kind>\n"
              "      <collected>12</collected>\n"
              "      <pupose>15</pupose>\n"
              "      <reward>150</reward>\n"
              "    </QuestSaved>\n"
              "  </saveds>\n"
              "</QuestData>\n");
}

// An empty list still gets an element. Without it, reading would take the list as missing and keep
// the default items.
TEST(XmlRecordFormat, EmptyListAndEmptyTextAreWrittenAsEmptyElements) {
    std::string xml = WriteXml(CheckInRewardData{});
    EXPECT_NE(xml.find("  <checkeds />\n"), std::string::npos) << xml;

    Workshop workshop;
    // The default title is Shed, so it has to be cleared first.
    workshop.title = "";
    EXPECT_NE(WriteXml(workshop).find("  <title />\n"), std::string::npos);
}

// A float turned into a double before formatting would show extra digits here instead of 0.1.
TEST(XmlRecordFormat, FloatsAreWrittenInShortestRoundTripForm) {
    EXPECT_NE(WriteXml(FortunesData{1, 0.1f}).find("<second>0.1</second>"), std::string::npos);
    EXPECT_NE(WriteXml(FortunesData{1, 299.5f}).find("<second>299.5</second>"), std::string::npos);
}

// Item names follow the XML type names, so a bool item is a boolean element and an inner list of
// int is ArrayOfInt. The expected pieces come from the filled workshop: 1e-7f appears as 1e-07,
// and its empty inner list as a self-closed element.
TEST(XmlRecordFormat, ListItemsOfEveryKindAreNamedAsTheXmlNumberAndTextTypes) {
    std::string xml = WriteXml(FilledWorkshop());
    for (const char* item :
         {"<string>one</string>", "<string />", "<QuestKind>QuestB</QuestKind>", "<boolean>true</boolean>",
          "<float>1e-07</float>", "<ArrayOfInt>", "<ArrayOfInt />", "<QuestSaved>"}) {
        EXPECT_NE(xml.find(item), std::string::npos) << item << " in\n" << xml;
    }
}

// Relies on the sample differing from the defaults in each field: a field lost on writing or
// reading falls back to its default and breaks the equality.
TEST(XmlRecordRoundTrip, EveryKindReadsBackEqual) {
    Workshop original = FilledWorkshop();
    std::string xml = WriteXml(original);
    auto read = ReadXml<Workshop>(xml);
    ASSERT_TRUE(read.has_value()) << xml;
    EXPECT_EQ(*read, original);
}

TEST(XmlRecordRoundTrip, NestedRecordsListsAndEnumerationsOfStoredRecordsReadBackEqual) {
    // The repeated 2 shows that a list keeps duplicates.
    CheckInRewardData checkIn{6, {31, 1, 2025}, {1, 2, 2, 5}};
    EXPECT_EQ(ReadXml<CheckInRewardData>(WriteXml(checkIn)), checkIn);

    QuestData quests{
        {{QuestKind::QuestA, 1, 2, 3}, {QuestKind::QuestB, 12, 15, 150}, {QuestKind::None, 0, 0, 0}}};
    EXPECT_EQ(ReadXml<QuestData>(WriteXml(quests)), quests);
}

// 1e-45f rounds to the smallest positive float and 3.4028235e38f is the largest, so both ends of
// the range are covered.
TEST(XmlRecordRoundTrip, SpecialFloatValuesSurvive) {
    for (float value : {INFINITY, -INFINITY, -0.0f, 1e-45f, 3.4028235e38f}) {
        auto read = ReadXml<FortunesData>(WriteXml(FortunesData{0, value}));
        ASSERT_TRUE(read.has_value()) << value;
        EXPECT_EQ(read->second, value);
        // Needed besides the comparison above, because -0.0 equals 0.0.
        EXPECT_EQ(std::signbit(read->second), std::signbit(value));
    }
    // Handled outside the loop because NaN never equals itself.
    auto nan = ReadXml<FortunesData>(WriteXml(FortunesData{0, NAN}));
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(nan->second));
}

// The name becomes part of the test name, so it must be unique in the table and hold only letters,
// digits and underscores.
struct ToleratedCase {
    const char* name;
    std::string text;
    MoneyData expected;
};

class XmlRecordTolerates : public testing::TestWithParam<ToleratedCase> {};

TEST_P(XmlRecordTolerates, InputReadsAsTheRecord) {
    LogCapture log;
    auto read = ReadXml<MoneyData>(GetParam().text);
    ASSERT_TRUE(read.has_value()) << GetParam().text;
    EXPECT_EQ(*read, GetParam().expected);
    // Tolerated input passes silently; a warning here would count as a failure.
    EXPECT_TRUE(log.Entries().empty());
}

// Each value differs from MoneyData's default, so an element that is skipped by mistake changes
// the result.
const std::string kBody = "<point>5</point><skip>1</skip><helpLevel>2</helpLevel><isAdOn>true</isAdOn>";

// Inputs that deviate from what WriteXml produces but still read. Absent elements keep their
// defaults and unknown ones are skipped with their whole content, as old with its nested x. The
// encoding named in the declaration does not matter: the utf-16 case holds plain 8-bit text. White
// space around numbers and booleans is dropped before parsing, since ParseInteger itself refuses
// it. An empty point would be refused as a number, but xsi:nil marks it as having no value, so the
// default stays.
INSTANTIATE_TEST_SUITE_P(
    Inputs, XmlRecordTolerates,
    testing::Values(
        ToleratedCase{"NoDeclaration", "<MoneyData>" + kBody + "</MoneyData>", {5, 1, 2, true}},
        ToleratedCase{
            "Declaration", "<?xml version=\"1.0\"?><MoneyData>" + kBody + "</MoneyData>", {5, 1, 2, true}},
        ToleratedCase{"DeclarationNamingAnotherEncoding",
                      "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<MoneyData>" + kBody + "</MoneyData>",
                      {5, 1, 2, true}},
        ToleratedCase{
            "ByteOrderMark",
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?><MoneyData>" + kBody + "</MoneyData>",
            {5, 1, 2, true}},
        ToleratedCase{"TabsAndWindowsLineEnds",
                      "<?xml version=\"1.0\"?>\r\n<MoneyData>\r\n\t<point>5</point>\r\n\t<skip>1</skip>\r\n"
                      "\t<helpLevel>2</helpLevel>\r\n\t<isAdOn>true</isAdOn>\r\n</MoneyData>\r\n",
                      {5, 1, 2, true}},
        ToleratedCase{"NamespaceAttributes",
                      "<MoneyData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">" +
                          kBody + "</MoneyData>",
                      {5, 1, 2, true}},
        ToleratedCase{"ReorderedElements",
                      "<MoneyData><isAdOn>true</isAdOn><helpLevel>2</helpLevel><skip>1</skip><point>5</point>"
                      "</MoneyData>",
                      {5, 1, 2, true}},
        ToleratedCase{
            "MissingElementsKeepDefaults", "<MoneyData><skip>1</skip></MoneyData>", {0, 1, 0, false}},
        ToleratedCase{"EmptyRoot", "<MoneyData />", {0, 0, 0, false}},
        ToleratedCase{
            "UnknownElementsAndComments",
            "<MoneyData><!-- saved --><gems>9</gems><point>5</point><old><x>1</x></old></MoneyData>",
            {5, 0, 0, false}},
        ToleratedCase{"WhiteSpaceAroundValues",
                      "<MoneyData><point>\n  +5\n</point><skip> 1 </skip><isAdOn> true </isAdOn></MoneyData>",
                      {5, 1, 0, true}},
        ToleratedCase{"NumericBooleans", "<MoneyData><isAdOn>1</isAdOn></MoneyData>", {0, 0, 0, true}},
        ToleratedCase{"NilElementKeepsDefault",
                      "<MoneyData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
                      "<point xsi:nil=\"true\" /><skip>1</skip></MoneyData>",
                      {0, 1, 0, false}},
        ToleratedCase{"NegativeNumbers", "<MoneyData><point>-20</point></MoneyData>", {-20, 0, 0, false}}),
    [](const testing::TestParamInfo<ToleratedCase>& info) { return info.param.name; });

constexpr auto kOther = engine::XmlReadOutcome::OtherRecord;
// Declared before RefusedCase, which uses it as the default outcome.
constexpr auto kDamaged = engine::XmlReadOutcome::Damaged;

// The logged text is a fragment, looked for both in the log line of ReadXml and in the problem
// returned by ReadXmlRecord.
struct RefusedCase {
    const char* name;
    std::string text;
    const char* logged;
    engine::XmlReadOutcome outcome = kDamaged;
};

class XmlRecordRefuses : public testing::TestWithParam<RefusedCase> {};

// A refusal gives exactly one warning, which names the expected record and contains the reason.
TEST_P(XmlRecordRefuses, InputYieldsNoneAndOneLogLine) {
    LogCapture log;
    EXPECT_FALSE(ReadXml<MoneyData>(GetParam().text).has_value());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "XML record MoneyData refused"));
    EXPECT_TRUE(log.Contains(GetParam().logged)) << log.Entries()[0].text;
}

// A keeper of records leaves another class's record alone but sets a damaged
// text aside, so the two must never be confused; it reports in its own words.
TEST_P(XmlRecordRefuses, TheOutcomeTellsAnotherRecordFromDamageAndLogsNothing) {
    LogCapture log;
    engine::XmlRead<MoneyData> read = engine::ReadXmlRecord<MoneyData>(GetParam().text);
    EXPECT_EQ(read.outcome, GetParam().outcome);
    EXPECT_FALSE(read.record.has_value());
    EXPECT_NE(read.problem.find(GetParam().logged), std::string::npos) << read.problem;
    EXPECT_TRUE(log.Entries().empty());
}

// The order of checks decides the outcome. Text has to be well-formed first, so a cut-off
// FortunesData is damaged and not another record. The root name comes next, before the values, so
// the bad turn of a complete FortunesData is not reported. TruncatedFile keeps 60 characters: 39
// for the declaration line, 12 for the root line and 9 that end just after the opening point tag.
// Booleans are matched with case, so True is refused although true and 1 are read.
INSTANTIATE_TEST_SUITE_P(
    Inputs, XmlRecordRefuses,
    testing::Values(
        RefusedCase{"AnotherRootClass", "<FortunesData><turn>5</turn></FortunesData>", "root element is",
                    kOther},
        RefusedCase{"RootInOtherCase", "<moneydata />", "root element is", kOther},
        RefusedCase{"AnotherRootClassWithBadValues", "<FortunesData><turn>x</turn></FortunesData>",
                    "root element is", kOther},
        RefusedCase{"AnotherRootClassCutOff", "<FortunesData><turn>5</turn>", "malformed"},
        RefusedCase{"EmptyText", "", "empty"}, RefusedCase{"WhiteSpaceOnly", "  \n ", "empty"},
        RefusedCase{"DeclarationOnly", "<?xml version=\"1.0\"?>", "malformed"},
        RefusedCase{"UnclosedRoot", "<MoneyData><point>5</point>", "malformed"},
        RefusedCase{"MismatchedTags", "<MoneyData><point>5</skip></MoneyData>", "malformed"},
        RefusedCase{"TruncatedFile", WriteXml(MoneyData{5, 1, 2, true}).substr(0, 60), "malformed"},
        RefusedCase{"NotXml", "point=5", "malformed"},
        RefusedCase{"TwoRoots", "<MoneyData /><MoneyData />", "more than one root"},
        RefusedCase{"TextAfterRoot", "<MoneyData />junk", "text outside"},
        RefusedCase{"NotANumber", "<MoneyData><point>five</point></MoneyData>",
                    "point: \"five\" is not a valid int"},
        RefusedCase{"EmptyNumber", "<MoneyData><point /></MoneyData>", "point: \"\" is not a valid int"},
        RefusedCase{"Fraction", "<MoneyData><skip>1.5</skip></MoneyData>", "skip:"},
        RefusedCase{"IntOverflow", "<MoneyData><point>2147483648</point></MoneyData>", "point:"},
        RefusedCase{"NumberWithComma", "<MoneyData><point>1,000</point></MoneyData>", "point:"},
        RefusedCase{"WordBoolean", "<MoneyData><isAdOn>yes</isAdOn></MoneyData>",
                    "isAdOn: \"yes\" is not a valid boolean"},
        RefusedCase{"CapitalisedBoolean", "<MoneyData><isAdOn>True</isAdOn></MoneyData>", "isAdOn:"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST(XmlRecordOutcome, ASoundRecordIsRead) {
    engine::XmlRead<MoneyData> read = engine::ReadXmlRecord<MoneyData>(WriteXml(MoneyData{5, 1, 2, true}));
    EXPECT_EQ(read.outcome, engine::XmlReadOutcome::Read);
    // The optional equals a plain record only when it holds one, so this also proves that the
    // record is present.
    EXPECT_EQ(read.record, (MoneyData{5, 1, 2, true}));
    EXPECT_TRUE(read.problem.empty());
}

// The path starts below the root and counts items from zero, so the second QuestSaved is [1].
TEST(XmlRecordRefuses, BadValueDeepInsideNamesItsPath) {
    LogCapture log;
    EXPECT_FALSE(ReadXml<QuestData>("<QuestData><saveds><QuestSaved><kind>QuestA</kind></QuestSaved>"
                                    "<QuestSaved><kind>QuestC</kind></QuestSaved></saveds></QuestData>")
                     .has_value());
    EXPECT_TRUE(log.Contains("saveds/QuestSaved[1]/kind: \"QuestC\" is not a member of QuestKind"))
        << log.Entries().at(0).text;
}

// 1 is the numeric value of QuestA, yet only the member's name is accepted.
TEST(XmlRecordRefuses, EnumerationsAreReadByNameNotByNumber) {
    LogCapture log;
    EXPECT_FALSE(ReadXml<QuestData>(
        "<QuestData><saveds><QuestSaved><kind>1</kind></QuestSaved></saveds></QuestData>"));
}

// The bad value is quoted in the message, so without a cut a damaged file could put 100000
// characters into one log line. The limit of 200 covers the whole line, including the fixed
// wording.
TEST(XmlRecordRefuses, HugeBadValueIsShownCutShortInTheLog) {
    LogCapture log;
    EXPECT_FALSE(
        ReadXml<MoneyData>("<MoneyData><point>" + std::string(100000, 'x') + "</point></MoneyData>"));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_LT(log.Entries()[0].text.size(), 200u);
}

// Its lists start with items, unlike those of the shared samples. The root element follows
// kRecordName, Defaults, not the name of the struct, and there is no comparison operator because
// the test looks at the lists one by one.
struct ListDefaults {
    std::vector<int> numbers{1, 2};
    std::vector<int> kept{7};
    static constexpr std::string_view kRecordName = "Defaults";
    template <class V>
    void Describe(V& v) {
        v("numbers", numbers);
        v("kept", kept);
    }
};

// The result is {3} and not {1, 2, 3}: an element that is present clears the default items before
// its own are added.
TEST(XmlRecordLists, ReadListReplacesTheDefaultItemsAndMissingListKeepsThem) {
    auto read = ReadXml<ListDefaults>("<Defaults><numbers><int>3</int></numbers></Defaults>");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->numbers, (std::vector<int>{3}));
    EXPECT_EQ(read->kept, (std::vector<int>{7}));
}

// The long element and the loose text between items are passed over without a refusal, and the
// second 4 is kept.
TEST(XmlRecordLists, ItemsOfAnotherNameAreIgnoredAndOrderIsKept) {
    auto read = ReadXml<CheckInRewardData>(
        "<CheckInRewardData><checkeds><int>4</int><long>9</long><int>2</int>text<int>4</int></checkeds>"
        "</CheckInRewardData>");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->checkeds, (std::vector<int>{4, 2, 4}));
}

// Writing does not fail on such a value: it logs an error and puts the number in place of the
// name. Reading then refuses the record, because 9 is not a member name.
TEST(XmlRecordEnumerations, ValueWithoutMemberNameIsLoggedWhenWrittenAndRefusedWhenRead) {
    LogCapture log;
    QuestData data{{{static_cast<QuestKind>(9), 0, 0, 0}}};
    std::string xml = WriteXml(data);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "QuestKind value 9 has no member name"));
    EXPECT_NE(xml.find("<kind>9</kind>"), std::string::npos);
    EXPECT_FALSE(ReadXml<QuestData>(xml).has_value());
}

// Numbers are trimmed on reading, but text must not be. The item that is a single space matters
// most, as XML readers often drop text made up of white space alone.
TEST(XmlRecordText, TextKeepsItsWhiteSpaceAndMarkupCharacters) {
    Workshop workshop;
    workshop.title = "  a <b> & \"c\"\n\td  ";
    workshop.names = {" ", "x"};
    auto read = ReadXml<Workshop>(WriteXml(workshop));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->title, workshop.title);
    EXPECT_EQ(read->names, workshop.names);
}

// Records saved as files must come back exactly, line ends included; a file
// written elsewhere with literal carriage returns still reads, as XML reads it.
TEST(XmlRecordText, EveryLineEndSurvivesTheRoundTrip) {
    for (const std::string text : {"a\rb", "a\r\nb", "\r", "\r\n\r\n", "\n", "end\r", "\ttab\r\tand\n"}) {
        // PrintToString escapes control characters, so a failure shows which line end was being
        // tried.
        SCOPED_TRACE(testing::PrintToString(text));
        Workshop workshop;
        workshop.title = text;
        // The text goes through both a plain field and a list item, as both must preserve it.
        workshop.names = {text, "x"};
        const std::string xml = WriteXml(workshop);
        // XML turns a literal carriage return, alone or before a line feed, into a line feed, so
        // it survives only as the reference &#13;.
        EXPECT_EQ(xml.find('\r'), std::string::npos) << "written as a reference";
        auto read = ReadXml<Workshop>(xml);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->title, workshop.title);
        EXPECT_EQ(read->names, workshop.names);
    }
    // The literal \r\n and \r each become one \n, while the reference still yields \r, because
    // line ends are converted before references are resolved.
    auto literal = ReadXml<Workshop>("<Workshop>\r\n  <title>a\r\nb\rc&#13;d</title>\r\n</Workshop>");
    ASSERT_TRUE(literal.has_value());
    EXPECT_EQ(literal->title, "a\nb\nc\rd");
}

}  // namespace
