/*
 * Fetches one instrument's candles from the exchange server page by page, hands the whole to the
 * caller's store, and reports once through `done`. start resets the state and checks the ticker
 * and the address. ask requests the page at pager_.start(), answered checks the answer and reads
 * it on the background, and paged either asks again or moves on to store. Every path ends in
 * finish, which clears the state before calling done. running_ is checked in each callback, so
 * anything arriving after a cancel or a failure is dropped.
 */
#include "volatility/candle_fetch.h"

#include "base/app_error.h"
#include "base/say.h"
#include "exchange/exchange_fetch.h"
#include "exchange/iss_securities.h"

namespace pelorix {

namespace {

std::string candlesPath(const CandleRequest& r) {
    // Futures come from the FORTS market; shares come only from the TQBR board.
    return r.market == ExchangeMarket::Futures
               ? "/iss/engines/futures/markets/forts/securities/" + r.ticker + "/candles.json"
               : "/iss/engines/stock/markets/shares/boards/TQBR/securities/" + r.ticker +
                     "/candles.json";
}

} // namespace

CandleFetch::CandleFetch(ExchangeLink& link, Background& background, std::string address)
    : link_(link), background_(background), address_(std::move(address)) {}

CandleFetch::~CandleFetch() {
    // The answer callback captures this, so a request still out is cancelled at the link before
    // the object goes.
    if (running_) link_.cancel();
}

std::string CandleFetch::pageAddress(const CandleRequest& r, std::size_t start) const {
    return address_ + candlesPath(r) + "?iss.meta=off&iss.only=candles&from=" + r.from +
           "&till=" + r.till + "&interval=" + std::to_string(r.interval) +
           "&start=" + std::to_string(start);
}

void CandleFetch::start(CandleRequest request, Store store, Done done) {
    if (running_) return;
    request_ = std::move(request);
    store_ = std::move(store);
    done_ = std::move(done);
    pager_ = {};
    pages_ = 0;
    running_ = true;
    fetchNumber_.next();
    // These checks fail through finish, so in these cases done is called before start returns.
    if (!isTickerText(request_.ticker))
        return fail(fill(say("Candles", "«%1» — не код инструмента биржи."),
                         {request_.ticker.substr(0, 20)}));
    if (address_.rfind("https://", 0) != 0 && address_.rfind("http://", 0) != 0)
        return fail(say("Candles", "Адрес сервера биржи должен начинаться с https://."));
    ask();
}

void CandleFetch::cancel() {
    // Once storing has begun, cancel does nothing: the store runs to its end and the fetch
    // finishes with its own result.
    if (!running_ || storing_) return;
    link_.cancel();
    Result r;
    r.cancelled = true;
    r.failure = say("Candles", "Загрузка свечей с биржи отменена.");
    finish(std::move(r));
}

void CandleFetch::ask() {
    // pages_ counts requests, so the request after the 400th is not sent and the fetch fails
    // instead.
    if (++pages_ > kCandlePagesAtMost)
        return fail(fill(say("Candles", "Сервер биржи прислал больше %1 страниц свечей и не "
                                        "закончил список; загрузка остановлена."),
                         {std::to_string(kCandlePagesAtMost)}));
    link_.get(
        pageAddress(request_, pager_.start()), [](std::size_t) {},
        [this](ExchangeAnswer answer) { answered(std::move(answer)); });
}

void CandleFetch::answered(ExchangeAnswer answer) {
    if (!running_) return;
    if (std::string failure = exchangeAnswerFailure(answer, address_); !failure.empty())
        return fail(failure);
    fetchNumber_.readBeside<std::vector<Candle>>(
        background_, std::move(answer.body), readCandles,
        [this](std::vector<Candle> page, const std::string& failure) {
            // Checked again here because the fetch may have ended while the page was read.
            if (!running_) return;
            if (!failure.empty()) return fail(failure);
            paged(std::move(page));
        });
}

void CandleFetch::paged(std::vector<Candle> page) {
    // A server that sends the same candles again ignores `start`: what came before is whole.
    if (pager_.take(std::move(page)) == CandlePager::Next::Ask) return ask();
    store();
}

void CandleFetch::store() {
    struct Storing {
        std::vector<Candle> candles;
        CandleFetch::Store store;
        std::string failure;
    };
    // The candles and a copy of the store move into a shared record that both lambdas hold, so the
    // background work touches none of the fetch's members.
    auto storing = std::make_shared<Storing>(Storing{pager_.release(), store_, {}});
    storing_ = true;
    fetchNumber_.runBeside(
        background_,
        [storing] {
            try {
                if (storing->store) storing->store(storing->candles);
            } catch (const AppError& e) {
                // Only AppError is caught here, and its message with a full stop becomes the
                // failure.
                storing->failure = e.message() + ".";
            }
        },
        [this, storing] {
            if (!running_) return;
            if (!storing->failure.empty()) return fail(storing->failure);
            Result r;
            r.ok = true;
            r.candles = std::move(storing->candles);
            finish(std::move(r));
        });
}

void CandleFetch::fail(const std::string& reason) {
    Result r;
    r.failure = reason;
    finish(std::move(r));
}

void CandleFetch::finish(Result result) {
    // running_ and storing_ are cleared first, so any later callback of this fetch stops at its
    // guard.
    running_ = false;
    storing_ = false;
    pager_ = {};
    store_ = {};
    // The listener may start the next fetch: it is called last, with its own copy.
    const Done done = std::move(done_);
    if (done) done(std::move(result));
}

} // namespace pelorix
