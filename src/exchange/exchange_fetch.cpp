/*
 * Runs one fetch of the exchange's instrument lists as a chain of callbacks. start checks the
 * ticker and address, ask requests a list, answered checks the answer and has it parsed on the
 * background, and read keeps the futures list before asking for the shares. decide merges both
 * into one InstrumentUpdate, asking the trader about doubtful lists, and write stores it through a
 * store connection of its own on the background. Every path ends in finish, directly or through
 * fail, which clears the shared state and calls done once; callbacks that arrive afterwards see
 * running_ false and do nothing.
 */
#include "exchange/exchange_fetch.h"

#include "base/say.h"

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

std::string listName(ExchangeMarket market) {
    return market == ExchangeMarket::Futures ? say("Exchange", "фьючерсы")
                                             : say("Exchange", "акции");
}

// "фьючерсов", "акций": as a count of the market's instruments is said.
std::string countedName(ExchangeMarket market) {
    return market == ExchangeMarket::Futures ? say("Exchange", "фьючерсов")
                                             : say("Exchange", "акций");
}

// A sentence of its own ("У инструмента …") continued inside another.
std::string continued(std::string sentence) {
    const std::string capital = say("Exchange", "У ");
    // Only a sentence that begins with the translated "У " is changed; any other is joined as it
    // stands.
    if (sentence.rfind(capital, 0) == 0) sentence.replace(0, capital.size(), say("Exchange", "у "));
    return sentence;
}

// The odd rows named in one sentence: the first few, and how many more.
std::string oddRowsLine(const std::vector<OddRow>& odd) {
    constexpr std::size_t kNamed = 3;
    std::string rows;
    // Example: five odd rows name the first three, then add "; ещё строк с ошибками: 2".
    for (std::size_t i = 0; i < odd.size() && i < kNamed; ++i) {
        rows += (i ? "; " : "") + continued(describe(odd[i].fault));
    }
    if (odd.size() > kNamed)
        rows += fill(say("Exchange", "; ещё строк с ошибками: %1"),
                     {std::to_string(odd.size() - kNamed)});
    return fill(say("Exchange", "Прежние цифры оставлены: %1."), {rows});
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
                             Background& background, std::string address)
    : link_(link), store_(store), clock_(clock), background_(background),
      address_(std::move(address)) {}

ExchangeFetch::~ExchangeFetch() {
    // The link's callbacks capture this, so a fetch still running has its request cancelled first.
    if (running_) link_.cancel();
}

std::string ExchangeFetch::listAddress(ExchangeMarket market) const {
    std::string a = address_ + listPath(market) + "?iss.meta=off&iss.only=securities" +
                    "&securities.columns=" +
                    (market == ExchangeMarket::Futures ? kFuturesColumns : kSharesColumns);
    // The ticker goes into the query as typed; start has already refused any ticker that
    // isTickerText rejects.
    if (!ticker_.empty()) a += "&securities=" + ticker_;
    return a;
}

void ExchangeFetch::start(const std::string& ticker, Progress progress, Done done,
                          Confirm confirm) {
    // State is reset and running_ is set before the checks below, so a refusal goes through fail
    // and finish to this call's `done`.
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
        return fail(describe({ExchangeFailure::Code::NotATicker, ticker_.substr(0, 20)}));
    if (address_.rfind("https://", 0) != 0 && address_.rfind("http://", 0) != 0)
        return fail(describe({ExchangeFailure::Code::NotHttps, {}}));
    ask();
}

void ExchangeFetch::cancel() {
    // While the checked lists are being written, a cancel is ignored; the write's own completion
    // ends the fetch.
    if (!running_ || writing_) return;
    link_.cancel();
    Result r;
    r.cancelled = true;
    r.message = say("Exchange", "Загрузка с биржи отменена. ") + say("Exchange", kNothingChanged);
    finish(std::move(r));
}

void ExchangeFetch::tell(const std::string& text) {
    if (progress_) progress_(text);
}

