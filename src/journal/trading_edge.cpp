#include "journal/trading_edge.h"

#include <cmath>

namespace pelorix {

namespace {

std::string oneDecimal(Real percent, char sep) {
    return formatNumber(std::round(percent * 10) / 10, sep);
}

std::string percentOf(Real fraction, char sep) {
    return oneDecimal(fraction * 100, sep) + " %";
}

} // namespace

Real kellyFraction(Real winRate, Real payoff) {
    return winRate - (1 - winRate) / payoff;
}

TradingEdge edgeOf(const EntryRefs& closed) {
    TradingEdge edge;
    Real won = 0, lost = 0;
    for (const JournalEntry* e : closed) {
        if (!e->resultR) continue;
        ++edge.trades;
        if (*e->resultR > 0) ++edge.wins, won += *e->resultR;
        if (*e->resultR < 0) ++edge.losses, lost -= *e->resultR;
    }
    if (edge.trades == 0) return edge;
    edge.winRate = Real(edge.wins) / Real(edge.trades);
    if (edge.wins > 0) edge.averageWinR = won / Real(edge.wins);
    if (edge.losses > 0) edge.averageLossR = lost / Real(edge.losses);
    if (edge.averageWinR && edge.averageLossR) {
        edge.payoff = *edge.averageWinR / *edge.averageLossR;
        edge.kelly = kellyFraction(*edge.winRate, *edge.payoff);
    }
    return edge;
}

std::string edgeText(const TradingEdge& edge, std::optional<Real> riskPercent, char sep) {
    if (edge.trades == 0) return "Перевес по журналу: нет сделок с итогом в R.";
    const auto r = [sep](const std::optional<Real>& v) {
        return v ? twoDecimals(*v, sep) + "R" : std::string("—");
    };
    std::string text = "Перевес по журналу: средняя прибыль " + r(edge.averageWinR) +
                       ", средний убыток " + r(edge.averageLossR) + ", отношение " +
                       (edge.payoff ? twoDecimals(*edge.payoff, sep) : std::string("—"));
    text += "\n";
    if (riskPercent)
        text += "Вы рискуете " + formatNumber(roundDecimalTo2(*riskPercent), sep) + " %, п";
    else
        text += "П";
    if (!edge.kelly)
        text += "о вашему журналу Келли — нужны и прибыльные, и убыточные сделки";
    else if (*edge.kelly <= 0)
        text += "о вашему журналу Келли " + percentOf(*edge.kelly, sep) + ": перевеса нет";
    else
        text += "о вашему журналу Келли " + percentOf(*edge.kelly, sep) + ", половина " +
                percentOf(*edge.kelly / 2, sep);
    if (edge.trades < kReliableTrades)
        text += "\nСделок с итогом в R: " + std::to_string(edge.trades) + " — меньше " +
                std::to_string(kReliableTrades) + ", пока ненадёжно.";
    return text;
}

} // namespace pelorix
