#include "calc/stock_sizing.h"

#include "base/say.h"
#include "calc/figures.h"
#include "calc/messages.h"
#include "calc/sized_trade.h"
#include "calc/verdict.h"
#include "calc/zero_risk_guard.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace pelorix {

namespace {

// The shares in one lot when the ticket knows a whole positive number of them; none otherwise.
std::optional<std::int64_t> lotOf(const TradeTicket& t) {
    if (t.stocks.lotSize.empty()) return std::nullopt;
    const std::optional<Real> lot = t.numberIfAny(t.stocks.lotSize);
    if (!lot || *lot < 1 || *lot > 1e9 || whole(*lot) != *lot) return std::nullopt;
    return static_cast<std::int64_t>(*lot);
}

// A stock ticket once its market risk M and yield Y stand in the window, with what each outcome
// needs to write the proposal.
struct StockOutcome {
    const TradeTicket& t;
    Calculation& out;
    PositionSide side;
    bool isLong;
    Num C, E, d, M, Y;
    SizedTrade sized; // the requested position, for the analysis

    // A position of `shares` shares, priced with the commission of buying and selling.
    SizedPosition sharesPosition(Real shares, Real commissionPercent) const {
        return sized.priced(SizedPosition::shares(shares, E.value(), commissionPercent));
    }

    // The shares the optimal amount Q buys: without a lot, to two decimals, not cut to whole
    // shares; with one, the most whole lots that both the capital and the accepted risk allow,
    // the commission counted.
    Real optimalShares(Num Q) const {
        if (lotOf(t)) return sized.largestFitting(std::numeric_limits<Real>::infinity());
        return round2(Q / E).value();
    }

    // The share count line. In whole lots it says what that position itself risks and earns
    // (the figures above it are those of the optimal amount), or why not one lot is proposed.
    std::string shareCountLine(Num Q) const {
        const Real shares = optimalShares(Q);
        const auto lot = lotOf(t);
        if (!lot)
            return fill(say("Calculation", "или %1 акций по цене: %2 %3"),
                        {t.format(shares), t.entryPrice, t.shownUnit()});
        if (shares <= 0) return lessThanOneLot(*lot);
        const auto lots = static_cast<std::int64_t>(shares) / *lot;
        const SizedPosition p = sized.positionOf(shares);
        return fill(say("Calculation", "или %1 акций (%2 %3) по цене: %4 %5\n"
                                       "риск %6 (%7), доходность %8 (%9)"),
                    {t.format(shares), std::to_string(lots), lotsWord(lots), t.entryPrice,
                     t.shownUnit(), percentOfCapital(p.riskMoney), t.money(p.riskMoney),
                     percentOfCapital(p.yieldMoney), t.money(p.yieldMoney)});
    }

    // Not one lot fits: its loss at the stop is more than the accepted risk, or it costs more
    // than the capital.
    std::string lessThanOneLot(std::int64_t lot) const {
        const SizedPosition one = sized.positionOf(static_cast<Real>(lot));
        const Real allowed = roundDecimalTo2((C * sized.riskPercent.value_or(0) / 100).value());
        if (one.riskMoney > allowed)
            return fill(say("Calculation", "меньше одного лота: риск лота %1 больше допустимых %2"),
                        {t.money(one.riskMoney), t.format(allowed)});
        return fill(say("Calculation", "меньше одного лота: лот стоит %1 больше капитала %2"),
                    {t.money(E * static_cast<Real>(lot)), t.format(C)});
    }

    std::string percentOfCapital(Real money) const {
        return t.format(roundDecimalTo2((Num(money) / C * 100).value())) + " %";
    }

    // A percentage of the capital in money: the long side shows it unrounded, the short side to
    // two decimals.
    std::string moneyOfPercent(Num percent) const { return t.money(shownMoney(percent)); }
    Real shownMoney(Num percent) const {
        const Num amount = percent / 100 * C;
        return (isLong ? amount : round2(amount)).value();
    }

    // The risk outweighs the yield.
    void noSense() const {
        out.showCaptions();
        out.judge({VerdictCode::NoSense, MarketTab::Stocks, side});
        out.clearProposal();
        out.record(sized);
    }

    // Only part of the capital may go in: the amount Q whose market risk costs R percent.
    void partOfCapital(Num R, Real commissionPercent) const {
        out.judge({VerdictCode::OverRisk, MarketTab::Stocks, side});
        if (refuseZeroMarketRisk(M, out)) {
            // Nothing of an earlier ticket may stand beside these figures.
            out.clearProposal();
            out.write(ResultField::PositionDetail, "");
            return;
        }
        const Num Q = C / M * R;
        const Num share = isLong ? wholeOf(Q / C * 10000) / 100 : round2(Q / C * 100);
        out.write(ResultField::PositionLine, fill(say("Calculation", "%1 или %2 % от капитала."),
                                                  {t.money(round2(Q)), t.format(share)}));
        out.showCaptions();
        if (isLong) {
            // The long side scales the yield by the bare price risk d.
            const Num U = Y / 100 * C * R;
            out.write(ResultField::OptimalYieldPercent, t.format(round2(U / d / C * 100)) + "%");
            out.write(ResultField::OptimalRiskPercent, t.riskPercent + "%");
            out.write(ResultField::OptimalRiskMoney, moneyOfPercent(R));
            out.write(ResultField::OptimalYieldMoney, t.money(wholeOf(U / d)));
        } else {
            out.write(ResultField::OptimalYieldPercent,
                      t.format(round2(Q * (Y / 100) / C * 100)) + " %");
            out.write(ResultField::OptimalRiskPercent, t.riskPercent + " %");
            out.write(ResultField::OptimalRiskMoney, moneyOfPercent(R));
            out.write(ResultField::OptimalYieldMoney, t.money(round2(Q * (Y / 100))));
        }
        out.show(ResultField::PositionDetail);
        out.write(ResultField::PositionDetail, shareCountLine(Q));
        // The proposal as the share count line shows it.
        SizedTrade trade = sized;
        trade.optimal = sharesPosition(optimalShares(Q), commissionPercent);
        out.record(trade);
    }

