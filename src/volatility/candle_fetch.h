#pragma once

#include "base/seams.h"
#include "exchange/exchange_instrument.h"
#include "exchange/exchange_link.h"
#include "exchange/fetch_number.h"
#include "volatility/candles.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pelorix {

// The candles of one instrument over a span of days, as the exchange is asked for them.
struct CandleRequest {
    std::string ticker;
    ExchangeMarket market = ExchangeMarket::Shares;
    int interval = 24;      // minutes 1, 10 or 60; 24 for days
    std::string from, till; // "YYYY-MM-DD", both included
};

// The exchange sends at most 500 candles an answer; a server that never sends an empty one
// would keep the window's fetch going for ever: this many answers end it as a failure.
inline constexpr std::size_t kCandlePagesAtMost = 400;

// One fetch of candles from the exchange's information server: the answers asked one after the
// other with `start` advanced by the candles received, until one holds none. Each answer is
// read beside the windows' thread (Environment::background), and so is the storing of the whole,
// which the caller hands in: it gets every candle received, may leave some out, and throws
// AppError when it cannot store them. A failure of the server, of an answer or of the store
// ends the fetch with one line saying why; nothing of a failed fetch is handed to the store.
class CandleFetch {
public:
    struct Result {
        bool ok = false;
        bool cancelled = false;
        std::string failure;         // one line, when not ok
        std::vector<Candle> candles; // what the store kept, in order
    };
    using Store = std::function<void(std::vector<Candle>& candles)>;
    using Done = std::function<void(Result)>;

    CandleFetch(ExchangeLink& link, Background& background, std::string address);
    ~CandleFetch();
    CandleFetch(const CandleFetch&) = delete;
    CandleFetch& operator=(const CandleFetch&) = delete;

    // Starts the fetch; `done` is called once at its end (not before start returned when the
    // link answers later). Ignored while a fetch runs.
    void start(CandleRequest request, Store store, Done done);
    // Stops the fetch under way: nothing is stored, `done` hears it was cancelled. Once the
    // candles are being stored the store ends first.
    void cancel();
    bool running() const { return running_; }

    // The address of the answer that starts at the `start`-th candle.
    std::string pageAddress(const CandleRequest& request, std::size_t start) const;

private:
    void ask();
    void answered(ExchangeAnswer answer);
    void paged(std::vector<Candle> page);
    void store();
    void fail(const std::string& reason);
    void finish(Result result);

    ExchangeLink& link_;
    Background& background_;
    std::string address_;
    bool running_ = false;
    bool storing_ = false;
    FetchNumber fetchNumber_;
    CandleRequest request_;
    Store store_;
    Done done_;
    CandlePager pager_;
    std::size_t pages_ = 0;
};

} // namespace pelorix
