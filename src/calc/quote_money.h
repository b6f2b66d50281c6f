#pragma once

#include "base/numbers.h"

namespace pelorix {

// One rule for the money of a Forex pair whose quote currency is not the dollar (USD/CHF,
// USD/JPY, EUR/GBP): the result is made in the quote currency, and it is turned into dollars at
// the price where it happens — the loss at the stop at the stop price, each exit at its exit
// price. A franc of USD/CHF is 1 ÷ price dollars there; a pound of EUR/GBP is the euro's dollar
// rate (the one the ticket was sized with) ÷ price.
//
// A plan keeps its money per unit of price as it stood at one price, `quotedAt` (the entry), so
// at any other price the same result in the quote currency is worth quotedAt ÷ price of what it
// was worth there. A `quotedAt` of 0 means the money is the account's own (stocks, futures, a
// pair quoted in dollars): nothing is converted.
//
// USD/CHF short, lot 209 000, entry 0,92358 with 3 points of spread, stop 0,93428: the stop
// loses 0,0110 × 209 000 = 2 299 francs, which are 2 299 ÷ 0,93428 = 2 460,72 usd.
inline Num atExitPrice(Num moneyAtQuote, Real quotedAt, Real price) {
    return quotedAt > 0 ? moneyAtQuote * quotedAt / price : moneyAtQuote;
}

} // namespace pelorix
