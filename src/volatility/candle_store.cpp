#include "volatility/candle_store.h"

#include "base/app_error.h"
#include "base/say.h"
#include "exchange/instrument_store.h"
#include "storage/database_error.h"
#include "storage/folder_entry.h"

#include "base/say.h"

#include <bit>
#include <cstdint>
#include <sqlite3.h>
#include <unordered_map>

namespace pelorix {

namespace {

constexpr const char* kNotRead = SAY_NOOP("Candles", "Свечи биржи не прочитаны");
constexpr const char* kNotSaved = SAY_NOOP("Candles", "Свечи биржи не сохранены");

// Tables of their own, made in any file that lacks them whatever its version: the instruments'
// schema and version stay the instrument store's. One row a ticker: an ATR of ten thousand
// tickers reads ten thousand rows, not the three hundred thousand of one row a day. `prices`
// holds each candle's open, close, high and low in their order, the doubles the answer was read
// into, eight bytes each, least significant first, so they come back exactly. The times each
// candle spans (its begin and end, every one followed by a line break) are a table apart: a
// figure worked from the prices alone does not read them.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS candle_days (ticker TEXT PRIMARY KEY COLLATE NOCASE,"
    " fetched_on TEXT NOT NULL, prices BLOB NOT NULL);"
    "CREATE TABLE IF NOT EXISTS candle_times (ticker TEXT PRIMARY KEY COLLATE NOCASE,"
    " times TEXT NOT NULL);";

// The read of one ticker's candles, or of all, with their times or without.
constexpr const char* kPricesQuery = "SELECT d.ticker, d.prices FROM candle_days d";
constexpr const char* kCandlesQuery = "SELECT d.ticker, d.prices, t.times FROM candle_days d "
                                      "JOIN candle_times t ON t.ticker = d.ticker";

constexpr std::size_t kPriceBytes = 8;
constexpr std::size_t kCandleBytes = 4 * kPriceBytes;

std::string pricesOf(const std::vector<Candle>& candles) {
    std::string bytes;
    bytes.reserve(candles.size() * kCandleBytes);
    for (const Candle& c : candles)
        for (const double price : {c.open, c.close, c.high, c.low}) {
            const auto bits = std::bit_cast<std::uint64_t>(price);
            for (std::size_t i = 0; i < kPriceBytes; ++i)
                bytes += static_cast<char>(bits >> (8 * i) & 0xFF);
        }
    return bytes;
}

double priceAt(const unsigned char* bytes) {
    std::uint64_t bits = 0;
    for (std::size_t i = kPriceBytes; i-- > 0;)
        bits = bits << 8 | bytes[i];
    return std::bit_cast<double>(bits);
}

std::string timesOf(const std::vector<Candle>& candles) {
    std::string text;
    for (const Candle& c : candles)
        text.append(c.begin).append(1, '\n').append(c.end).append(1, '\n');
    return text;
}

// The candles of one row; none when the row is not whole (the file was changed by hand or
// damaged): the candles are the exchange's, and a fetch brings them back.
std::vector<Candle> candlesOf(std::string_view prices, std::optional<std::string_view> times) {
    if (prices.size() % kCandleBytes != 0) return {};
    std::vector<Candle> candles(prices.size() / kCandleBytes);
    const auto* at = reinterpret_cast<const unsigned char*>(prices.data());
    for (Candle& c : candles) {
        c.open = priceAt(at);
        c.close = priceAt(at + kPriceBytes);
        c.high = priceAt(at + 2 * kPriceBytes);
        c.low = priceAt(at + 3 * kPriceBytes);
        at += kCandleBytes;
    }
    if (!times) return candles;
    for (Candle& c : candles)
        for (std::string* time : {&c.begin, &c.end}) {
            const std::size_t cut = times->find('\n');
            if (cut == std::string_view::npos) return {};
            time->assign(times->substr(0, cut));
            times->remove_prefix(cut + 1);
        }
    return times->empty() ? candles : std::vector<Candle>{};
}

// The row's times when they are to be read.
std::optional<std::string_view> timesOf(const Statement& s, int column, CandleStore::Times times) {
    if (times == CandleStore::Times::Skip) return std::nullopt;
    return s.column(column).text();
}

// A ticker as the table's NOCASE compares it: ASCII letters folded, every other byte as it is.
std::string foldedTicker(std::string_view ticker) {
    std::string folded(ticker);
    for (char& c : folded)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return folded;
}

} // namespace

CandleStore::CandleStore(std::filesystem::path folder, std::chrono::milliseconds busyTimeout)
    : folder_(std::move(folder)), busyTimeout_(busyTimeout) {}

CandleStore::~CandleStore() {
    dailyQuery_ = {}; // a statement left unfinalized would keep the file open
    sqlite3_close(db_);
}

std::filesystem::path CandleStore::file() const {
    return entryOf(folder_, kInstrumentsFileName);
}

DatabaseFailure CandleStore::failing(const char* action) const {
    return [this, action](sqlite3* db, int resultCode) {
        throw AppError(say("Candles", action) + ": " + databaseErrorText(db, resultCode, file()));
    };
}

void CandleStore::open() {
    if (db_) return;
    const int rc = openOwnDatabase(file(), db_);
    try {
        if (rc != SQLITE_OK) failing(kNotRead)(db_, rc);
        sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout_.count()));
        executeSql(db_, kSchema, failing(kNotRead));
        // Read in place from the file's mapping rather than copied page by page: an ATR of every
        // ticker reads the whole table.
        executeSql(db_, "PRAGMA mmap_size = 67108864", failing(kNotRead));
        moveDailyRows();
    } catch (...) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

