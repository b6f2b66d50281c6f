#include "volatility/candle_store.h"

#include "base/app_error.h"
#include "base/say.h"
#include "exchange/instrument_store.h"
#include "settings/database_error.h"
#include "settings/folder_entry.h"

#include <sqlite3.h>
#include <unordered_map>

namespace pelorix {

namespace {

constexpr const char* kNotRead = SAY_NOOP("Candles", "Свечи биржи не прочитаны");
constexpr const char* kNotSaved = SAY_NOOP("Candles", "Свечи биржи не сохранены");

// Tables of their own, made in any file that lacks them whatever its version: the instruments'
// schema and version stay the instrument store's. A candle's prices are the doubles the answer
// was read into, which a REAL column keeps exactly.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS daily_candles ("
    " ticker TEXT NOT NULL COLLATE NOCASE, begin TEXT NOT NULL, end TEXT NOT NULL,"
    " open REAL NOT NULL, close REAL NOT NULL, high REAL NOT NULL, low REAL NOT NULL,"
    " PRIMARY KEY (ticker, begin)) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS candle_fetches ("
    " ticker TEXT PRIMARY KEY COLLATE NOCASE, fetched_on TEXT NOT NULL) WITHOUT ROWID;";

// The candles a ticker usually has: those of 40 calendar days.
constexpr std::size_t kDaysKept = 30;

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
    dailyQuery_.reset(); // a statement left unfinalized would keep the file open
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
    } catch (...) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

bool CandleStore::readable() {
    if (!db_ && !std::filesystem::exists(file())) return false;
    open();
    return true;
}

void CandleStore::put(std::string_view ticker, const std::vector<Candle>& candles,
                      std::string_view fetchedOn) {
    open();
    executeSql(db_, "BEGIN IMMEDIATE", failing(kNotSaved));
    try {
        Statement clear(db_, std::string_view("DELETE FROM daily_candles WHERE ticker = ?"),
                        failing(kNotSaved));
        clear.bindText(1, ticker);
        clear.step();
        Statement insert(db_,
                         std::string_view("INSERT INTO daily_candles (ticker, begin, end, open, "
                                          "close, high, low) VALUES (?,?,?,?,?,?,?)"),
                         failing(kNotSaved));
        for (const Candle& c : candles) {
            insert.reset();
            insert.bindText(1, ticker);
            insert.bindText(2, c.begin);
            insert.bindText(3, c.end);
            insert.bindReal(4, c.open);
            insert.bindReal(5, c.close);
            insert.bindReal(6, c.high);
            insert.bindReal(7, c.low);
            insert.step();
        }
        Statement fetched(db_,
                          std::string_view("INSERT OR REPLACE INTO candle_fetches (ticker, "
                                           "fetched_on) VALUES (?,?)"),
                          failing(kNotSaved));
        fetched.bindText(1, ticker);
        fetched.bindText(2, fetchedOn);
        fetched.step();
        executeSql(db_, "COMMIT", failing(kNotSaved));
    } catch (...) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::vector<Candle> CandleStore::readDaily(std::string_view ticker, Times times) {
    if (!dailyQuery_)
        dailyQuery_ = std::make_unique<Statement>(
            db_,
            std::string_view("SELECT open, close, high, low, begin, end FROM daily_candles "
                             "WHERE ticker = ? ORDER BY begin"),
            failing(kNotRead));
    Statement& s = *dailyQuery_;
    // Reset whatever happens: a statement left halfway would hold the file's read lock.
    struct Rewind {
        Statement& statement;
        ~Rewind() { statement.reset(); }
    } rewind{s};
    s.bindText(1, ticker);
    std::vector<Candle> candles;
    while (s.step()) {
        Candle& c =
            candles.emplace_back(Candle{s.real(0), s.real(1), s.real(2), s.real(3), {}, {}});
        if (times == Times::Read) {
            c.begin = s.text(4);
            c.end = s.text(5);
        }
    }
    return candles;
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
    // One pass over the table in its key's order: each ticker's rows come together, and the
    // ticker is looked up once, not for every row.
    Statement s(db_,
                std::string_view("SELECT ticker, open, close, high, low, begin, end FROM "
                                 "daily_candles ORDER BY ticker, begin"),
                failing(kNotRead));
    std::string ticker;
    std::vector<Candle>* into = nullptr;
    while (s.step()) {
        if (const std::string_view rowTicker = s.column(0).text(); rowTicker != ticker) {
            ticker = rowTicker;
            const auto found = place.find(foldedTicker(ticker));
            into = found == place.end() ? nullptr : &candles[found->second];
            if (into) into->reserve(kDaysKept);
        }
        if (!into) continue;
        Candle& c = into->emplace_back(Candle{s.column(1).real(),
                                              s.column(2).real(),
                                              s.column(3).real(),
                                              s.column(4).real(),
                                              {},
                                              {}});
        if (times == Times::Read) {
            c.begin = s.column(5).text();
            c.end = s.column(6).text();
        }
    }
    for (std::size_t i = 0; i < tickers.size(); ++i)
        if (const std::size_t first = place.at(foldedTicker(tickers[i])); first != i)
            candles[i] = candles[first];
    return candles;
}

std::optional<std::string> CandleStore::fetchedOn(std::string_view ticker) {
    if (!readable()) return std::nullopt;
    Statement s(db_, std::string_view("SELECT fetched_on FROM candle_fetches WHERE ticker = ?"),
                failing(kNotRead));
    s.bindText(1, ticker);
    if (!s.step()) return std::nullopt;
    return std::string(s.text(0));
}

} // namespace pelorix
