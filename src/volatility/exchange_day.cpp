/*
 * Turns the program clock's local time into the exchange's Moscow time and tells whether that
 * day's trading is over. exchangeNow shifts the clock's reading by the difference of the two
 * distances from UTC, then formats the result again and sets dayOver with afterEveningSession.
 */
#include "volatility/exchange_day.h"

#include <chrono>
#include <cstdio>

namespace pelorix {

bool afterEveningSession(std::string_view moscowTime) {
    // Time is compared as fixed-width text; anything shorter than 19 characters, such as a bare
    // date, is not after.
    return moscowTime.size() >= 19 && moscowTime.substr(11, 8) >= kEveningSessionEnd;
}

ExchangeNow exchangeNow(const Clock& clock) {
    using namespace std::chrono;
    const std::string local = clock.now();
    int y = 0;
    unsigned mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // An unreadable reading keeps its first 10 characters as the day and dayOver false.
    if (std::sscanf(local.c_str(), "%d-%u-%u %u:%u:%u", &y, &mo, &d, &h, &mi, &s) != 6 ||
        !year_month_day{year{y} / month{mo} / day{d}}.ok() || h > 23 || mi > 59 || s > 59)
        return {local, local.substr(0, 10), false};
    // A clock at UTC+5 showing 10:00 gives 10:00 minus 120 minutes, 08:00 Moscow; working in
    // sys_seconds lets the shift cross midnight and change the date.
    const sys_seconds moscow = sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} +
                               seconds{s} -
                               minutes{clock.minutesEastOfUtc() - kExchangeMinutesEastOfUtc};
    const auto midnight = floor<days>(moscow);
    const year_month_day date{midnight};
    const hh_mm_ss clockFace{moscow - midnight};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clockFace.hours().count()),
                  static_cast<int>(clockFace.minutes().count()),
                  static_cast<int>(clockFace.seconds().count()));
    ExchangeNow now{text, std::string(text, 10), false};
    now.dayOver = afterEveningSession(now.time);
    return now;
}

} // namespace pelorix
