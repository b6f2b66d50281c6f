#include "exchange/exchange_fetch.h"

#include "base/app_error.h"

#include <cstdlib>
#include <set>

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

// "фьючерсов", "акций": as a count of the market's instruments is said.
const char* countedName(ExchangeMarket market) {
    return market == ExchangeMarket::Futures ? "фьючерсов" : "акций";
}

// A server's address as quoted in a message: short, and only what prints plainly.
std::string plainAddress(const std::string& text) {
    std::string plain;
    for (char c : text.substr(0, 80))
        plain += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    return plain;
}

// A sentence of its own ("У инструмента …") continued inside another.
std::string continued(std::string sentence) {
    const std::string capital = "У ";
    if (sentence.rfind(capital, 0) == 0) sentence.replace(0, capital.size(), "у ");
    return sentence;
}

// The odd rows named in one sentence: the first few, and how many more.
std::string oddRowsLine(const std::vector<OddRow>& odd) {
    constexpr std::size_t kNamed = 3;
    std::string line = "Прежние цифры оставлены: ";
    for (std::size_t i = 0; i < odd.size() && i < kNamed; ++i) {
        line += (i ? "; " : "") + continued(odd[i].reason);
    }
    if (odd.size() > kNamed)
        line += "; ещё строк с ошибками: " + std::to_string(odd.size() - kNamed);
    return line + ".";
}

} // namespace

std::string exchangeAnswerFailure(const ExchangeAnswer& answer, const std::string& address) {
    using Outcome = ExchangeAnswer::Outcome;
    switch (answer.outcome) {
    case Outcome::NoConnection:
        return "Нет связи с сервером биржи " + address + ": проверьте подключение к интернету.";
    case Outcome::Silent:
        return "Сервер биржи ничего не присылал " +
               std::to_string(kExchangeSilence.count() / 1000) + " секунд; загрузка остановлена.";
    case Outcome::TooSlow:
        return "Ответ сервера биржи не пришёл целиком за " +
               std::to_string(kExchangeOverall.count() / 60000) + " минуты; загрузка остановлена.";
    case Outcome::TooLarge:
        return "Ответ сервера биржи больше " + std::to_string(kExchangeAnswerCap >> 20) +
               " МБ; загрузка остановлена.";
    case Outcome::Answered:
        break;
    }
    // Only the exchange's own answer is taken: a redirect elsewhere is not followed.
    if (answer.status >= 300 && answer.status < 400)
        return "Сервер биржи отослал запрос на другой адрес (" +
               plainAddress(answer.location.empty() ? "не указан" : answer.location) +
               "); ответ не с сервера биржи не принимается.";
    if (answer.status != 200)
        return "Сервер биржи ответил ошибкой " + std::to_string(answer.status) + ".";
    return {};
}

std::string exchangeAddress() {
    const char* set = std::getenv("PELORIX_EXCHANGE_URL");
    std::string address = set && *set ? set : kExchangeDefaultAddress;
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    return address;
}

ExchangeFetch::ExchangeFetch(ExchangeLink& link, InstrumentStore& store, const Clock& clock,
                             Background& background, std::string address)
    : link_(link), store_(store), clock_(clock), background_(background),
      address_(std::move(address)) {}

ExchangeFetch::~ExchangeFetch() {
    if (running_) link_.cancel();
}

std::string ExchangeFetch::listAddress(ExchangeMarket market) const {
    std::string a = address_ + listPath(market) + "?iss.meta=off&iss.only=securities" +
                    "&securities.columns=" +
                    (market == ExchangeMarket::Futures ? kFuturesColumns : kSharesColumns);
    if (!ticker_.empty()) a += "&securities=" + ticker_;
    return a;
}

