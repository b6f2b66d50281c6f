/*
 * Reprices a sized futures trade at brokerRate plus fee per contract and side, keeping each
 * position's size and value per price.
 */
#include "calc/exchange_fee.h"

namespace pelorix {

void chargeExchangeFee(SizedTrade& trade, Real brokerRate, Real fee) {
    const Real perSide = brokerRate + fee;
    // The charge scales with size: 3 contracts at 0.5 + 1.5 pay 6 a side.
    const auto charged = [&](const SizedPosition& p) {
        return trade.priced(SizedPosition::contracts(p.size, p.valuePerPrice, perSide * p.size));
    };
    trade.unit = SizedPosition::contracts(1, trade.unit.valuePerPrice, perSide);
    trade.requested = charged(trade.requested);
    if (trade.optimal) trade.optimal = charged(*trade.optimal);
}

} // namespace pelorix
