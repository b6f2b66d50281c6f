#pragma once

#include "calc/sized_trade.h"

namespace pelorix {

// The analysis of a futures trade counts the exchange's own fee of the chosen contract (per
// contract, at entry and at exit) in place of the exchange's rate of the general settings; the
// broker's rate stays. The trade's unit, requested and optimal positions are priced again with
// `brokerRate` + `fee` a contract and side; the main window's figures keep the settings' rates.
void chargeExchangeFee(SizedTrade& trade, Real brokerRate, Real fee);

} // namespace pelorix
