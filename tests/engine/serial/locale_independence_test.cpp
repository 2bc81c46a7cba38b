#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

#include "engine/serial/json_record.hpp"
#include "engine/serial/number_text.hpp"
#include "engine/serial/xml_record.hpp"
#include "sample_records.hpp"

namespace {

using namespace serial_samples;

// Switches the process to a language that writes decimal commas, as a phone
// set to German or French would, and back afterwards.
class CommaDecimalLocale : public testing::Test {
protected:
    void SetUp() override {
        savedC_ = std::setlocale(LC_ALL, nullptr);
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8",
                                 "ru_RU.UTF-8", "de_DE", "fr_FR"}) {
            try {
                std::locale::global(std::locale(name));
            } catch (const std::runtime_error&) {
                continue;
            }
            if (std::setlocale(LC_ALL, name) && std::string(std::localeconv()->decimal_point) == ",") return;
        }
        TearDown();
        GTEST_SKIP() << "no comma-decimal locale is installed";
    }

    void TearDown() override {
        std::locale::global(savedCpp_);
        std::setlocale(LC_ALL, savedC_.c_str());
    }

private:
    std::string savedC_;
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
