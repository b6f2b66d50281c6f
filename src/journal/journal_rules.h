#pragma once

#include "journal/journal_entry.h"

#include <optional>
#include <string>

namespace pelorix {

// The journal's rules for an entry, kept in one table that the journal window and the import
// of a journal file both go through: a value the window refuses is refused in a file too.

// A rule broken: the one field at fault (the header of its column, which is the grid's title
// too) and why, in the words the user reads.
struct Breach {
    std::string field;
    std::string reason;
};

// An outcome as the trader gives it: the exit price, the exit day ("YYYY-MM-DD") and a note.
struct OutcomeTerms {
    Real exitPrice = 0;
    std::string exitDay;
    std::string note;
};

// The first rule the outcome breaks for `plan`: a price above zero, an exit not before the
// plan's day, a note that fits its cell, a result the journal can hold; none when it keeps all.
std::optional<Breach> outcomeBreach(const JournalEntry& plan, const OutcomeTerms& outcome);

// The first rule the plan breaks as the calculation would never have made it: prices and sizes
// above zero, the stop on the losing side of the entry, costs and risk not below zero, target
// shares that add up to the whole position; none when it keeps all.
std::optional<Breach> planBreach(const JournalEntry& plan);

} // namespace pelorix
