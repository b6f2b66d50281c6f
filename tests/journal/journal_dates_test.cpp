/*
 * Tests journalDay and the formatting of stored days and times. journalDay turns a day typed as
 * D.M.YYYY into YYYY-MM-DD, with one or two digits for day and month and four for the year. It
 * gives nothing when the text is not exactly that form or is not a real calendar day. russianDay
 * and russianTime show stored values day first.
 */
#include "journal/journal_dates.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

TEST(JournalDates, TypedDaysReadOnlyWhenTheyAreRealDays) {
    struct Case {
        const char* typed;
        std::optional<std::string> day;
    };
    // Each refused case breaks one rule: the day range for the month, the leap year, the month
    // range, the year length, the form or trailing text.
    const Case cases[] = {
        {"05.03.2026", "2026-03-05"}, {"5.3.2026", "2026-03-05"},    {"31.12.1999", "1999-12-31"},
        {"29.02.2024", "2024-02-29"},                               // a leap year
        {"29.02.2000", "2000-02-29"},                               // divisible by 400
        {"29.02.2025", std::nullopt}, {"29.02.1900", std::nullopt}, // divisible by 100 only
        {"31.04.2026", std::nullopt}, {"00.03.2026", std::nullopt},  {"05.13.2026", std::nullopt},
        {"05.03.26", std::nullopt},   {"05.03.20266", std::nullopt}, {"2026-03-05", std::nullopt},
        {"05/03/2026", std::nullopt}, {"05.03.2026.", std::nullopt}, {"", std::nullopt},
        {"...", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(journalDay(c.typed), c.day) << c.typed;
}

TEST(JournalDates, KeptDaysAndTimesAreShownTheRussianWay) {
    EXPECT_EQ(russianDay("2026-03-05"), "05.03.2026");
    // Seconds are dropped when a time is shown.
    EXPECT_EQ(russianTime("2026-03-05 09:15:42"), "05.03.2026 09:15");
    // Whatever a damaged file holds is shown as it is, not cut into pieces.
    EXPECT_EQ(russianDay(""), "");
    EXPECT_EQ(russianDay("вчера"), "вчера");
    // A value too short to be a time is returned unchanged.
    EXPECT_EQ(russianTime("2026-03-05"), "2026-03-05");
}

} // namespace
} // namespace pelorix
