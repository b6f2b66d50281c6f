#pragma once

#include "journal/journal_entry.h"
#include "statements/fill_pairing.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace pelorix {

// Which journal entry each trade of a re-pairing keeps. A trade keeps the entry its first fill
// was written to; failing that (a fill dated earlier than the stored ones, a T+1 fill that came
// late, two stored trades joined by a fill between them) the entry of another of its fills, one
// joined to a plan first. An entry no trade keeps any more is left over: its fills belong to
// trades that kept others now.
struct HeldEntries {
    std::vector<std::int64_t> ofTrade; // per trade; 0 for none
    // Each entry left over, and the trade that now holds the first of its fills.
    std::map<std::int64_t, std::size_t> leftOver;
};

// `fills` hold their stored links; `entryOf` answers the journal's entry of an id, or null for
// one the journal no longer holds (deleted by hand).
HeldEntries heldEntries(const std::vector<PairedTrade>& trades,
                        const std::vector<PairedFill>& fills,
                        const std::function<const JournalEntry*(std::int64_t id)>& entryOf);

// Links each fill of `trade` to `id`: its rest to the trade the rest opened, the rest of it to
// the trade it opened or closed.
void linkFills(const PairedTrade& trade, std::int64_t id, std::vector<PairedFill>& fills);

// Whether two entries say the same of a trade's fills: a trade paired again as it was is not
// written again.
bool sameFilledTrade(const JournalEntry& a, const JournalEntry& b);

// A plan whose trade went into another's: the plan again, as saved, open to the next fills.
JournalEntry planAgain(JournalEntry joined);

// An entry left over goes with what the trader wrote on it: its note and tags join those of
// the entry that holds its fills now.
void carryNotes(const JournalEntry& from, JournalEntry& to);

} // namespace pelorix