    // The whole capital may go in.
    void wholeCapital(Num R, Real commissionPercent) const {
        out.judge({VerdictCode::WholeCapital, MarketTab::Stocks, side});
        if (isLong)
            out.write(ResultField::PositionLine,
                      fill(say("Calculation", "%1 %2 или 100% от капитала."),
                           {t.capital, t.shownUnit()}));
        else
            out.write(ResultField::PositionLine,
                      fill(say("Calculation", "%1 или 100 % от капитала."), {t.money(C)}));
        out.showCaptions();
        out.write(ResultField::OptimalYieldPercent, out.shown(ResultField::YieldPercent) + "%");
        out.write(ResultField::OptimalRiskPercent, out.shown(ResultField::MarketRiskPercent) + "%");
        out.write(ResultField::OptimalRiskMoney, moneyOfPercent(M));
        out.write(ResultField::OptimalYieldMoney, moneyOfPercent(Y));
        out.show(ResultField::PositionDetail);
        if (refuseZeroMarketRisk(M, out)) {
            // The whole-capital figures above hold; only the share count has no answer.
            out.write(ResultField::PositionDetail, "");
            return;
        }
        const Num Q = C / M * R;
        out.write(ResultField::PositionDetail, shareCountLine(Q));
        SizedTrade trade = sized;
        // In whole lots the proposal is the lot line's; in single shares, the whole capital.
        trade.optimal =
            lotOf(t) ? sharesPosition(optimalShares(Q), commissionPercent) : trade.requested;
        out.record(trade);
    }
};

} // namespace

std::string lotsWord(std::int64_t n) {
    if (n % 10 == 1 && n % 100 != 11) return say("Calculation", "лот");
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14))
        return say("Calculation", "лота");
    return say("Calculation", "лотов");
}

void sizeStockPosition(const TradeTicket& t, Calculation& out, PositionSide side,
                       double stockCommission) {
    const bool isLong = side == PositionSide::Long;
    out.write(ResultField::MarginCaption, "");

    const Num C = t.number(t.capital);
    const Num E = t.number(t.entryPrice);
    const Num S = t.number(t.stopLoss);
    const Num T = t.number(t.targetPrice);
    const Num k = stockCommission;

    // A position of the whole capital: its shares, and the commission of buying and of selling
    // them at the stop and at the target.
    const Num n = C / E;
    const Num stopCommission = round2((E + S) * n * (k / 100));
    const Num targetCommission = round2((E + T) * n * (k / 100));
    // Price moves in percent of the entry, against and for the position.
    const Num d = isLong ? (E - S) / E * 100 : (S - E) / E * 100;
    const Num g = isLong ? (T - E) / E * 100 : (E - T) / E * 100;

    // From here on the market risk and the yield are the figures the window shows.
    out.write(ResultField::MarketRiskPercent, t.format(round2(d + stopCommission / C * 100)));
    const Num M = t.number(out.shown(ResultField::MarketRiskPercent));
    out.write(ResultField::YieldPercent, t.format(round2(g - targetCommission / C * 100)));
    const Num Y = t.number(out.shown(ResultField::YieldPercent));

    StockOutcome outcome{t,
                         out,
                         side,
                         isLong,
                         C,
                         E,
                         d,
                         M,
                         Y,
                         {MarketTab::Stocks, side, C.value(), t.numberIfAny(t.riskPercent),
                          E.value(), S.value(), T.value(), t.currency}};
    out.write(ResultField::YieldMoney, outcome.moneyOfPercent(Y));
    out.write(ResultField::MarketRiskMoney, outcome.moneyOfPercent(M));
    // The position of the whole capital, priced to the kopeck from its shares and commission
    // (the window rounds its own figures through the percentages).
    outcome.sized.requested = outcome.sharesPosition((C / E).value(), stockCommission);
    outcome.sized.unit = SizedPosition::shares(1, E.value(), stockCommission);
    // With the lot known the position is taken in whole lots, as the exchange trades it.
    if (const auto lot = lotOf(t)) outcome.sized.sizeStep = static_cast<Real>(*lot);

    if (M > Y) {
        outcome.noSense();
        return;
    }
    const Num R = t.number(t.riskPercent);
    // The bare price risk to the stop, two decimals, no commission.
    const Num P = isLong ? wholeOf((E - S) / E * 10000) / 100 : round2(d);
    if (P > R)
        outcome.partOfCapital(R, stockCommission);
    else
        outcome.wholeCapital(R, stockCommission);
}

} // namespace pelorix
