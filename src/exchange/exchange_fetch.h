#pragma once

#include "base/seams.h"
#include "exchange/exchange_instrument.h"
#include "exchange/exchange_link.h"
#include "exchange/instrument_store.h"

#include <functional>
#include <string>
#include <vector>

namespace pelorix {

// The closing words of every failed fetch: what was stored before is all still there.
inline constexpr const char* kNothingChanged = "Сохранённые инструменты не изменены.";

// One fetch of the instruments from the exchange's information server: the futures list, then
// the shares of the main board, each block by block while blocks come back full; or, for one
// ticker, that instrument alone. Every block is checked before the next is asked for, and only
// a fetch that got and checked everything writes, in one transaction; a failure, a cancel or a
// timeout leaves the stored instruments as they were.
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

    // The server answers in blocks of at most this many rows.
    static constexpr std::size_t kBlockRows = 100;
    // A list that never ends is cut off here (fifty thousand rows).
    static constexpr std::size_t kMostBlocks = 500;

    ExchangeFetch(ExchangeLink& link, InstrumentStore& store, const Clock& clock,
                  std::string address);

    // Starts a fetch of both lists, or of `ticker` alone when not empty; `done` is called once
    // at its end, `progress` as blocks arrive. Ignored while a fetch runs.
    void start(const std::string& ticker, Progress progress, Done done);
    // Stops the fetch under way: nothing is stored, `done` hears it was cancelled.
    void cancel();
    bool running() const { return running_; }

    // The address of one block of a market's list.
    std::string blockAddress(ExchangeMarket market, std::size_t start) const;

private:
    void ask();
    void answered(const ExchangeAnswer& answer);
    void store();
    void fail(const std::string& reason);
    void finish(Result result);

    ExchangeLink& link_;
    InstrumentStore& store_;
    const Clock& clock_;
    std::string address_;
    bool running_ = false;
    std::string ticker_;
    Progress progress_;
    Done done_;
    ExchangeMarket market_ = ExchangeMarket::Futures;
    std::size_t start_ = 0;
    std::size_t blocks_ = 0;
    std::vector<ExchangeInstrument> found_;
};

} // namespace pelorix
