#pragma once

#include "exchange/exchange_instrument.h"
#include "settings/statement.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace pelorix {

// The instruments fetched from the exchange, in their own SQLite file in the data folder. The
// file is opened the first time it is needed (never at start) and created then when missing, so
// a trader who never fetches has none. A fetch's rows go in one transaction: the table holds
// either all of a fetch or what it held before.
inline constexpr std::string_view kInstrumentsFileName = "instruments.db";

class InstrumentStore {
public:
    explicit InstrumentStore(std::filesystem::path folder,
                             std::chrono::milliseconds busyTimeout = kBusyTimeout);
    ~InstrumentStore();
    InstrumentStore(const InstrumentStore&) = delete;
    InstrumentStore& operator=(const InstrumentStore&) = delete;

    std::filesystem::path file() const;
    bool isOpen() const { return db_ != nullptr; }

    // Reading a store whose file does not exist finds nothing and creates nothing.
    // The instrument of this ticker, in any letter case; none when not stored.
    std::optional<ExchangeInstrument> find(std::string_view ticker);
    // Up to `limit` stored tickers of `market` that begin with `prefix` (any letter case), in
    // order: what the instrument field offers as the trader types.
    std::vector<std::string> tickersStartingWith(std::string_view prefix, ExchangeMarket market,
                                                 std::size_t limit);
    // Everything stored is replaced by `instruments`, in one transaction.
    void replaceAll(const std::vector<ExchangeInstrument>& instruments);
    // These instruments are stored, each in place of the one of its ticker.
    void put(const std::vector<ExchangeInstrument>& instruments);
    std::size_t count();
    // Every stored instrument of `market`, in the order of their tickers.
    std::vector<ExchangeInstrument> all(ExchangeMarket market);

private:
    void open();
    void upgrade(int from);
    // Opens the file for a look when it exists; false when there is none.
    bool readable();
    DatabaseFailure failing(const char* action) const;
    void transaction(const std::function<void()>& body);
    void insert(const std::vector<ExchangeInstrument>& instruments);

    std::filesystem::path folder_;
    std::chrono::milliseconds busyTimeout_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statement> find_;
};

} // namespace pelorix
