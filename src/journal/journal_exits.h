#pragma once

#include "journal/journal_entry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelorix {

// The parts closed as the journal's file keeps them, in the entry's own row as its targets are:
// "116 60 2026-03-05 первая цель;125 40 2026-03-07", each figure the shortest text that reads
// back as the same double, a part's note (when it has one) after its day with a backslash before
// each semicolon and backslash in it. A trade has a few parts at most and they are only read with
// it, so a read of the whole journal stays one pass over one table.
std::string storedExits(const std::vector<PartialExit>& exits);
// None when the text is not what storedExits writes, or holds parts no trade could have: a price
// or share that is no finite figure above zero, parts of more than the whole position, a text
// longer than kMaxStoredExitsBytes.
std::optional<std::vector<PartialExit>> exitsOfStored(std::string_view text);
inline constexpr std::size_t kMaxStoredExitsBytes = 65536;

// The parts as the trader reads them in the CSV column «Выходы»:
// "116 — 60 % — 05.03.2026 — первая цель; 125 — 40 % — 07.03.2026", numbers with `sep`, a
// note escaped as in the stored form.
std::string exitsText(const std::vector<PartialExit>& exits, char sep);
// The parts of such a text, whichever decimal separator it was written with and the day in
// either form; an empty text is no parts. None when the text is no list of parts.
std::optional<std::vector<PartialExit>> exitsOfText(std::string_view text);

// The outcome of an entry whose parts close the whole position: the exit price their average by
// share, the exit date the last day, the result their sum. Nothing changes while a part is still
// open.
void settleExits(JournalEntry& entry);

// The entry once the trader closed `part` of it with `note`: a part of what is still open makes
// it «Открыта» with the part kept, the note its own; what is left closes it with its outcome (one
// exit of the whole position is kept as the exit price and date alone, as it always was, the
// note the trade's). A closed trade takes only a new exit of the whole position, which replaces
// its outcome. Refused (Refusal) for a share of none or of more than is still open, or parts
// whose notes no longer fit a cell of the CSV, told with `sep`.
JournalEntry withExit(const JournalEntry& entry, const PartialExit& part, std::string note,
                      char sep);

// `sharePercent` of the position as whole shares, contracts or units of a lot's currency — whole
// lots of a stock whose lot the plan kept, while the position and what is open of it are whole
// lots: the nearest whole number of them, or all that is open when the share comes to it, so the
// parts add up to the whole position. The share as given when the position (or what is open of
// it) is no whole number of units, or when it comes to more units than are open (withExit says
// why). Refused (Refusal) when it comes to none.
Real wholeShare(const JournalEntry& entry, Real sharePercent, char sep);
// How much a part of `sharePercent` is: "240 акций", "140 акций, 14 лотов" (a stock whose lot
// the plan kept), "3 контр.", "лот 68 970".
std::string partSizeText(const JournalEntry& entry, Real sharePercent, char sep);

} // namespace pelorix
