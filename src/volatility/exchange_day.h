#pragma once

#include "base/seams.h"

#include <string>
#include <string_view>

namespace pelorix {

// The exchange keeps Moscow time, three hours ahead of UTC all year, and its day's trading in
// shares and futures ends with the evening session at 23:50. Until then today's candle still
// moves; after it, the candle is final and counts like any other.
inline constexpr int kExchangeMinutesEastOfUtc = 3 * 60;
inline constexpr const char* kEveningSessionEnd = "23:50:00";

struct ExchangeNow {
    std::string time; // "YYYY-MM-DD HH:MM:SS", Moscow time
    std::string day;  // its date
    bool dayOver = false;
};

// The exchange's time now, as the program's clock and its distance from UTC give it. A clock
// that tells no readable time leaves its day as it reads and the day still trading, so that no
// unfinished candle is taken for a final one.
ExchangeNow exchangeNow(const Clock& clock);

// Whether a Moscow time "YYYY-MM-DD HH:MM:SS" is past the end of its day's trading; a bare date
// tells no hour and is not.
bool afterEveningSession(std::string_view moscowTime);

} // namespace pelorix
