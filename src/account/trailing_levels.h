#pragma once

#include "journal/journal_entry.h"
#include "volatility/atr_settings.h"
#include "volatility/candles.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pelorix {

// One open stock or futures trade beside the level that would trail it.
struct TrailingLine {
    const JournalEntry* trade = nullptr;
    std::size_t candles = 0;   // the daily candles stored for its ticker
    std::optional<Real> level; // none without enough candles
    // The money the share still open would make at the level, to the kopeck: below 0 the risk
    // left were the stop moved there, above 0 a profit it would keep.
    std::optional<Real> moneyThere;
    bool behindStop = false; // the level is no better than the stop: the stop stays
};

// The daily candles of each ticker asked (an instrument's name), in the order asked.
using DailyCandlesOf =
    std::function<std::vector<std::vector<Candle>>(const std::vector<std::string>& tickers)>;

// The lines of the open stock and futures trades among `entries`, the daily candles of all their
// tickers asked of `daily` at once.
std::vector<TrailingLine> trailingLines(const std::vector<JournalEntry>& entries,
                                        const DailyCandlesOf& daily, const ChandelierTerms& terms);

// The lines as the account's window lists them, one a trade; «Открытых сделок на бирже нет.»
// when there are none.
std::string trailingText(const std::vector<TrailingLine>& lines, const ChandelierTerms& terms,
                         char sep);

} // namespace pelorix
