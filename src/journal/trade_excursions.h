#pragma once

#include "journal/journal_stats.h"
#include "volatility/candle_source.h"
#include "volatility/excursion.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace pelorix {

// Why a trade has no excursion to measure; Measurable when it has one.
enum class ExcursionSkip { Measurable, NotClosed, Forex, NoTicker, NoStop, NoDays };
ExcursionSkip excursionSkip(const JournalEntry& trade);

// The candles a closed trade is measured on. A trade typed by hand carries days, not minutes:
// it is taken as held from the start of the session of the day its plan was saved to the end of
// the session of its exit day, which can only widen what it went through; one-minute candles
// for a trade left the day it was planned, ten-minute for a longer one. A trade with `held`
// times is asked for the days they span, on one-minute candles when it was held less than a
// day. Only for a measurable trade.
CandleAsk excursionAsk(const JournalEntry& trade, const HeldTimes* held = nullptr);
// The trade's worst and best excursion in R from those candles, between its held times when it
// has them (see excursion(candles, TimedTrade)); none without candles in its time.
std::optional<Excursion> tradeExcursion(const JournalEntry& trade, std::span<const Candle> candles,
                                        const HeldTimes* held = nullptr);

// What the excursions of closed trades say: how far the winners went against the entry before
// they won (stops too tight?), how far the losers went for it before they lost (targets too
// far?), and how many winners were more than half the way to the stop first.
struct ExcursionStatistics {
    std::size_t measured = 0; // closed trades with both figures
    std::size_t winners = 0;  // of them in profit
    std::size_t losers = 0;
    std::optional<Real> winnersMae;
    std::optional<Real> losersMfe;
    std::size_t winnersBelowHalfR = 0; // winners whose MAE went below −0,5 R
};
ExcursionStatistics excursionStatistics(const EntryRefs& closed);
// The figures in one line for the journal's statistics; empty when none is measured.
std::string excursionStatisticsText(const ExcursionStatistics& s, char sep);

} // namespace pelorix
