#include <gtest/gtest.h>

#include <locale.h>
#include <clocale>
#include <locale>
#include <string>

#include "engine/serial/json_record.hpp"
#include "engine/serial/number_text.hpp"
#include "engine/serial/xml_record.hpp"
#include "sample_records.hpp"

namespace {

using namespace serial_samples;

// Switches to a language that writes decimal commas, as a phone set to German
// or French would, and back afterwards. The C-level switch is per thread
// (uselocale), which is what number formatting in this thread consults; the
// C++ one covers streams.
class CommaDecimalLocale : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8",
                                 "ru_RU.UTF-8", "de_DE", "fr_FR"}) {
            locale_t comma = newlocale(LC_ALL_MASK, name, locale_t{});
            if (!comma) continue;
            uselocale(comma);
            if (std::string(std::localeconv()->decimal_point) == ",") {
                comma_ = comma;
                // An unnamed locale, so that the C locale of other threads stays.
                std::locale::global(
                    std::locale(std::locale::classic(), new std::numpunct_byname<char>(name)));
                return;
            }
            uselocale(LC_GLOBAL_LOCALE);
            freelocale(comma);
        }
        GTEST_SKIP() << "no comma-decimal locale is installed";
    }

    void TearDown() override {
        if (!comma_) return;
        std::locale::global(savedCpp_);
        uselocale(LC_GLOBAL_LOCALE);
        freelocale(comma_);
    }

private:
    locale_t comma_{};
    std::locale savedCpp_ = std::locale();
};

TEST_F(CommaDecimalLocale, NumbersKeepTheirDecimalPoint) {
    EXPECT_EQ(engine::FormatFloat(1.5f), "1.5");
    EXPECT_EQ(engine::ParseFloat("1.5"), 1.5f);
    EXPECT_EQ(engine::ParseFloat("1,5"), std::nullopt);
}

TEST_F(CommaDecimalLocale, XmlRecordsRoundTrip) {
    Workshop original = FilledWorkshop();
    std::string xml = engine::WriteXml(original);
    EXPECT_NE(xml.find("<ratio>0.1</ratio>"), std::string::npos);
    EXPECT_EQ(engine::ReadXml<Workshop>(xml), original);
}

TEST_F(CommaDecimalLocale, JsonValuesRoundTrip) {
    Workshop original = FilledWorkshop();
    std::string json = engine::WriteJson(original);
    EXPECT_NE(json.find("\"ratio\":0.1,"), std::string::npos);
    EXPECT_EQ(engine::ReadJson<Workshop>(json), original);
    EXPECT_EQ(engine::ReadJson<FortunesData>(R"({"second":2.5})"), (FortunesData{0, 2.5f}));
}

}  // namespace