void ExchangeFetch::ask() {
    // Reset for each list, so the shares' progress counts from zero. The callback reports only
    // when the whole kilobytes change: 2047 bytes report 1 КБ, and 2048 report 2.
    kilobytesTold_ = 0;
    tell(fill(say("Exchange", "Загрузка с биржи: %1…"), {listName(market_)}));
    link_.get(
        listAddress(market_),
        [this](std::size_t bytes) {
            if (bytes / 1024 == kilobytesTold_) return;
            kilobytesTold_ = bytes / 1024;
            tell(fill(say("Exchange", "Загрузка с биржи: %1, получено %2 КБ…"),
                      {listName(market_), std::to_string(kilobytesTold_)}));
        },
        [this](ExchangeAnswer answer) { answered(std::move(answer)); });
}

void ExchangeFetch::answered(ExchangeAnswer answer) {
    // An answer that arrives after a cancel or failure has ended the fetch is dropped.
    if (!running_) return;
    if (std::string failure = exchangeAnswerFailure(answer, address_); !failure.empty())
        return fail(failure);
    // A list of tens of thousands of rows takes longer to read than the window may wait.
    fetchNumber_.readBeside<SecuritiesBlock>(
        background_, std::move(answer.body),
        [market = market_](std::string_view body) { return readSecurities(body, market); },
        [this](SecuritiesBlock block, const std::string& failure) {
            // Checked again, because the fetch may have been cancelled while the list was read on
            // the background.
            if (!running_) return;
            if (!failure.empty()) return fail(failure);
            read(std::move(block));
        });
}

void ExchangeFetch::read(SecuritiesBlock block) {
    if (!ticker_.empty()) {
        // For a one-ticker fetch, anything else the server returns is dropped here, odd rows
        // included.
        std::erase_if(block.instruments, [&](const auto& i) { return i.ticker != ticker_; });
        std::erase_if(block.odd, [&](const auto& o) { return o.ticker != ticker_; });
    }
    // Futures always come first; the shares list is asked for only after them, and decide runs
    // once both have come.
    if (market_ == ExchangeMarket::Futures) {
        futures_ = std::move(block);
        market_ = ExchangeMarket::Shares;
        return ask();
    }
    shares_ = std::move(block);
    decide();
}

// The two lists laid into one update, with what the trader is told of them.
struct ExchangeFetch::Gathered {
    InstrumentUpdate update;
    std::vector<OddRow> odd;
    std::string doubts; // the lists the trader would not take, each in a sentence
    // Indexed by the enum's value: 0 for shares, 1 for futures.
    std::size_t counted[2] = {0, 0};
};

void ExchangeFetch::decide() {
    std::size_t stored[2] = {0, 0};
    // Stored counts matter only for whole lists. A one-ticker fetch leaves both at zero.
    try {
        if (ticker_.empty())
            for (ExchangeMarket market : {ExchangeMarket::Futures, ExchangeMarket::Shares})
                stored[static_cast<int>(market)] = store_.count(market);
    } catch (const AppError& e) {
        return fail(e.message() + ".");
    }
    // Read once, so every instrument of this fetch carries the same fetchedAt.
    const std::string now = clock_.now();
    Gathered gathered;
    // Room for both lists at once: growing it row by row would move every row again and again.
    gathered.update.put.reserve(futures_.instruments.size() + shares_.instruments.size());
    for (SecuritiesBlock* block : {&futures_, &shares_}) {
        const ExchangeMarket market =
            block == &futures_ ? ExchangeMarket::Futures : ExchangeMarket::Shares;
        if (replacesStored(market, stored[static_cast<int>(market)], block->rows, gathered))
            take(market, *block, now, gathered);
    }
    if (!ticker_.empty()) return storeTicker(std::move(gathered));
    storeLists(std::move(gathered), stored[0] + stored[1]);
}

bool ExchangeFetch::replacesStored(ExchangeMarket market, std::size_t had, std::size_t came,
                                   Gathered& gathered) {
    // A list that came empty, or under half as long as the one stored, is more likely a
    // server's fault than a market that lost half its instruments: the trader decides.
    const bool doubtful = ticker_.empty() && had > 0 && (came == 0 || came * 2 < had);
    if (!doubtful) {
        // A contract the list no longer holds has ended only once its last day is past.
        if (ticker_.empty() && market == ExchangeMarket::Futures)
            gathered.update.endedBefore = clock_.today();
        return true;
    }
    const bool yes =
        confirm_ &&
        confirm_(fill(
            say("Exchange", "Биржа прислала %1 — %2, а сохранено %3. Заменить "
                            "сохранённые %4 присланным списком?"),
            {countedName(market), std::to_string(came), std::to_string(had), listName(market)}));
    // Each refused list adds its sentence to doubts. storeLists reports these, or fails with them
    // when nothing is left to store.
    if (!yes)
        gathered.doubts +=
            std::string(gathered.doubts.empty() ? "" : " ") +
            fill(say("Exchange", "Список %1 не применён: прислано %2 при %3 сохранённых."),
                 {countedName(market), std::to_string(came), std::to_string(had)});
    return yes;
}

