#include "calc/forex_sizing.h"

#include "base/forex_instrument.h"
#include "calc/figures.h"
#include "calc/forex_priced_trade.h"
#include "calc/messages.h"
#include "calc/sized_trade.h"
#include "calc/verdict.h"
#include "calc/zero_risk_guard.h"

#include <optional>

namespace pelorix {

namespace {

// A lot may be at most a hundred times the capital; equal passes. Otherwise the user is told and
// the lot field is emptied.
bool lotFits(const TradeTicket& t, Calculation& out) {
    if (t.number(t.forex.lot) <= t.forexCapital() / Num(0.01L)) return true;
    out.inform(say(messages::kContext, messages::kLotLimit));
    out.write(ResultField::TicketLot, "");
    return false;
}

// Market risk and yield of the requested lot, in percent and money.
void writeMarketFigures(const TradeTicket& t, Calculation& out, Num C, Num step, Num loss,
                        Num profit) {
    const auto percentOfCapital = [&](Num distance) {
        return t.format(round2(distance / step * t.number(t.forex.pipValueUsd) / C * 100));
    };
    out.write(ResultField::MarketRiskPercent, percentOfCapital(loss));
    out.write(ResultField::YieldPercent, percentOfCapital(profit));
    const auto dollarsOfShown = [&](ResultField percent) {
        return dollars(t, round2(t.number(out.shown(percent)) / 100 * C));
    };
    out.write(ResultField::YieldMoney, dollarsOfShown(ResultField::YieldPercent));
    out.write(ResultField::MarketRiskMoney, dollarsOfShown(ResultField::MarketRiskPercent));
}

// The dollars one unit of the lot makes per unit of price, as they stand at the quoted entry, and
// the price the money stands at when the quote currency is not the dollar (atExitPrice). None
// for a kind the program does not know, or a cross pair without its dollar rate.
struct LotMoney {
    Real perUnit;
    Real quotedAt;
};
std::optional<LotMoney> lotMoney(const TradeTicket& t, std::optional<PairType> kind, Num entry) {
    if (!kind) return std::nullopt;
    switch (*kind) {
    case PairType::Direct:
        return LotMoney{1, 0};
    case PairType::Inverse:
        return LotMoney{(Num(1) / entry).value(), entry.value()};
    case PairType::Cross:
        if (const auto rate = t.numberIfAny(t.forex.usdRate))
            return LotMoney{(Num(*rate) / entry).value(), entry.value()};
        return std::nullopt;
    }
    return std::nullopt;
}

// The judgement of the lot on the figures as shown, and the optimal lot's lines when the trade
// makes sense. Says whether the optimal lot's figures were written.
bool judgeLot(const TradeTicket& t, Calculation& out, const PricedForexTrade& trade,
              PositionSide side) {
    const Num m = t.number(out.shown(ResultField::MarketRiskPercent));
    const Num y = t.number(out.shown(ResultField::YieldPercent));
    const Num r = t.number(t.riskPercent);
    if (m > y) {
        out.showCaptions();
        out.judge({VerdictCode::NoSense, MarketTab::Forex, side});
        out.clearProposal();
        return false;
    }
    return m > r ? writeOverRiskLot(t, out, trade) : writeWithinRiskLot(t, out, trade);
}

// For the analysis and the journal: the lot priced at the quoted entry, the spread paid at entry,
// to the cent (the window rounds its own figures through the percentages); the optimal lot when
// its figures were written.
SizedTrade sizedLot(const TradeTicket& t, PositionSide side, Num step, Num spread,
                    std::optional<Num> optimal) {
    const Num E = t.number(t.entryPrice);
    const Num L = t.number(t.forex.lot);
    SizedTrade sized(MarketTab::Forex, side, t.forexCapital().value(),
                     t.number(t.riskPercent).value(), E.value(), t.number(t.stopLoss).value(),
                     t.number(t.targetPrice).value(), "usd");
    sized.sizeStep = 1000; // the optimal lot is cut to whole thousands
    const Real spreadPrice = (spread * step).value();
    if (const auto money = lotMoney(t, pairTypeOf(t.forex.terms->pairKind.read()), E)) {
        sized.quotedAt = money->quotedAt;
        sized.unit = SizedPosition::lot(1, money->perUnit, spreadPrice);
        sized.requested = sized.priced(sized.unit.times(L.value()));
        if (optimal && *optimal > Num(0))
            sized.optimal = sized.priced(sized.unit.times(optimal->value()));
    } else {
        // A kind the program does not know: the point value as the lookup left it.
        const Num perPrice = t.number(t.forex.pipValueUsd) / step;
        sized.requested =
            sized.priced(SizedPosition::lot(L.value(), perPrice.value(), spreadPrice));
        if (L > Num(0)) sized.unit = SizedPosition::lot(1, (perPrice / L).value(), spreadPrice);
    }
    return sized;
}

} // namespace

ForexStop sizeForexPosition(const TradeTicket& t, Calculation& out, PositionSide side) {
    // A name the reference does not hold: sizing on another row would price the ticket with
    // another instrument's terms.
    if (!t.forex.terms) return ForexStop::InstrumentNotFound;
    const ForexTerms& terms = *t.forex.terms;
    if (!lotFits(t, out)) return ForexStop::None;

    const Num spread = t.number(terms.spread.read());
    const Num step = t.number(terms.priceStep.read());
    if (step == Num(0) || terms.pairKind.isNull()) return ForexStop::MissingTerms;
    if (!priceStepUsable(step.value()) || !spreadUsable(spread.value()))
        return ForexStop::UnusableTerms;

    // The spread moves the entry against the user. The price lives on as the text it formats
    // to, so later steps use the figure as shown.
    const bool isLong = side == PositionSide::Long;
    const Num E = t.number(t.entryPrice);
    const Num F = t.number(t.format(isLong ? E + spread * step : E - spread * step));
    const Num S = t.number(t.stopLoss);
    const Num T = t.number(t.targetPrice);
    const Num loss = isLong ? F - S : S - F;
    const Num profit = isLong ? T - F : F - T;
    writeMarketFigures(t, out, t.forexCapital(), step, loss, profit);

    // The lot whose loss at the stop is the accepted risk, cut to whole thousands. It is worked
    // out before the judgement, so a market risk shown as 0 stops every case here.
    const Num L = t.number(t.forex.lot);
    const Num m = t.number(out.shown(ResultField::MarketRiskPercent));
    if (refuseZeroMarketRisk(m, out)) return ForexStop::None;
    const Num lots = L * (t.number(t.riskPercent) / m);
    const Num optimal = static_cast<Real>(trunc64(lots.value()) / 1000 * 1000);
    const bool optimalWritten =
        judgeLot(t, out, {isLong, F, loss, profit, t.format(optimal)}, side);
    out.record(
        sizedLot(t, side, step, spread, optimalWritten ? std::optional(optimal) : std::nullopt));
    return ForexStop::None;
}

} // namespace pelorix
