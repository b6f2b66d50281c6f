#pragma once

#include "base/say.h"
#include <optional>
#include <string>
#include <string_view>

namespace pelorix {

// The journal keeps days as "YYYY-MM-DD" (and times as "YYYY-MM-DD HH:MM:SS"), which sort as
// text; the user reads and types them the Russian way, "ДД.ММ.ГГГГ".

// The day the user typed ("05.03.2026", or "5.3.2026"), as the journal keeps it; none for a
// text that is no real day of a four-digit year (31.04.2026, 29.02.2025, 5.3.26).
std::optional<std::string> journalDay(std::string_view typed);

// A day as a file may hold it: the journal's own "2026-03-05" or the window's "05.03.2026"; as
// the journal keeps it, or none for a text that is no real day (2026-02-31, 0000-00-00).
std::optional<std::string> dayInFile(std::string_view text);
// Whether `text` is a real moment as the journal keeps a plan's time: "2026-03-05 09:15:00"
// (not 2026-13-45 99:99:99).
bool isJournalTime(std::string_view text);

// "2026-03-05" as "05.03.2026"; "2026-03-05 09:15:00" as "05.03.2026 09:15". Any other text is
// shown as it is.
std::string russianDay(std::string_view journalDay);
std::string russianTime(std::string_view journalTimestamp);

// How a date field tells its format.
inline constexpr const char* kDayFormat = SAY_NOOP("Journal", "ДД.ММ.ГГГГ");

} // namespace pelorix
