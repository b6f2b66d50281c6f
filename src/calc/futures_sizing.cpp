#include "calc/futures_sizing.h"

#include "base/say.h"
#include "calc/figures.h"
#include "calc/messages.h"
#include "calc/sized_trade.h"
#include "calc/verdict.h"
#include "calc/zero_risk_guard.h"

#include <string>

namespace pelorix {

namespace {

// Shown when the allowed risk does not pay for a single contract; the long and the short side
// have always ended their last line differently.
std::string lessThanOneContract(bool isLong) {
    if (isLong)
        return say("Calculation", "При заданном вами уровне риска совершение сделок с фьчерсами "
                                  "не возможно!\r Рекомендуем пересмотреть следующие параметры:"
                                  "\r1)Уровень допустимого риска\r2)Уровень стоп-лосса\r3) "
                                  "Количество контрактов.");
    return say("Calculation", "При заданном вами уровне риска совершение сделок с фьчерсами не "
                              "возможно!\r Рекомендуем пересмотреть следующие параметры:\r1)"
                              "Уровень допустимого риска\r2)Уровень стоп-лосса\r3)Количество "
                              "контрактов");
}

// The prices of the ticket as distances in points, signed for the side.
struct Distances {
    Num loss;   // to the stop
    Num profit; // to the target; zero for a short trade aiming at the entry
};

// A futures ticket whose market risk m does not outweigh its yield, with what each outcome
// needs to write the proposal.
struct FuturesOutcome {
    const TradeTicket& t;
    Calculation& out;
    bool isLong;
    Num C, E, N, P, G, m, r;
    Distances dist;
    Real K;           // commission per contract and side
    SizedTrade sized; // the requested position, for the analysis

    PositionSide side() const { return sized.side; }

    // Tells the analysis of the optimal position of q contracts, when there is one.
    void recordOptimal(Num q) const {
        SizedTrade trade = sized;
        if (q > Num(0))
            trade.optimal =
                trade.priced(SizedPosition::contracts(q.value(), (P * q).value(), K * q.value()));
        out.record(trade);
    }

    // The number of contracts whose loss at the stop is exactly the allowed risk.
    Num optimalContracts() const { return (C * r / 100) / (P * dist.loss); }

    void writePositionLine(Num Q) const {
        out.write(ResultField::PositionLine, fill(say("Calculation", "%1 или %2 контр."),
                                                  {t.money(round2(G * Q)), t.format(round2(Q))}));
    }

    void writeOptimalFigures(Num q) const {
        out.write(ResultField::OptimalYieldPercent,
                  t.format(round2(P * dist.profit * q / C * 100)) + "%");
        out.write(ResultField::OptimalRiskPercent,
                  t.format(round2(P * dist.loss * q / C * 100)) + "%");
        out.write(ResultField::OptimalYieldMoney, t.money(round2(P * dist.profit * q)));
        out.write(ResultField::OptimalRiskMoney, t.money(round2(P * dist.loss * q)));
    }

    // The requested contracts risk more than allowed.
    void overRisk() const {
        out.judge({VerdictCode::OverRisk, MarketTab::Futures, side()});
        const Num Q = optimalContracts();
        writePositionLine(Q);
        if (refuseZeroMarketRisk(m, out)) {
            // Only a negative allowed risk gets here; leave no earlier figures beside these.
            for (ResultField field :
                 {ResultField::OptimalYieldPercent, ResultField::OptimalRiskPercent,
                  ResultField::OptimalYieldMoney, ResultField::OptimalRiskMoney})
                out.write(field, "");
            return;
        }
        // Fewer than one of the requested contracts fits the allowed risk. The market risk
        // includes the commission while Q does not, so Q may still reach one.
        if (G * (r * (N / m)) < G) out.inform(lessThanOneContract(isLong));
        writeOptimalFigures(truncOf(Q));
        recordOptimal(truncOf(Q));
    }

