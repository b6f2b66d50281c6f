/*
 * Turns one sized position into the figures the analysis shows: reward to risk, break-even win
 * rate, expectancy, costs, and the break-even and 1R to 3R exit prices. The gain at the target
 * comes from the caller, so several targets can be blended in. It also gives the win rate assumed
 * when none is typed.
 */
#include "analysis/trade_figures.h"

#include <algorithm>

namespace pelorix {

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
    // At 60 percent, yield 200 and risk 100: 0.6 · 200 − 0.4 · 100 = 80 per trade; a win rate of 0
    // gives −risk.
    f.expectancyMoney = win * f.yieldMoney - (1 - win) * f.riskMoney;
    f.expectancyPercent = f.expectancyMoney / trade.capital * 100;

    f.entryCost = p.entryCost;
    f.exitCostAtStop = p.exitCostAt(trade.stop);
    f.exitCostAtTarget = exitCostAtTarget;
    if (f.riskMoney > 0) f.costsShareOfRisk = (f.entryCost + f.exitCostAtStop) / f.riskMoney * 100;

    const PositionTerms terms = trade.termsOf(p);
    f.breakEvenPrice = exitPriceFor(terms, 0);
    // Without a risk, all three R prices stay none.
    if (f.riskMoney > 0)
        for (int r = 1; r <= 3; ++r)
            f.rPrices[static_cast<std::size_t>(r - 1)] = exitPriceFor(terms, r * f.riskMoney);
    return f;
}

Real defaultWinRate(const std::optional<Real>& breakEvenWinRate) {
    if (!breakEvenWinRate) return 50;
    return std::min<Real>(100, *breakEvenWinRate + 10);
}

} // namespace pelorix
