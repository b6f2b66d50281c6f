#pragma once

#include "journal/journal_entry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelorix {

// The parts closed as the journal's file keeps them, in the entry's own row as its targets are:
// "116 60 2026-03-05;125 40 2026-03-07", each figure the shortest text that reads back as the
// same double. A trade has a few parts at most and they are only read with it, so a read of the
// whole journal stays one pass over one table.
std::string storedExits(const std::vector<PartialExit>& exits);
// None when the text is not what storedExits writes.
std::optional<std::vector<PartialExit>> exitsOfStored(std::string_view text);

// The parts as the trader reads them, in the window and the CSV column «Выходы»:
// "116 — 60 % — 05.03.2026; 125 — 40 % — 07.03.2026", numbers with `sep`.
std::string exitsText(const std::vector<PartialExit>& exits, char sep);
// The parts of such a text, whichever decimal separator it was written with and the day in
// either form; an empty text is no parts. None when the text is no list of parts.
std::optional<std::vector<PartialExit>> exitsOfText(std::string_view text);

// The outcome of an entry whose parts close the whole position: the exit price their average by
// share, the exit date the last day, the result their sum. Nothing changes while a part is still
// open.
void settleExits(JournalEntry& entry);

// The entry once the trader closed `part` of it with `note`: a part of what is still open makes
// it «Открыта» with the part kept; what is left closes it with its outcome (one exit of the whole
// position is kept as the exit price and date alone, as it always was). A closed trade takes
// only a new exit of the whole position, which replaces its outcome. Refused (Refusal) for a
// share of none or of more than is still open, told with `sep`.
JournalEntry withExit(const JournalEntry& entry, const PartialExit& part, std::string note,
                      char sep);

} // namespace pelorix