void ExchangeFetch::start(const std::string& ticker, Progress progress, Done done,
                          Confirm confirm) {
    if (running_) return;
    progress_ = std::move(progress);
    done_ = std::move(done);
    confirm_ = std::move(confirm);
    ticker_ = ticker;
    futures_ = {};
    shares_ = {};
    market_ = ExchangeMarket::Futures;
    running_ = true;
    fetchNumber_.next();
    if (!ticker_.empty() && !isTickerText(ticker_))
        return fail("«" + ticker_.substr(0, 20) + "» — не код инструмента биржи.");
    if (address_.rfind("https://", 0) != 0 && address_.rfind("http://", 0) != 0)
        return fail("Адрес сервера биржи должен начинаться с https://.");
    ask();
}

void ExchangeFetch::cancel() {
    if (!running_ || writing_) return;
    link_.cancel();
    Result r;
    r.cancelled = true;
    r.message = std::string("Загрузка с биржи отменена. ") + kNothingChanged;
    finish(std::move(r));
}

void ExchangeFetch::tell(const std::string& text) {
    if (progress_) progress_(text);
}

void ExchangeFetch::ask() {
    kilobytesTold_ = 0;
    tell(std::string("Загрузка с биржи: ") + listName(market_) + "…");
    link_.get(
        listAddress(market_),
        [this](std::size_t bytes) {
            if (bytes / 1024 == kilobytesTold_) return;
            kilobytesTold_ = bytes / 1024;
            tell(std::string("Загрузка с биржи: ") + listName(market_) + ", получено " +
                 std::to_string(kilobytesTold_) + " КБ…");
        },
        [this](ExchangeAnswer answer) { answered(std::move(answer)); });
}

void ExchangeFetch::answered(ExchangeAnswer answer) {
    if (!running_) return;
    if (std::string failure = exchangeAnswerFailure(answer, address_); !failure.empty())
        return fail(failure);
    // A list of tens of thousands of rows takes longer to read than the window may wait.
    fetchNumber_.readBeside<SecuritiesBlock>(
        background_, std::move(answer.body),
        [market = market_](std::string_view body) { return readSecurities(body, market); },
        [this](SecuritiesBlock block, const std::string& failure) {
            if (!running_) return;
            if (!failure.empty()) return fail(failure);
            read(std::move(block));
        });
}

void ExchangeFetch::read(SecuritiesBlock block) {
    if (!ticker_.empty()) {
        std::erase_if(block.instruments, [&](const auto& i) { return i.ticker != ticker_; });
        std::erase_if(block.odd, [&](const auto& o) { return o.ticker != ticker_; });
    }
    if (market_ == ExchangeMarket::Futures) {
        futures_ = std::move(block);
        market_ = ExchangeMarket::Shares;
        return ask();
    }
    shares_ = std::move(block);
    decide();
}

