#pragma once

#include "journal/journal_entry.h"
#include "statements/fill_pairing.h"
#include "volatility/excursion.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace pelorix {

// When each of `trades` that the broker's fills made was entered and left: its first opening
// fill's time and its last closing fill's, on the exchange's clock (Moscow). The Russian reports
// and the tables the trader maps run on it already; MetaTrader's fills are moved from the
// account's server clock (`serverOffsets`, minutes east of UTC; Moscow's when not told). A
// trade without both an opening and a closing fill is not in the answer.
HeldTimesById heldTimes(std::span<const PairedFill> fills, const std::vector<JournalEntry>& trades,
                        const std::map<std::string, int>& serverOffsets);

} // namespace pelorix
