#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelorix {

// The journal keeps days as "YYYY-MM-DD" (and times as "YYYY-MM-DD HH:MM:SS"), which sort as
// text; the user reads and types them the Russian way, "ДД.ММ.ГГГГ".

// The day the user typed ("05.03.2026", or "5.3.2026"), as the journal keeps it; none for a
// text that is no real day of a four-digit year (31.04.2026, 29.02.2025, 5.3.26).
std::optional<std::string> journalDay(std::string_view typed);

// "2026-03-05" as "05.03.2026"; "2026-03-05 09:15:00" as "05.03.2026 09:15". Any other text is
// shown as it is.
std::string russianDay(std::string_view journalDay);
std::string russianTime(std::string_view journalTimestamp);

// How a date field tells its format.
inline constexpr const char* kDayFormat = "ДД.ММ.ГГГГ";

} // namespace pelorix
