#include "base/forex_instrument.h"
#include "base/say.h"
#include "calc/figures.h"
#include "calc/forex_priced_trade.h"
#include "calc/verdict.h"

#include <string>

namespace pelorix {

namespace {

PositionSide sideOf(const PricedForexTrade& trade) {
    return trade.isLong ? PositionSide::Long : PositionSide::Short;
}

// The optimal lot, cut and uncut, and the captions of its risk and yield.
void writeLotLines(const TradeTicket& t, Calculation& out, const PricedForexTrade& trade) {
    out.write(ResultField::PositionLine,
              fill(say("Calculation", "Оптимальный лот: %1"), {trade.optimalLot}));
    out.show(ResultField::PositionDetail);
    const Num uncut =
        round2(t.number(t.riskPercent) / t.number(out.shown(ResultField::MarketRiskPercent)) *
               t.number(t.forex.lot));
    out.write(ResultField::PositionDetail,
              fill(say("Calculation", "Без округления : %1 USD"), {t.format(uncut)}));
    out.showCaptions();
}

// What the optimal lot risks and earns, turned into dollars by the instrument's kind: the quote
// currency is the dollar, or the amount is divided by the entry (and, for a cross pair, brought
// to dollars by the rate the user typed). An unknown kind leaves the earlier figures. Says
// whether it wrote them.
bool writeLotRiskAndYield(const TradeTicket& t, Calculation& out, const PricedForexTrade& trade) {
    const auto kind = pairTypeOf(t.forex.terms->pairKind.read());
    if (!kind) return false;
    const Num lot = parseNumber(trade.optimalLot, t.decimalSeparator);
    // Left to right as the amounts have always been worked out: distance, lot, rate, entry.
    const auto inDollars = [&](Num distance) {
        switch (*kind) {
        case PairType::Direct:
            return distance * lot;
        case PairType::Inverse:
            return distance * lot / trade.entry;
        case PairType::Cross:
            return distance * lot * t.number(t.forex.usdRate) / trade.entry;
        }
        return distance * lot;
    };
    const auto percentOfCapital = [&](Num amount) {
        return t.format(round2(amount / t.forexCapital() * 100)) + " %";
    };
    out.write(ResultField::OptimalRiskPercent, percentOfCapital(inDollars(trade.lossDistance)));
    out.write(ResultField::OptimalYieldPercent, percentOfCapital(inDollars(trade.profitDistance)));
    out.write(ResultField::OptimalYieldMoney, dollars(t, round2(inDollars(trade.profitDistance))));
    out.write(ResultField::OptimalRiskMoney, dollars(t, round2(inDollars(trade.lossDistance))));
    return true;
}

} // namespace

bool writeOverRiskLot(const TradeTicket& t, Calculation& out, const PricedForexTrade& trade) {
    out.judge({VerdictCode::OverRisk, MarketTab::Forex, sideOf(trade)});
    writeLotLines(t, out, trade);
    return writeLotRiskAndYield(t, out, trade);
}

bool writeWithinRiskLot(const TradeTicket& t, Calculation& out, const PricedForexTrade& trade) {
    // A stop farther from the entry than the accepted percent of the price ends the calculation
    // with the new market risk and yield only. The long side cuts the distance to a whole
    // percent, the short side keeps two decimals.
    const Num stopPercent = trade.lossDistance / trade.entry * 100;
    const Num D = trade.isLong ? truncOf(stopPercent) : round2(stopPercent);
    if (D > t.number(t.riskPercent)) return false;

    out.judge({VerdictCode::WithinRisk, MarketTab::Forex, sideOf(trade), t.forex.lot});
    writeLotLines(t, out, trade);
    return writeLotRiskAndYield(t, out, trade);
}

} // namespace pelorix
