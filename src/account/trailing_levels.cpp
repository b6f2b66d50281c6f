/*
 * Pairs each open stock or futures trade with a trailing level from its daily candles, then turns
 * those pairs into the account window's text. trailingLines picks the open entries that are not
 * Forex and asks `daily` once for the candles of every named ticker. lineOf then works out the
 * level from the ATR and compares it with the trade's stop. trailingText reads only what lineOf
 * stored, so a line's level, money and stop verdict are settled before any text is made.
 */
#include "account/trailing_levels.h"

#include "base/say.h"
#include "volatility/atr.h"
#include "volatility/atr_stop.h"

#include <algorithm>

namespace pelorix {

namespace {

TrailingLine lineOf(const JournalEntry& e, const std::vector<Candle>& candles,
                    const ChandelierTerms& terms) {
    TrailingLine line;
    line.trade = &e;
    line.candles = candles.size();
    if (candles.empty()) return line;
    // The ATR is taken with the last candle's close as its reference price; too few candles leave
    // `enough` false and the line without a level.
    const Atr atr =
        averageTrueRange(candles, terms.atrMethod, terms.atrPeriod, candles.back().close);
    if (!atr.enough) return line;
    line.level = chandelierLevel(candles, terms.days, terms.multiple, atr.value, e.side);
    // The comma operator clears the level and then returns the line, so a level of 0, below 0 or
    // NaN counts as none; `!(x > 0)` is what also catches NaN.
    if (!line.level || !(*line.level > 0)) return line.level.reset(), line;
    // Only the share still open is priced at the level, so a trade half closed shows half the
    // money.
    line.moneyThere = partResultAt(e, *line.level, openSharePercent(e));
    // A stop of 0 or less is taken as none, so the level is never behind it. For a long with stop
    // 95, a level of 94 is behind it; for a short with stop 105, a level of 106 is.
    line.behindStop = e.stop > 0 && (e.isLong() ? *line.level <= e.stop : *line.level >= e.stop);
    return line;
}

} // namespace

std::vector<TrailingLine> trailingLines(const std::vector<JournalEntry>& entries,
                                        const DailyCandlesOf& daily, const ChandelierTerms& terms) {
    std::vector<const JournalEntry*> open;
    std::vector<std::string> tickers;
    for (const JournalEntry& e : entries) {
        if (e.state != EntryState::Open || e.market == MarketTab::Forex) continue;
        open.push_back(&e);
        if (!e.instrument.empty()) tickers.push_back(e.instrument);
    }
    // `daily` is called only when some ticker is named, and its answers are taken in the order
    // asked.
    const auto candles = tickers.empty() ? std::vector<std::vector<Candle>>{} : daily(tickers);
    std::vector<TrailingLine> lines;
    std::size_t asked = 0;
    // `asked` moves forward only for trades with an instrument, so the k-th named trade gets the
    // k-th candle list, and unnamed trades get none (shown as "no candles").
    for (const JournalEntry* e : open)
        lines.push_back(
            lineOf(*e, e->instrument.empty() ? std::vector<Candle>{} : candles.at(asked++), terms));
    return lines;
}

std::string trailingText(const std::vector<TrailingLine>& lines, const ChandelierTerms& terms,
                         char sep) {
    if (lines.empty()) return say("AccountRisk", "Открытых сделок на бирже нет.");
    std::string text;
    for (const TrailingLine& line : lines) {
        const JournalEntry& e = *line.trade;
        if (!text.empty()) text += "\n";
        text += fill(say("AccountRisk", "%1, %2: стоп %3, уровень "),
                     {e.instrument.empty() ? std::string("—") : e.instrument, sideName(e.side),
                      groupedNumber(e.stop, sep)});
        if (!line.level) {
            // Fewer candles than the level and its ATR need: said in a word, with the count.
            const auto needed = static_cast<std::size_t>(std::max(terms.days, terms.atrPeriod + 1));
            text += line.candles == 0
                        ? say("AccountRisk", "— нет свечей")
                        : fill(say("AccountRisk", "— мало свечей (%1 из %2)"),
                               {std::to_string(line.candles), std::to_string(needed)});
            continue;
        }
        text += groupedNumber(*line.level, sep);
        if (line.behindStop) {
            text += e.isLong() ? say("AccountRisk", " — ниже стопа, стоп не двигать")
                               : say("AccountRisk", " — выше стопа, стоп не двигать");
            continue;
        }
        // lineOf sets moneyThere whenever it keeps a level, so this read is covered by the check
        // above. A loss is shown as a positive risk; a result of 0 or more is shown as the profit
        // kept.
        const Real money = *line.moneyThere;
        text += money < 0 ? fill(say("AccountRisk", ", риск там: %1 %2"),
                                 {twoDecimals(-money, sep), e.currency})
                          : fill(say("AccountRisk", ", риска нет, прибыль не меньше %1 %2"),
                                 {twoDecimals(money, sep), e.currency});
    }
    return text;
}

} // namespace pelorix
