/*
 * Reads a journal time's digits by their fixed places into a calendar moment, adds the shift, and
 * prints the result back in the same layout, so the calendar arithmetic carries the day, month and
 * year over.
 */
#include "journal/shifted_time.h"

#include <chrono>
#include <cstdio>

namespace pelorix {

namespace {

// Reads `count` characters as decimal digits with no check; the fixed "YYYY-MM-DD HH:MM:SS" places
// make them digits.
int digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

} // namespace

std::string shiftedTime(std::string_view time, int minutes) {
    using namespace std::chrono;
    // Without a shift, the text is returned as it came.
    if (minutes == 0) return std::string(time);
    const year_month_day date{year{digits(time, 0, 4)}, month{unsigned(digits(time, 5, 2))},
                              std::chrono::day{unsigned(digits(time, 8, 2))}};
    const sys_seconds moment = sys_days{date} + hours{digits(time, 11, 2)} +
                               std::chrono::minutes{digits(time, 14, 2)} +
                               seconds{digits(time, 17, 2)} + std::chrono::minutes{minutes};
    // Flooring to whole days also works for a moment moved back past midnight. For example, 23:30
    // plus 60 minutes lands at 00:30 of the next day.
    const sys_days shiftedDay = floor<days>(moment);
    const year_month_day ymd{shiftedDay};
    const hh_mm_ss hms{moment - shiftedDay};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", int(ymd.year()),
                  unsigned(ymd.month()), unsigned(ymd.day()), int(hms.hours().count()),
                  int(hms.minutes().count()), int(hms.seconds().count()));
    return text;
}

} // namespace pelorix
