#pragma once

#include "exchange/exchange_instrument.h"
#include "storage/statement.h"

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

// What one fetch changes, written in one transaction: `put` is stored, each in place of its
// ticker's; of each market in `replaced`, an instrument `put` lacks is deleted, except the tickers
// `kept` and, when `endedBefore` is a date, the contracts whose last trading day is not before it
// (a contract leaves the list by its last day, not by a list that lacks it).
struct InstrumentUpdate {
    std::vector<ExchangeInstrument> put;
    std::vector<ExchangeMarket> replaced;
    std::vector<std::string> kept;
    std::string endedBefore;
};

// The figures the trader typed himself for an instrument, as decimal texts with a point; an
// empty one is the exchange's. They stand in place of the exchange's through every fetch.
struct OwnFigures {
    std::string margin;
    std::string pointValue;
    std::string priceStep;
    std::string lotSize;

    bool empty() const {
        return margin.empty() && pointValue.empty() && priceStep.empty() && lotSize.empty();
    }
    bool operator==(const OwnFigures&) const = default;
};

class InstrumentStore {
public:
    explicit InstrumentStore(std::filesystem::path folder,
                             std::chrono::milliseconds busyTimeout = kBusyTimeout);
    ~InstrumentStore();
    InstrumentStore(const InstrumentStore&) = delete;
    InstrumentStore& operator=(const InstrumentStore&) = delete;

    std::filesystem::path file() const;
    const std::filesystem::path& folder() const { return folder_; }
    std::chrono::milliseconds busyTimeout() const { return busyTimeout_; }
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
    std::size_t count(ExchangeMarket market);
    void update(const InstrumentUpdate& update);

    // The trader's own figures for the ticker (any letter case); empty when he typed none.
    OwnFigures ownFigures(std::string_view ticker);
    // Keeps `own` for the ticker; an empty one forgets what was kept.
    void saveOwnFigures(std::string_view ticker, const OwnFigures& own);

private:
    void open();
    void upgrade(int from);
    // Opens the file for a look when it exists; false when there is none.
    bool readable();
    DatabaseFailure failing(const char* action) const;
    void transaction(const std::function<void()>& body);
    void insert(const std::vector<ExchangeInstrument>& instruments);
    void deleteAbsent(ExchangeMarket market, const InstrumentUpdate& update);

    std::filesystem::path folder_;
    std::chrono::milliseconds busyTimeout_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statement> find_;
};

} // namespace pelorix