// Files written before kept a row a candle (`daily_candles`) and the day of each ticker's fetch
// (`candle_fetches`): their candles move into a row a ticker, all at once or not at all, and the
// old tables go.
void CandleStore::moveDailyRows() {
    const auto oldTables = [this] {
        Statement s(db_,
                    std::string_view("SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                                     "AND name IN ('daily_candles', 'candle_fetches')"),
                    failing(kNotRead));
        s.step();
        return s.integer(0) == 2;
    };
    if (!oldTables()) return;
    executeSql(db_, "BEGIN IMMEDIATE", failing(kNotSaved));
    try {
        if (oldTables()) { // another program may have moved them while this one waited
            Statement fetches(db_,
                              std::string_view("SELECT ticker, fetched_on FROM candle_fetches"),
                              failing(kNotRead));
            Statement days(db_,
                           std::string_view("SELECT open, close, high, low, begin, end FROM "
                                            "daily_candles WHERE ticker = ? ORDER BY begin"),
                           failing(kNotRead));
            while (fetches.step()) {
                const std::string ticker(fetches.text(0));
                days.reset();
                days.bindText(1, ticker);
                std::vector<Candle> candles;
                while (days.step())
                    candles.push_back({days.real(0), days.real(1), days.real(2), days.real(3),
                                       std::string(days.text(4)), std::string(days.text(5))});
                write(ticker, candles, fetches.text(1));
            }
            executeSql(db_, "DROP TABLE daily_candles; DROP TABLE candle_fetches",
                       failing(kNotSaved));
        }
        executeSql(db_, "COMMIT", failing(kNotSaved));
    } catch (...) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool CandleStore::readable() {
    if (!db_ && !std::filesystem::exists(file())) return false;
    open();
    return true;
}

void CandleStore::write(std::string_view ticker, const std::vector<Candle>& candles,
                        std::string_view fetchedOn) {
    Statement prices(db_,
                     std::string_view("INSERT OR REPLACE INTO candle_days (ticker, fetched_on, "
                                      "prices) VALUES (?,?,?)"),
                     failing(kNotSaved));
    prices.bindText(1, ticker);
    prices.bindText(2, fetchedOn);
    prices.bind(3, FieldValue{FieldValue::Kind::Blob, 0, 0, pricesOf(candles)});
    prices.step();
    Statement times(
        db_, std::string_view("INSERT OR REPLACE INTO candle_times (ticker, times) VALUES (?,?)"),
        failing(kNotSaved));
    times.bindText(1, ticker);
    times.bindText(2, timesOf(candles));
    times.step();
}

void CandleStore::put(std::string_view ticker, const std::vector<Candle>& candles,
                      std::string_view fetchedOn) {
    open();
    for (std::size_t i = 1; i < candles.size(); ++i)
        if (!(candles[i - 1].begin < candles[i].begin))
            throw AppError(fill(say("Candles", "%1: свечи тикера %2 не по порядку дней."),
                                {kNotSaved, ticker}));
    executeSql(db_, "BEGIN IMMEDIATE", failing(kNotSaved));
    try {
        write(ticker, candles, fetchedOn);
        executeSql(db_, "COMMIT", failing(kNotSaved));
    } catch (...) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::vector<Candle> CandleStore::readDaily(std::string_view ticker, Times times) {
    std::unique_ptr<Statement>& query = dailyQuery_[times == Times::Read];
    if (!query)
        query = std::make_unique<Statement>(
            db_,
            std::string_view(std::string(times == Times::Read ? kCandlesQuery : kPricesQuery) +
                             " WHERE d.ticker = ?"),
            failing(kNotRead));
    Statement& s = *query;
    // Reset whatever happens: a statement left halfway would hold the file's read lock.
    struct Rewind {
        Statement& statement;
        ~Rewind() { statement.reset(); }
    } rewind{s};
    s.bindText(1, ticker);
    if (!s.step()) return {};
    return candlesOf(s.column(1).blob(), timesOf(s, 2, times));
}

std::vector<Candle> CandleStore::daily(std::string_view ticker, Times times) {
    if (!readable()) return {};
    return readDaily(ticker, times);
}

std::vector<std::vector<Candle>> CandleStore::daily(std::span<const std::string> tickers,
                                                    Times times) {
    std::vector<std::vector<Candle>> candles(tickers.size());
    if (tickers.empty() || !readable()) return candles;
    // Where each ticker's candles go: the first place it is asked at.
    std::unordered_map<std::string, std::size_t> place;
    for (std::size_t i = 0; i < tickers.size(); ++i)
        place.emplace(foldedTicker(tickers[i]), i);
    // One pass over the table, a row a ticker, in one read: every ticker as it stood at one
    // moment.
    Statement s(db_, std::string_view(times == Times::Read ? kCandlesQuery : kPricesQuery),
                failing(kNotRead));
    while (s.step()) {
        const auto found = place.find(foldedTicker(s.column(0).text()));
        if (found != place.end())
            candles[found->second] = candlesOf(s.column(1).blob(), timesOf(s, 2, times));
    }
    for (std::size_t i = 0; i < tickers.size(); ++i)
        if (const std::size_t first = place.at(foldedTicker(tickers[i])); first != i)
            candles[i] = candles[first];
    return candles;
}

std::optional<std::string> CandleStore::fetchedOn(std::string_view ticker) {
    if (!readable()) return std::nullopt;
    Statement s(db_, std::string_view("SELECT fetched_on FROM candle_days WHERE ticker = ?"),
                failing(kNotRead));
    s.bindText(1, ticker);
    if (!s.step()) return std::nullopt;
    return std::string(s.text(0));
}

} // namespace pelorix
