// libFuzzer target: the exchange's answers, read as either market's list. Any bytes are either
// refused as a whole with a message, or split into instruments and odd rows that together are
// every row of the answer; each instrument's figures are plain positive decimals, its point
// value the step price over the step, its ticker a code of the exchange.
#include "base/app_error.h"
#include "exchange/exchange_decimal.h"
#include "exchange/iss_securities.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// A figure is empty, or a positive decimal written plainly, as positiveDecimal leaves it.
void plain(const std::string& figure, bool required, const char* what) {
    if (figure.empty()) return check(!required, what);
    check(pelorix::positiveDecimal(figure) == figure, what);
}

void read(const std::string& bytes, pelorix::ExchangeMarket market) {
    pelorix::SecuritiesBlock block;
    try {
        block = pelorix::readSecurities(bytes, market);
    } catch (const pelorix::AppError& e) {
        check(!e.message().empty(), "a refusal says why");
        return;
    }
    check(block.instruments.size() + block.odd.size() == block.rows, "every row is accounted for");
    for (const pelorix::OddRow& odd : block.odd)
        check(pelorix::isTickerText(odd.ticker) && !describe(odd.fault).empty(),
              "an odd row is named");
    const bool futures = market == pelorix::ExchangeMarket::Futures;
    for (const pelorix::ExchangeInstrument& i : block.instruments) {
        check(pelorix::isTickerText(i.ticker), "a ticker is a code of the exchange");
        check(i.market == market, "an instrument is of its list's market");
        plain(i.priceStep, true, "the step is a positive decimal");
        plain(i.margin, futures, "the margin is a positive decimal");
        plain(i.stepPrice, futures, "the step price is a positive decimal");
        plain(i.lotSize, !futures, "the lot is a positive decimal");
        for (const std::string* figure :
             {&i.prevPrice, &i.prevSettlePrice, &i.highLimit, &i.lowLimit, &i.exchangeFee})
            plain(*figure, false, "an informative figure is a positive decimal or none");
        if (futures)
            check(pelorix::decimalQuotient(i.stepPrice, i.priceStep) == i.pointValue,
                  "the point value is the step price over the step");
        check(i.marginSetAt.empty() || i.marginSetAt.size() == 19, "the margin's time is whole");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    read(bytes, pelorix::ExchangeMarket::Futures);
    read(bytes, pelorix::ExchangeMarket::Shares);
    return 0;
}
