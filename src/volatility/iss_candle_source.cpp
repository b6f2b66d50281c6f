#include "volatility/iss_candle_source.h"

#include "base/app_error.h"
#include "base/say.h"
#include "exchange/exchange_fetch.h"
#include "exchange/iss_securities.h"

namespace pelorix {

namespace {

// A period of candles held to the answers a trade could need: a year of minutes is far beyond
// any trade the journal measures, and a server that never ends its pages is stopped there.
constexpr std::size_t kMostCandles = 200000;

} // namespace

IssCandleSource::IssCandleSource(ExchangeLink& link, std::string address)
    : link_(link), address_(std::move(address)) {}

std::string IssCandleSource::pageAddress(const CandleAsk& ask, std::size_t start) const {
    const std::string where =
        ask.market == MarketTab::Futures ? "futures/markets/forts" : "stock/markets/shares";
    return address_ + "/iss/engines/" + where + "/securities/" + ask.ticker +
           "/candles.json?from=" + ask.from + "&till=" + ask.till +
           "&interval=" + std::to_string(ask.interval) + "&start=" + std::to_string(start);
}

void IssCandleSource::fetch(const CandleAsk& ask, Done done) {
    ++*fetchNumber_;
    ask_ = ask;
    done_ = std::move(done);
    pager_ = {};
    if (ask.market == MarketTab::Forex)
        return finish({}, say("Candles", "У рынка Forex нет свечей биржи."));
    if (!isTickerText(ask.ticker))
        return finish({}, fill(say("Candles", "«%1» — не код инструмента биржи."),
                               {ask.ticker.substr(0, 20)}));
    askPage();
}

void IssCandleSource::cancel() {
    ++*fetchNumber_;
    link_.cancel();
    done_ = nullptr;
}

void IssCandleSource::askPage() {
    const std::weak_ptr<unsigned> number = fetchNumber_;
    const unsigned mine = *fetchNumber_;
    link_.get(pageAddress(ask_, pager_.start()), {}, [this, number, mine](ExchangeAnswer answer) {
        const auto current = number.lock();
        if (current && *current == mine) answered(std::move(answer));
    });
}

void IssCandleSource::answered(ExchangeAnswer answer) {
    if (std::string failure = exchangeAnswerFailure(answer, address_); !failure.empty())
        return finish({}, std::move(failure));
    CandlePager::Next next = CandlePager::Next::Done;
    try {
        next = pager_.take(readCandles(answer.body));
    } catch (const AppError& e) {
        return finish({}, e.message() + ".");
    }
    if (next == CandlePager::Next::Ask && pager_.start() < kMostCandles) return askPage();
    finish(pager_.release(), {});
}

void IssCandleSource::finish(std::vector<Candle> candles, std::string failure) {
    // Held here while `done` looks at them: it may well ask this source again.
    if (Done done = std::move(done_)) done({candles, failure});
}

} // namespace pelorix
