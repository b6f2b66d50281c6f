#pragma once

#include "journal/journal_entry.h"

#include <string>

namespace pelorix::testing {

// A plan of ten shares without costs: long at 100 with the stop at 95 risks 50, one R.
inline JournalEntry plannedTrade(std::string savedAt, MarketTab market = MarketTab::Stocks,
                                 PositionSide side = PositionSide::Long) {
    JournalEntry e;
    e.savedAt = std::move(savedAt);
    e.market = market;
    e.side = side;
    const bool isLong = e.isLong();
    e.entry = 100;
    e.stop = isLong ? 95 : 105;
    e.target = isLong ? 110 : 90;
    e.takenSize = 10;
    e.riskPercent = 0.5;
    e.riskMoney = 50;
    e.yieldPercent = 1;
    e.yieldMoney = 100;
    e.currency = "руб.";
    e.verdict = "Сделка соответствует правилам";
    e.valuePerPrice = 10;
    return e;
}

// The same plan closed at `exitPrice` on `exitDate`, its result as the journal computes it.
inline JournalEntry closedAt(std::string savedAt, Real exitPrice, std::string exitDate,
                             MarketTab market = MarketTab::Stocks,
                             PositionSide side = PositionSide::Long) {
    JournalEntry e = plannedTrade(std::move(savedAt), market, side);
    const TradeResult r = resultAt(e, exitPrice);
    e.exitPrice = exitPrice;
    e.exitDate = std::move(exitDate);
    e.resultMoney = r.money;
    e.resultR = r.r;
    e.state = EntryState::Closed;
    return e;
}

} // namespace pelorix::testing
