#pragma once

#include "storage/statement.h"
#include "volatility/candles.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace pelorix {

// The daily candles fetched for each ticker, kept in the instruments' file of the data folder
// (a table of their own beside the instruments), so that a second ask the same day and a start
// with no network find them. Opened the first time it is needed; reading a file that does not
// exist finds nothing and creates nothing.
class CandleStore {
public:
    explicit CandleStore(std::filesystem::path folder,
                         std::chrono::milliseconds busyTimeout = kBusyTimeout);
    ~CandleStore();
    CandleStore(const CandleStore&) = delete;
    CandleStore& operator=(const CandleStore&) = delete;

    std::filesystem::path file() const;

    // The ticker's daily candles (any letter case) become `candles`, all of them or, should the
    // write fail, none: those stored before stay. Candles not in the order of their days are
    // refused (AppError). `fetchedOn` is the exchange's time they were fetched at,
    // "YYYY-MM-DD HH:MM:SS" (or the day alone, "YYYY-MM-DD", as older files hold it).
    void put(std::string_view ticker, const std::vector<Candle>& candles,
             std::string_view fetchedOn);
    // Whether the candles read keep the times they span. A figure worked from the prices alone
    // (an ATR, a chandelier level) need not pay for two strings a candle: Skip leaves them empty.
    enum class Times { Read, Skip };
    // The ticker's daily candles in their order; none stored, none found.
    std::vector<Candle> daily(std::string_view ticker, Times times = Times::Read);
    // The daily candles of each of `tickers`, in the tickers' order, as they all stood at one
    // moment: read in one query over the table, what the levels of every open trade or the ATR
    // of a whole list want.
    std::vector<std::vector<Candle>> daily(std::span<const std::string> tickers,
                                           Times times = Times::Read);
    // When the ticker's candles were last fetched, as `put` was told; none when never.
    std::optional<std::string> fetchedOn(std::string_view ticker);

private:
    void open();
    void moveDailyRows();
    void write(std::string_view ticker, const std::vector<Candle>& candles,
               std::string_view fetchedOn);
    bool readable();
    DatabaseFailure failing(const char* action) const;
    std::vector<Candle> readDaily(std::string_view ticker, Times times);

    std::filesystem::path folder_;
    std::chrono::milliseconds busyTimeout_;
    sqlite3* db_ = nullptr;
    // Prepared once and kept, without times and with them: a ticker after another costs a
    // lookup, not a new statement.
    std::array<std::unique_ptr<Statement>, 2> dailyQuery_;
};

} // namespace pelorix
