/*
 * Decides whether a closed journal trade can be measured, asks for the candles to measure it on,
 * and measures it. Then it sums the measured trades into winners' adverse and losers' favourable
 * excursion in R. The check comes first, because the ask and the measure read the exit price, stop
 * and days that it vouches for.
 */
#include "journal/trade_excursions.h"

#include "base/numbers.h"
#include "base/say.h"
#include "journal/shifted_time.h"

namespace pelorix {

namespace {

// The date part of a journal time, which is its first ten characters.
std::string dayOf(const std::string& savedAt) {
    return savedAt.substr(0, 10);
}

} // namespace

ExcursionSkip excursionSkip(const JournalEntry& e) {
    if (e.state != EntryState::Closed || !e.exitPrice || e.notNumbers != 0)
        return ExcursionSkip::NotClosed;
    if (e.market == MarketTab::Forex) return ExcursionSkip::Forex;
    if (e.instrument.empty()) return ExcursionSkip::NoTicker;
    // The negated comparison also refuses a stop that is no number.
    if (!(e.stop > 0) || e.stop == e.entry) return ExcursionSkip::NoStop;
    // Fixed-width dates compare as text in calendar order, so an exit day before the plan's day is
    // refused.
    if (e.savedAt.size() < 10 || e.exitDate.size() != 10 || e.exitDate < dayOf(e.savedAt))
        return ExcursionSkip::NoDays;
    return ExcursionSkip::Measurable;
}

CandleAsk excursionAsk(const JournalEntry& e, const HeldTimes* held) {
    if (held) {
        // Times in the journal layout compare as text. If the entry is at 10:00 and the exit at
        // 09:00 the next day, entry plus 24 hours is 10:00, which is later than the exit, so
        // one-minute candles are asked for.
        const bool withinADay = shiftedTime(held->entered, 24 * 60) > held->exited;
        return {e.instrument, e.market, withinADay ? 1 : 10, dayOf(held->entered),
                dayOf(held->exited)};
    }
    const std::string from = dayOf(e.savedAt);
    return {e.instrument, e.market, from == e.exitDate ? 1 : 10, from, e.exitDate};
}

std::optional<Excursion> tradeExcursion(const JournalEntry& e, std::span<const Candle> candles,
                                        const HeldTimes* times) {
    // With held times, the filled entry is used where one is known, else the planned entry.
    if (times)
        return excursion(candles,
                         TimedTrade{e.side, e.entry, e.stop, e.filledEntry.value_or(e.entry),
                                    *e.exitPrice, times->entered, times->exited});
    // Without times, the trade spans the whole of its first and last days.
    const auto held =
        candlesBetween(candles, dayOf(e.savedAt) + " 00:00:00", e.exitDate + " 23:59:59");
    return excursion(held, e.side, e.entry, e.stop);
}

ExcursionStatistics excursionStatistics(const EntryRefs& closed) {
    ExcursionStatistics s;
    Real mae = 0, mfe = 0;
    for (const JournalEntry* e : closed) {
        // A trade is counted only with all three figures. A result of exactly zero falls among the
        // losers.
        if (!e->maeR || !e->mfeR || !e->resultMoney) continue;
        ++s.measured;
        if (*e->resultMoney > 0) {
            ++s.winners;
            mae += *e->maeR;
            // The test is strict, so a winner's MAE of exactly −0.5 R is not counted.
            if (*e->maeR < -0.5) ++s.winnersBelowHalfR;
        } else {
            ++s.losers;
            mfe += *e->mfeR;
        }
    }
    // With no winners or no losers, the average stays empty and shows as "—".
    if (s.winners) s.winnersMae = mae / static_cast<Real>(s.winners);
    if (s.losers) s.losersMfe = mfe / static_cast<Real>(s.losers);
    return s;
}

std::string excursionStatisticsText(const ExcursionStatistics& s, char sep) {
    if (s.measured == 0) return {};
    return fill(say("Journal", "Худший ход прибыльных: %1, лучший ход убыточных: %2; прибыльных, "
                               "уходивших ниже %3 R: %4 из %5 (измерено сделок: %6)"),
                {s.winnersMae ? signedTwoDecimals(*s.winnersMae, sep) + " R" : "—",
                 s.losersMfe ? signedTwoDecimals(*s.losersMfe, sep) + " R" : "—",
                 formatNumber(-0.5L, sep), std::to_string(s.winnersBelowHalfR),
                 std::to_string(s.winners), std::to_string(s.measured)});
}

} // namespace pelorix
