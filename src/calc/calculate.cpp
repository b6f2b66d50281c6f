/*
 * Runs the calculate command: checks the ticket and sizes it on its market into a Calculation.
 * Every exception is caught here and kept in the result instead of being thrown. Whatever was
 * written to the result before a fault stays, while the sizing itself is dropped.
 */
#include "calc/calculate.h"

#include "calc/forex_sizing.h"
#include "calc/futures_sizing.h"
#include "calc/stock_sizing.h"
#include "calc/validation.h"

namespace pelorix {

namespace {

void sizeChecked(const TradeTicket& ticket, const CommissionRates& rates, Calculation& out) {
    // Cleared before any check, so it is empty even when a missing side or market ends the
    // calculation silently.
    out.write(ResultField::QuotationLine, "");
    if (!ticket.side || !ticket.market) return;
    const PositionSide side = *ticket.side;
    if (!passesTicketChecks(ticket, side, *ticket.market, out)) return;

    switch (*ticket.market) {
    case MarketTab::Stocks:
        // Only stocks also require the capital to cover the entry price before sizing.
        if (!capitalCoversEntryPrice(ticket, out)) return;
        sizeStockPosition(ticket, out, side, rates.stockCommission);
        return;
    case MarketTab::Futures:
        sizeFuturesPosition(ticket, out, side, rates.futuresCommission);
        return;
    case MarketTab::Forex:
        out.forexStop = sizeForexPosition(ticket, out, side);
        return;
    }
}

} // namespace

Calculation calculate(const TradeTicket& ticket, const CommissionRates& rates) {
    Calculation out;
    try {
        sizeChecked(ticket, rates, out);
    } catch (...) {
        out.fault = std::current_exception();
        // sized is reset so that a fault part-way through never leaves a partial sizing; the
        // exception is kept for the caller.
        out.sized.reset();
    }
    return out;
}

} // namespace pelorix
