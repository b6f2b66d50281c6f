#include "analysis/trade_figures.h"

#include <algorithm>

namespace pelorix {

std::optional<Real> exitPriceFor(const SizedTrade& trade, const SizedPosition& p, Real result) {
    // The result is linear in the exit price X:
    //   long:  (X − E)·v − entry − fixed − rate·X = result
    //   short: (E − X)·v − entry − fixed − rate·X = result
    // For a pair quoted in another currency the left side is worth q ÷ X of itself (q: the
    // price the money stands at), so result·X ÷ q takes the place of the result.
    const Real costs = p.entryCost + p.exitCostFixed;
    const Real q = trade.quotedAt;
    const Real onPrice = q > 0 ? result / q : 0; // the result's part of the slope
    const Real apart = q > 0 ? 0 : result;       // the result's part of the rest
    if (trade.isLong()) {
        const Real slope = p.valuePerPrice - p.exitCostPerPrice - onPrice;
        if (slope <= 0) return std::nullopt;
        return (trade.entry * p.valuePerPrice + costs + apart) / slope;
    }
    const Real slope = p.valuePerPrice + p.exitCostPerPrice + onPrice;
    if (slope <= 0) return std::nullopt;
    const Real price = (trade.entry * p.valuePerPrice - costs - apart) / slope;
    if (price <= 0) return std::nullopt; // a short cannot gain more than the whole price
    return price;
}

PositionFigures figuresOf(const SizedTrade& trade, const SizedPosition& p, Real yieldMoney,
                          Real exitCostAtTarget, Real winRatePercent) {
    PositionFigures f;
    f.riskMoney = p.riskMoney;
    f.yieldMoney = yieldMoney;
    if (f.riskMoney > 0) f.rewardToRisk = f.yieldMoney / f.riskMoney;
    // A trade wins often enough to pay when rate·yield = (1 − rate)·risk.
    if (f.riskMoney > 0 && f.yieldMoney > 0)
        f.breakEvenWinRate = f.riskMoney / (f.riskMoney + f.yieldMoney) * 100;
    const Real win = winRatePercent / 100;
    f.expectancyMoney = win * f.yieldMoney - (1 - win) * f.riskMoney;
    f.expectancyPercent = f.expectancyMoney / trade.capital * 100;

    f.entryCost = p.entryCost;
    f.exitCostAtStop = p.exitCostAt(trade.stop);
    f.exitCostAtTarget = exitCostAtTarget;
    if (f.riskMoney > 0) f.costsShareOfRisk = (f.entryCost + f.exitCostAtStop) / f.riskMoney * 100;

    f.breakEvenPrice = exitPriceFor(trade, p, 0);
    if (f.riskMoney > 0)
        for (int r = 1; r <= 3; ++r)
            f.rPrices[static_cast<std::size_t>(r - 1)] = exitPriceFor(trade, p, r * f.riskMoney);
    return f;
}

Real defaultWinRate(const std::optional<Real>& breakEvenWinRate) {
    if (!breakEvenWinRate) return 50;
    return std::min<Real>(100, *breakEvenWinRate + 10);
}

} // namespace pelorix
