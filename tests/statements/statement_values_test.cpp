/*
 * Checks the text-to-value helpers the statement readers use. statementNumber turns a figure as a
 * broker writes it into a double, or nothing. momentOf joins a date cell and a time cell into one
 * "YYYY-MM-DD HH:MM:SS" moment, or nothing. titleKey and findColumn match column titles loosely.
 * Each test is a table of inputs and expected results, run in one loop that names the input when a
 * check fails.
 */
#include "statements/statement_values.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

TEST(StatementValues, FiguresAsBrokersWriteThem) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1234.5", 1234.5},
        {"1 234,50", 1234.5},
        {"1\u00A0234,50", 1234.5},
        {"5 000.00", 5000},
        {"-0.70", -0.7},
        {"\u2212"
         "2,1",
         -2.1},
        {"1,234.56", 1234.56},
        {"+3", 3},
        {"", std::nullopt},
        {"н/д", std::nullopt},
        {"1.2.3x", std::nullopt},
        {"inf", std::nullopt},
        {"1.234.567", 1234567},
        {"1,234,567.5", 1234567.5},
        {"30.02.2025", std::nullopt},
        {"1 234,5,6", std::nullopt},
        {"12,34.5", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(statementNumber(c.text), c.value) << c.text;
}

TEST(StatementValues, MomentsInTheBrokersShapes) {
    const struct {
        const char* date;
        const char* time;
        // nullopt stands for an impossible date or clock, such as 30 February or hour 25. A date
        // with an empty time gives the date alone, with no clock part.
        std::optional<std::string> moment;
    } cases[] = {
        {"03.03.2025", "10:15:02", "2025-03-03 10:15:02"},
        {"2025.03.03 10:00:05", "", "2025-03-03 10:00:05"},
        {"2025-03-03T10:00:05", "", "2025-03-03 10:00:05"},
        {"03/03/2025 9:05", "", "2025-03-03 09:05:00"},
        {"12.03.2025 11:45:00.123", "", "2025-03-12 11:45:00"},
        {"45720", "0.5", "2025-03-04 12:00:00"}, // serial day and fraction
        {"45720.75", "", "2025-03-04 18:00:00"},
        {"59", "", "1900-02-28 00:00:00"}, // before the spreadsheets' 29 February 1900
        {"61", "", "1900-03-01 00:00:00"},
        {"30.02.2025", "", std::nullopt},
        {"03.03.2025", "25:00", std::nullopt},
        {"завтра", "", std::nullopt},
        {"03.03.2025", "", "2025-03-03"},
    };
    // Serial days count from the spreadsheet epoch, and the fraction is the clock: 0.5 of a day is
    // 12:00 and 0.75 is 18:00. Serial 59 is 28 February 1900 and 61 is 1 March 1900, so the
    // spreadsheets' nonexistent 29 February 1900 falls between them.
    for (const auto& c : cases)
        EXPECT_EQ(momentOf(c.date, c.time), c.moment) << c.date << " " << c.time;
}

TEST(StatementValues, TitlesComparedWithCaseAndBlanksAside) {
    // Case and both kinds of blank are dropped, and ё compares equal to е, so titles written
    // differently give one key.
    EXPECT_EQ(titleKey(" Номер  СДЕЛКИ\u00A0"), "номерсделки");
    EXPECT_EQ(titleKey("Дата расчётов"), titleKey("дата расчетов"));
    const std::vector<std::string> keys = {titleKey("Валюта цены"), titleKey("Цена за единицу"),
                                           titleKey("Цена")};
    // findColumn returns the index of the matching key, or -1. An exact key wins over an earlier
    // key that only contains the fragment: "цена" also occurs inside "валютацены" at index 0.
    EXPECT_EQ(findColumn(keys, {"цена"}), 2);     // the exact title first
    EXPECT_EQ(findColumn(keys, {"ценазаед"}), 1); // else a fragment
    EXPECT_EQ(findColumn(keys, {"количество"}), -1);
}

} // namespace
} // namespace pelorix