void ExchangeFetch::decide() {
    std::size_t stored[2] = {0, 0};
    try {
        if (ticker_.empty())
            for (ExchangeMarket market : {ExchangeMarket::Futures, ExchangeMarket::Shares})
                stored[static_cast<int>(market)] = store_.count(market);
    } catch (const AppError& e) {
        return fail(e.message() + ".");
    }
    const std::string now = clock_.now();
    InstrumentUpdate update;
    std::vector<OddRow> odd;
    std::string doubts;
    std::size_t counted[2] = {0, 0};
    // Room for both lists at once: growing it row by row would move every row again and again.
    update.put.reserve(futures_.instruments.size() + shares_.instruments.size());
    for (SecuritiesBlock* block : {&futures_, &shares_}) {
        const ExchangeMarket market =
            block == &futures_ ? ExchangeMarket::Futures : ExchangeMarket::Shares;
        const std::size_t had = stored[static_cast<int>(market)];
        const std::size_t came = block->rows;
        // A list that came empty, or under half as long as the one stored, is more likely a
        // server's fault than a market that lost half its instruments: the trader decides.
        const bool doubtful = ticker_.empty() && had > 0 && (came == 0 || came * 2 < had);
        if (doubtful) {
            const bool yes =
                confirm_ &&
                confirm_(std::string("Биржа прислала ") + countedName(market) + " — " +
                         std::to_string(came) + ", а сохранено " + std::to_string(had) +
                         ". Заменить сохранённые " + listName(market) + " присланным списком?");
            if (!yes) {
                doubts += std::string(doubts.empty() ? "" : " ") + "Список " + countedName(market) +
                          " не применён: прислано " + std::to_string(came) + " при " +
                          std::to_string(had) + " сохранённых.";
                continue;
            }
        } else if (ticker_.empty() && market == ExchangeMarket::Futures) {
            // A contract the list no longer holds has ended only once its last day is past.
            update.endedBefore = clock_.today();
        }
        if (ticker_.empty()) update.replaced.push_back(market);
        counted[static_cast<int>(market)] = block->instruments.size();
        for (ExchangeInstrument& i : block->instruments) {
            i.fetchedAt = now;
            update.put.push_back(std::move(i));
        }
        for (OddRow& o : block->odd) {
            update.kept.push_back(o.ticker);
            odd.push_back(std::move(o));
        }
    }
    if (!ticker_.empty()) {
        if (!update.put.empty())
            return write(std::move(update), "Инструмент " + ticker_ + " обновлён с биржи.");
        if (!odd.empty())
            return fail("Инструмент " + ticker_ + " не обновлён: " + continued(odd[0].reason) +
                        ".");
        return fail("Биржа не знает инструмент " + ticker_ + ".");
    }
    if (update.replaced.empty()) return fail(doubts);
    if (update.put.empty() && odd.empty() && stored[0] + stored[1] == 0)
        return fail("Сервер биржи прислал пустой список инструментов.");
    std::string message = "Инструменты биржи обновлены: ";
    for (std::size_t n = 0; n < update.replaced.size(); ++n) {
        const ExchangeMarket market = update.replaced[n];
        message += std::string(n ? ", " : "") + countedName(market) + " — " +
                   std::to_string(counted[static_cast<int>(market)]);
    }
    message += ".";
    if (!doubts.empty()) message += " " + doubts;
    if (!odd.empty()) message += " " + oddRowsLine(odd);
    write(std::move(update), message);
}

void ExchangeFetch::write(InstrumentUpdate update, std::string message) {
    struct Writing {
        std::filesystem::path folder;
        std::chrono::milliseconds busyTimeout;
        InstrumentUpdate update;
        std::string failure;
        std::vector<std::string> tickers;
    };
    auto writing = std::make_shared<Writing>(
        Writing{store_.folder(), store_.busyTimeout(), std::move(update), {}, {}});
    writing_ = true;
    tell("Загрузка с биржи: сохранение…");
    // Written through a connection of its own: the window's keeps reading meanwhile. The rows
    // are let go there too: tens of thousands of them take the window's time to free.
    fetchNumber_.runBeside(
        background_,
        [writing] {
            try {
                InstrumentStore writer(writing->folder, writing->busyTimeout);
                writer.update(writing->update);
                for (const ExchangeInstrument& i : writing->update.put)
                    writing->tickers.push_back(i.ticker);
            } catch (const AppError& e) {
                writing->failure = e.message() + ".";
            }
            writing->update = {};
        },
        [this, writing, message = std::move(message)] {
            writing_ = false;
            if (!writing->failure.empty()) return fail(writing->failure);
            Result r;
            r.stored = true;
            r.message = message;
            r.tickers = std::move(writing->tickers);
            finish(std::move(r));
        });
}

void ExchangeFetch::fail(const std::string& reason) {
    Result r;
    r.message = reason + " " + kNothingChanged;
    finish(std::move(r));
}

void ExchangeFetch::finish(Result result) {
    running_ = false;
    writing_ = false;
    futures_ = {};
    shares_ = {};
    // The listener may start the next fetch: it is called last, with its own copy.
    const Done done = std::move(done_);
    confirm_ = {};
    if (done) done(result);
}

} // namespace pelorix
