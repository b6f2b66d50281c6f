/*
 * Measures a trader's edge in R from closed journal entries and words it for the journal window.
 * edgeOf counts the entries that have a result, splits them into wins and losses, and derives the
 * win rate, the average win and loss, the payoff and the Kelly fraction; each of these stays empty
 * when its inputs are missing. edgeText then turns that struct into text, choosing one of three
 * Kelly sentences.
 */
#include "journal/trading_edge.h"

#include "base/say.h"

#include <cmath>

namespace pelorix {

namespace {

std::string oneDecimal(Real percent, char sep) {
    // Scaling by ten before rounding keeps one decimal: 12.34 becomes 123.4, rounds to 123, and
    // gives 12.3.
    return formatNumber(std::round(percent * 10) / 10, sep);
}

std::string percentOf(Real fraction, char sep) {
    return oneDecimal(fraction * 100, sep) + " %";
}

} // namespace

// Example: winRate 0.5 and payoff 2 give 0.5 − 0.5 ÷ 2 = 0.25.
Real kellyFraction(Real winRate, Real payoff) {
    return winRate - (1 - winRate) / payoff;
}

TradingEdge edgeOf(const EntryRefs& closed) {
    TradingEdge edge;
    Real won = 0, lost = 0;
    for (const JournalEntry* e : closed) {
        // A result of exactly 0R counts as a trade but as neither a win nor a loss, so it lowers
        // the win rate.
        if (!e->resultR) continue;
        ++edge.trades;
        if (*e->resultR > 0) ++edge.wins, won += *e->resultR;
        if (*e->resultR < 0) ++edge.losses, lost -= *e->resultR;
    }
    // With no trades every optional stays empty, which avoids dividing by zero.
    if (edge.trades == 0) return edge;
    edge.winRate = Real(edge.wins) / Real(edge.trades);
    if (edge.wins > 0) edge.averageWinR = won / Real(edge.wins);
    if (edge.losses > 0) edge.averageLossR = lost / Real(edge.losses);
    // Payoff and Kelly need at least one win and one loss. Example: wins of 6R over 3 and losses
    // of 2R over 2 give payoff 2 and Kelly 0.6 − 0.4 ÷ 2 = 0.4.
    if (edge.averageWinR && edge.averageLossR) {
        edge.payoff = *edge.averageWinR / *edge.averageLossR;
        edge.kelly = kellyFraction(*edge.winRate, *edge.payoff);
    }
    return edge;
}

std::string edgeText(const TradingEdge& edge, std::optional<Real> riskPercent, char sep) {
    if (edge.trades == 0) return say("Journal", "Перевес по журналу: нет сделок с итогом в R.");
    const auto r = [sep](const std::optional<Real>& v) {
        return v ? twoDecimals(*v, sep) + "R" : std::string("—");
    };
    std::string text = fill(
        say("Journal", "Перевес по журналу: средняя прибыль %1, средний убыток %2, отношение %3"),
        {r(edge.averageWinR), r(edge.averageLossR),
         edge.payoff ? twoDecimals(*edge.payoff, sep) : std::string("—")});
    text += "\n";
    // Said with the risk the trader takes now when it is known.
    const std::string risk =
        riskPercent ? formatNumber(roundDecimalTo2(*riskPercent), sep) : std::string();
    // Without riskPercent the risk string is empty and the templates without %1 are used, but it
    // still fills the first slot, so %2 and %3 keep their places.
    if (!edge.kelly)
        text += fill(riskPercent ? say("Journal", "Вы рискуете %1 %, по вашему журналу Келли — "
                                                  "нужны и прибыльные, и убыточные сделки")
                                 : say("Journal", "По вашему журналу Келли — нужны и прибыльные, "
                                                  "и убыточные сделки"),
                     {risk});
    else if (*edge.kelly <= 0)
        text += fill(riskPercent ? say("Journal",
                                       "Вы рискуете %1 %, по вашему журналу Келли %2: перевеса нет")
                                 : say("Journal", "По вашему журналу Келли %2: перевеса нет"),
                     {risk, percentOf(*edge.kelly, sep)});
    else
        text += fill(riskPercent ? say("Journal",
                                       "Вы рискуете %1 %, по вашему журналу Келли %2, половина %3")
                                 : say("Journal", "По вашему журналу Келли %2, половина %3"),
                     {risk, percentOf(*edge.kelly, sep), percentOf(*edge.kelly / 2, sep)});
    if (edge.trades < kReliableTrades)
        text += "\n" + fill(say("Journal", "Сделок с итогом в R: %1 — меньше %2, пока ненадёжно."),
                            {std::to_string(edge.trades), std::to_string(kReliableTrades)});
    return text;
}

} // namespace pelorix
