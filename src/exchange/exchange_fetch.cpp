#include "exchange/exchange_fetch.h"

#include "base/app_error.h"
#include "exchange/iss_securities.h"

#include <cstdlib>

namespace pelorix {

namespace {

const char* listPath(ExchangeMarket market) {
    return market == ExchangeMarket::Futures
               ? "/iss/engines/futures/markets/forts/securities.json"
               : "/iss/engines/stock/markets/shares/boards/TQBR/securities.json";
}

const char* listName(ExchangeMarket market) {
    return market == ExchangeMarket::Futures ? "фьючерсы" : "акции";
}

std::string answerFailure(const ExchangeAnswer& answer, const std::string& address) {
    using Outcome = ExchangeAnswer::Outcome;
    switch (answer.outcome) {
    case Outcome::NoConnection:
        return "Нет связи с сервером биржи " + address + ": проверьте подключение к интернету.";
    case Outcome::TimedOut:
        return "Сервер биржи не ответил за " + std::to_string(kExchangeTimeout.count() / 1000) +
               " секунд.";
    case Outcome::TooLarge:
        return "Ответ сервера биржи больше " + std::to_string(kExchangeAnswerCap >> 20) +
               " МБ; загрузка остановлена.";
    case Outcome::Answered:
        break;
    }
    if (answer.status != 200)
        return "Сервер биржи ответил ошибкой " + std::to_string(answer.status) + ".";
    return {};
}

} // namespace

std::string exchangeAddress() {
    const char* set = std::getenv("PELORIX_EXCHANGE_URL");
    std::string address = set && *set ? set : kExchangeDefaultAddress;
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    return address;
}

ExchangeFetch::ExchangeFetch(ExchangeLink& link, InstrumentStore& store, const Clock& clock,
                             std::string address)
    : link_(link), store_(store), clock_(clock), address_(std::move(address)) {}

std::string ExchangeFetch::blockAddress(ExchangeMarket market, std::size_t start) const {
    std::string a = address_ + listPath(market) + "?iss.meta=off&iss.only=securities" +
                    "&securities.columns=" +
                    (market == ExchangeMarket::Futures ? kFuturesColumns : kSharesColumns);
    if (!ticker_.empty()) a += "&securities=" + ticker_;
    if (start > 0) a += "&start=" + std::to_string(start);
    return a;
}

void ExchangeFetch::start(const std::string& ticker, Progress progress, Done done) {
    if (running_) return;
    progress_ = std::move(progress);
    done_ = std::move(done);
    ticker_ = ticker;
    found_.clear();
    market_ = ExchangeMarket::Futures;
    start_ = 0;
    blocks_ = 0;
    running_ = true;
    if (!ticker_.empty() && !isTickerText(ticker_))
        return fail("«" + ticker_.substr(0, 20) + "» — не код инструмента биржи.");
    if (address_.rfind("https://", 0) != 0 && address_.rfind("http://", 0) != 0)
        return fail("Адрес сервера биржи должен начинаться с https://.");
    ask();
}

void ExchangeFetch::cancel() {
    if (!running_) return;
    link_.cancel();
    Result r;
    r.cancelled = true;
    r.message = std::string("Загрузка с биржи отменена. ") + kNothingChanged;
    finish(std::move(r));
}

void ExchangeFetch::ask() {
    if (progress_)
        progress_(std::string("Загрузка с биржи: ") + listName(market_) +
                  (found_.empty() ? "…" : ", получено строк: " + std::to_string(found_.size())));
    link_.get(blockAddress(market_, start_),
              [this](const ExchangeAnswer& answer) { answered(answer); });
}

void ExchangeFetch::answered(const ExchangeAnswer& answer) {
    if (!running_) return;
    if (std::string failure = answerFailure(answer, address_); !failure.empty())
        return fail(failure);
    SecuritiesBlock block;
    try {
        block = readSecurities(answer.body, market_);
    } catch (const AppError& e) {
        return fail(e.message() + ".");
    }
    for (ExchangeInstrument& i : block.instruments)
        if (ticker_.empty() || i.ticker == ticker_) found_.push_back(std::move(i));
    if (block.rows >= kBlockRows) {
        if (++blocks_ >= kMostBlocks)
            return fail("Сервер биржи присылает список без конца; загрузка остановлена.");
        start_ += block.rows;
        return ask();
    }
    if (market_ == ExchangeMarket::Futures) {
        market_ = ExchangeMarket::Shares;
        start_ = 0;
        return ask();
    }
    store();
}

void ExchangeFetch::store() {
    if (found_.empty())
        return fail(ticker_.empty() ? "Сервер биржи прислал пустой список инструментов."
                                    : "Биржа не знает инструмент " + ticker_ + ".");
    const std::string now = clock_.now();
    for (ExchangeInstrument& i : found_)
        i.fetchedAt = now;
    try {
        if (ticker_.empty())
            store_.replaceAll(found_);
        else
            store_.put(found_);
    } catch (const AppError& e) {
        return fail(e.message() + ".");
    }
    Result r;
    r.stored = true;
    std::size_t futures = 0;
    for (const ExchangeInstrument& i : found_) {
        futures += i.market == ExchangeMarket::Futures;
        r.tickers.push_back(i.ticker);
    }
    r.message = ticker_.empty()
                    ? "Инструменты биржи обновлены: фьючерсов — " + std::to_string(futures) +
                          ", акций — " + std::to_string(found_.size() - futures) + "."
                    : "Инструмент " + ticker_ + " обновлён с биржи.";
    finish(std::move(r));
}

void ExchangeFetch::fail(const std::string& reason) {
    Result r;
    r.message = reason + " " + kNothingChanged;
    finish(std::move(r));
}

void ExchangeFetch::finish(Result result) {
    running_ = false;
    found_.clear();
    // The listener may start the next fetch: it is called last, with its own copy.
    const Done done = std::move(done_);
    if (done) done(result);
}

} // namespace pelorix
