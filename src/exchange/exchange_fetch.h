#pragma once

#include "base/say.h"
#include "base/seams.h"
#include "exchange/exchange_failure.h"
#include "exchange/exchange_instrument.h"
#include "exchange/exchange_link.h"
#include "exchange/fetch_number.h"
#include "exchange/instrument_store.h"
#include "exchange/iss_securities.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pelorix {

// The closing words of every failed fetch: what was stored before is all still there.
inline constexpr const char* kNothingChanged =
    SAY_NOOP("Exchange", "Сохранённые инструменты не изменены.");

// One fetch of the instruments from the exchange's information server: the futures list, then
// the shares of the main board, each whole in one answer as the server sends them (its board
// lists are not paged); or, for one ticker, that instrument alone. Answers are read and the
// result written beside the windows' thread (Environment::background), so that a list of any
// length never holds the window. Only a fetch that got and checked both lists writes, in one
// transaction; a failure, a cancel or a timeout leaves the stored instruments as they were.
//
// What is written: a row whose figures cannot be read keeps the instrument's stored figures
// (named in the result); a list empty or under half as long as the one stored replaces it only
// when the trader says yes; a contract the list no longer holds leaves it by its last trading
// day.
class ExchangeFetch {
public:
    struct Result {
        bool stored = false;
        bool cancelled = false;
        // What to tell the trader: the success or the one reason of the failure.
        std::string message;
        std::vector<std::string> tickers; // the instruments stored
    };
    using Progress = std::function<void(const std::string& text)>;
    using Done = std::function<void(const Result&)>;
    // Asks the trader whether a doubtful list replaces the stored one; none answers no.
    using Confirm = std::function<bool(const std::string& question)>;

    ExchangeFetch(ExchangeLink& link, InstrumentStore& store, const Clock& clock,
                  Background& background, std::string address);
    ~ExchangeFetch();

    // Starts a fetch of both lists, or of `ticker` alone when not empty; `done` is called once
    // at its end, `progress` as the answers come. Ignored while a fetch runs.
    void start(const std::string& ticker, Progress progress, Done done, Confirm confirm = {});
    // Stops the fetch under way: nothing is stored, `done` hears it was cancelled. Once the
    // checked lists are being written the write ends first.
    void cancel();
    bool running() const { return running_; }

    // The address of a market's list.
    std::string listAddress(ExchangeMarket market) const;

private:
    void ask();
    void answered(ExchangeAnswer answer);
    void read(SecuritiesBlock block);
    struct Gathered;
    // Lays the two lists that came into one update and writes it, or says why not.
    void decide();
    // Whether a market's list takes the stored one's place; a doubtful one only as the trader
    // says, a refusal noted in `gathered`.
    bool replacesStored(ExchangeMarket market, std::size_t had, std::size_t came,
                        Gathered& gathered);
    void take(ExchangeMarket market, SecuritiesBlock& block, const std::string& now,
              Gathered& gathered);
    // The ending of a fetch of one ticker, and of both whole lists.
    void storeTicker(Gathered gathered);
    void storeLists(Gathered gathered, std::size_t storedBefore);
    void write(InstrumentUpdate update, std::string message);
    void fail(const std::string& reason);
    void finish(Result result);
    void tell(const std::string& text);

    ExchangeLink& link_;
    InstrumentStore& store_;
    const Clock& clock_;
    Background& background_;
    std::string address_;
    bool running_ = false;
    bool writing_ = false;
    FetchNumber fetchNumber_;
    std::string ticker_;
    Progress progress_;
    Done done_;
    Confirm confirm_;
    ExchangeMarket market_ = ExchangeMarket::Futures;
    std::size_t kilobytesTold_ = 0;
    SecuritiesBlock futures_;
    SecuritiesBlock shares_;
};

} // namespace pelorix