    // Within the allowed risk, but a stop farther from the entry than the allowed percent of
    // the price ends the calculation with the new market risk and yield only. The long side
    // cuts the distance to a whole percent, the short side keeps two decimals.
    void withinRisk() const {
        const Num stopPercent = dist.loss / E * 100;
        const Num D = isLong ? truncOf(stopPercent) : round2(stopPercent);
        if (D > r) {
            out.record(sized);
            return;
        }

        out.judge({VerdictCode::WithinRisk, MarketTab::Futures, side(), t.futures.contracts});
        const Num Q = optimalContracts();
        writePositionLine(Q);
        // The short side shows the risk of exactly the allowed percent, the long side that of
        // whole contracts. The position proposed is whole contracts on either side: nobody
        // trades 12,5 of them.
        writeOptimalFigures(isLong ? truncOf(Q) : Q);
        recordOptimal(truncOf(Q));
    }
};

// The margin of the requested contracts must fit into the capital; equal fits. Otherwise the
// user is told and the contracts field gets as many whole contracts as the capital covers.
bool marginFits(const TradeTicket& t, Calculation& out) {
    const Num N = t.number(t.futures.contracts);
    const Num G = t.number(t.futures.marginPerContract);
    const Num C = t.number(t.capital);
    if (N * G <= C) return true;
    out.inform(say(messages::kContext, messages::kMarginLimit));
    out.write(ResultField::TicketContracts, t.format(truncOf(C / G)));
    return false;
}

// Market risk and yield of the requested contracts, in percent and money, the commission `F` of
// entering and leaving counted.
void writeMarketFigures(const TradeTicket& t, Calculation& out, Num C, Num N, Num F,
                        const Distances& dist) {
    const Num P = t.number(t.futures.pointValue);
    out.write(ResultField::MarketRiskPercent,
              t.format(round2(F / C * 100 + P * N * dist.loss / C * 100)));
    out.write(ResultField::YieldPercent,
              t.format(round2(P * N * dist.profit / C * 100 - F / C * 100)));
    const auto moneyOfShown = [&](ResultField percent) {
        return t.money(round2(C * t.number(out.shown(percent)) / 100));
    };
    out.write(ResultField::YieldMoney, moneyOfShown(ResultField::YieldPercent));
    out.write(ResultField::MarketRiskMoney, moneyOfShown(ResultField::MarketRiskPercent));
}

} // namespace

void sizeFuturesPosition(const TradeTicket& t, Calculation& out, PositionSide side,
                         double futuresCommission) {
    const bool isLong = side == PositionSide::Long;
    if (!marginFits(t, out)) return;

    const Num C = t.number(t.capital);
    const Num E = t.number(t.entryPrice);
    const Num S = t.number(t.stopLoss);
    const Num T = t.number(t.targetPrice);
    const Num N = t.number(t.futures.contracts);
    const Num K = futuresCommission;
    const Distances dist = isLong ? Distances{E - S, T - E} : Distances{S - E, E - T};

    // The commission of entering and leaving, kept as the double it is between steps.
    const Num F = toDouble(round2(N * K * 2).value());
    writeMarketFigures(t, out, C, N, F, dist);

    // The judgement uses the figures as shown.
    const Num m = t.number(out.shown(ResultField::MarketRiskPercent));
    const Num y = t.number(out.shown(ResultField::YieldPercent));
    const Num r = t.number(t.riskPercent);

    const Num P = t.number(t.futures.pointValue);
    SizedTrade sized(MarketTab::Futures, side, C.value(), r.value(), E.value(), S.value(),
                     T.value(), t.currency);
    // The requested contracts, priced to the kopeck with the commission of each side (the
    // window rounds its own figures through the percentages).
    sized.unit = SizedPosition::contracts(1, P.value(), K.value());
    sized.requested = sized.priced(sized.unit.times(N.value()));
    sized.marginPerContract = t.number(t.futures.marginPerContract).value();

    if (m > y) {
        out.judge({VerdictCode::NoSense, MarketTab::Futures, side});
        out.clearProposal();
        out.record(sized);
        return;
    }

    const FuturesOutcome outcome{
        t, out, isLong, C,         E,    N, P, t.number(t.futures.marginPerContract),
        m, r,   dist,   K.value(), sized};
    if (m > r)
        outcome.overRisk();
    else
        outcome.withinRisk();
}

} // namespace pelorix
