#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelorix {

// One candle of the exchange: its prices and the times it spans, "YYYY-MM-DD HH:MM:SS" in the
// exchange's own time. Every price is a positive figure and low ≤ open, close ≤ high.
struct Candle {
    double open = 0;
    double close = 0;
    double high = 0;
    double low = 0;
    std::string begin;
    std::string end;
};

// The rows of one candles answer, {"candles": {"columns": [...], "data": [[...], ...]}}, read by
// column name, in the order the exchange sent them. An answer the program cannot trust as a
// whole throws AppError with one Russian sentence: not JSON, no candles table, a column missing,
// a row that is no row, a price that is no positive number or out of the candle's range, a time
// that is no time, candles out of order. A candle left out would make a wrong ATR, so one bad
// row refuses the answer rather than being passed over.
std::vector<Candle> readCandles(std::string_view body);

// Paging through a period: the exchange sends at most 500 candles an answer, the next asked for
// with `start` at the count received so far, until an answer holds none. A server that ignores
// `start` and sends the same candles again would be asked for ever; its repeat ends the paging
// with what was received before it.
class CandlePager {
public:
    enum class Next { Ask, Done, Repeated };
    // The answer's candles joined to those before; Ask: ask again from start().
    Next take(std::vector<Candle> page);
    std::size_t start() const { return candles_.size(); }
    const std::vector<Candle>& candles() const { return candles_; }
    std::vector<Candle> release() { return std::move(candles_); }

private:
    std::vector<Candle> candles_;
};

// The candles a figure may use: while the market still trades today (`todayTrades`), today's
// candle is unfinished — its high, low and close still move — and is left out, as is any candle
// dated after `today` ("YYYY-MM-DD", the clock's day at the exchange).
std::vector<Candle> finishedCandles(std::vector<Candle> candles, std::string_view today,
                                    bool todayTrades);

// The candles that overlap the time a trade was held, entry and exit "YYYY-MM-DD HH:MM:SS".
std::span<const Candle> candlesBetween(std::span<const Candle> candles, std::string_view entry,
                                       std::string_view exit);

} // namespace pelorix
