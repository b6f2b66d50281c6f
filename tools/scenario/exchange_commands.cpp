/*
 * Builds one exchange instrument from a command's words (kind, ticker, step, then lot or contract
 * figures) and puts it in the program's stored instruments, named after its ticker and stamped
 * with the script clock's time.
 */
#include "exchange_commands.h"

#include "exchange/exchange_decimal.h"

#include <sstream>
#include <stdexcept>

namespace pelorix::scenario {

void storeExchangeInstrument(Program& program, const Clock& clock, const std::string& rest) {
    std::istringstream in(rest);
    std::string kind;
    ExchangeInstrument i;
    in >> kind >> i.ticker >> i.priceStep;
    if (kind == "share") {
        i.market = ExchangeMarket::Shares;
        in >> i.lotSize;
    } else if (kind == "contract") {
        i.market = ExchangeMarket::Futures;
        in >> i.stepPrice >> i.margin >> i.lastTradeDate;
        // When decimalQuotient gives no value, the point value is stored empty.
        i.pointValue = decimalQuotient(i.stepPrice, i.priceStep).value_or("");
    } else {
        throw std::runtime_error("exchange takes fetch, share or contract");
    }
    // A missing word sets the stream's fail flag; extra words are ignored.
    if (in.fail() || i.ticker.empty()) throw std::runtime_error("exchange " + kind + ": " + rest);
    i.name = i.ticker;
    i.fetchedAt = clock.now();
    program.exchangeInstruments.put({i});
}

} // namespace pelorix::scenario