void ExchangeFetch::take(ExchangeMarket market, SecuritiesBlock& block, const std::string& now,
                         Gathered& gathered) {
    // Only whole lists are marked as replaced; for one ticker the update just puts its rows.
    if (ticker_.empty()) gathered.update.replaced.push_back(market);
    gathered.counted[static_cast<int>(market)] = block.instruments.size();
    for (ExchangeInstrument& i : block.instruments) {
        i.fetchedAt = now;
        gathered.update.put.push_back(std::move(i));
    }
    for (OddRow& o : block.odd) {
        // An odd row's ticker goes to kept, so that instrument's stored figures stay.
        gathered.update.kept.push_back(o.ticker);
        gathered.odd.push_back(std::move(o));
    }
}

void ExchangeFetch::storeTicker(Gathered gathered) {
    // Rows that came win over odd rows. An odd row alone means the instrument came but its figures
    // could not be read.
    if (!gathered.update.put.empty())
        return write(std::move(gathered.update),
                     fill(say("Exchange", "Инструмент %1 обновлён с биржи."), {ticker_}));
    if (!gathered.odd.empty())
        return fail(fill(say("Exchange", "Инструмент %1 не обновлён: %2."),
                         {ticker_, continued(describe(gathered.odd[0].fault))}));
    fail(describe({ExchangeFailure::Code::UnknownTicker, ticker_}));
}

void ExchangeFetch::storeLists(Gathered gathered, std::size_t storedBefore) {
    const InstrumentUpdate& update = gathered.update;
    // Nothing replaced means the trader refused every list, so doubts holds at least one sentence
    // and becomes the failure.
    if (update.replaced.empty()) return fail(gathered.doubts);
    // Two empty lists with nothing stored yet give EmptyList. When rows were stored, empty lists
    // were already doubtful above.
    if (update.put.empty() && gathered.odd.empty() && storedBefore == 0)
        return fail(describe({ExchangeFailure::Code::EmptyList, {}}));
    std::string lists;
    // Example: "фьючерсов — 812, акций — 250", in the order the lists were taken.
    for (std::size_t n = 0; n < update.replaced.size(); ++n) {
        const ExchangeMarket market = update.replaced[n];
        lists += std::string(n ? ", " : "") + countedName(market) + " — " +
                 std::to_string(gathered.counted[static_cast<int>(market)]);
    }
    std::string message = fill(say("Exchange", "Инструменты биржи обновлены: %1."), {lists});
    if (!gathered.doubts.empty()) message += " " + gathered.doubts;
    if (!gathered.odd.empty()) message += " " + oddRowsLine(gathered.odd);
    write(std::move(gathered.update), message);
}

void ExchangeFetch::write(InstrumentUpdate update, std::string message) {
    struct Writing {
        std::filesystem::path folder;
        std::chrono::milliseconds busyTimeout;
        InstrumentUpdate update;
        std::string failure;
        std::vector<std::string> tickers;
    };
    // The background job and the completion each hold this state, so it lives until both have run.
    auto writing = std::make_shared<Writing>(
        Writing{store_.folder(), store_.busyTimeout(), std::move(update), {}, {}});
    writing_ = true;
    tell(say("Exchange", "Загрузка с биржи: сохранение…"));
    // Written through a connection of its own: the window's keeps reading meanwhile. The rows
    // are let go there too: tens of thousands of them take the window's time to free.
    fetchNumber_.runBeside(
        background_,
        [writing] {
            try {
                InstrumentStore writer(writing->folder, writing->busyTimeout);
                writer.update(writing->update);
                // Tickers are collected only after update returned without throwing.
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
    r.message = reason + " " + say("Exchange", kNothingChanged);
    finish(std::move(r));
}

void ExchangeFetch::finish(Result result) {
    // Cleared before the listener runs, because a start from inside done would otherwise be
    // ignored as still running.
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
