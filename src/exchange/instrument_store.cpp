#include "exchange/instrument_store.h"

#include "base/app_error.h"
#include "base/say.h"
#include "storage/database_error.h"
#include "storage/folder_entry.h"

#include <sqlite3.h>

#include <array>
#include <set>

namespace pelorix {

namespace {

// These texts stay untranslated here; failing passes them through say when it raises an error.
constexpr const char* kNotRead = SAY_NOOP("Exchange", "Инструменты биржи не прочитаны");
constexpr const char* kNotSaved = SAY_NOOP("Exchange", "Инструменты биржи не сохранены");
// The order of these names fixes the indexes readRow reads (0–18) and the binds insert sets
// (1–19). kColumnCount must equal the number of names.
constexpr const char* kColumns =
    "ticker, market, name, decimals, price_step, step_price, point_value, margin, lot_volume, "
    "last_trade_date, lot_size, prev_price, fetched_at, long_name, margin_set_at, "
    "prev_settle_price, high_limit, low_limit, exchange_fee";
constexpr int kColumnCount = 19;

// A ticker is found whatever the case the trader types it in (SiZ4, SIZ4). Figures are kept as the
// exchange's decimal texts: a number column would turn 1.847002 into the nearest double.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS instruments ("
    " ticker TEXT PRIMARY KEY COLLATE NOCASE, market INTEGER NOT NULL, name TEXT NOT NULL,"
    " decimals INTEGER NOT NULL, price_step TEXT NOT NULL, step_price TEXT NOT NULL,"
    " point_value TEXT NOT NULL, margin TEXT NOT NULL, lot_volume TEXT NOT NULL,"
    " last_trade_date TEXT NOT NULL, lot_size TEXT NOT NULL, prev_price TEXT NOT NULL,"
    " fetched_at TEXT NOT NULL) WITHOUT ROWID;"
    "CREATE INDEX IF NOT EXISTS instruments_by_market ON instruments (market, ticker);";

// The full name, the margin's time, the last settlement, today's limits and the fee came with
// the second version: a file of the first gains them empty, its instruments kept until the next
// fetch fills them.
constexpr const char* kSecondVersion =
    "ALTER TABLE instruments ADD COLUMN long_name TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE instruments ADD COLUMN margin_set_at TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE instruments ADD COLUMN prev_settle_price TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE instruments ADD COLUMN high_limit TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE instruments ADD COLUMN low_limit TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE instruments ADD COLUMN exchange_fee TEXT NOT NULL DEFAULT '';";

// Each step brings a file from the version before it to its own; a file's version is the number
// of steps it has had.
constexpr std::array<const char*, 2> kUpgrades{kSchema, kSecondVersion};
// A file's version after every step has run: 2.
constexpr int kSchemaVersion = static_cast<int>(kUpgrades.size());

// Builds "?,?,…" with kColumnCount marks for insert's VALUES list.
std::string placeholders() {
    std::string marks = "?";
    for (int i = 1; i < kColumnCount; ++i)
        marks += ",?";
    return marks;
}

// The trader's own figures live in a table of their own, made in any file that lacks it,
// whatever its version: a file of an older program gains it, and loses nothing.
constexpr const char* kOwnFiguresSchema =
    "CREATE TABLE IF NOT EXISTS own_figures ("
    " ticker TEXT PRIMARY KEY COLLATE NOCASE, margin TEXT NOT NULL, point_value TEXT NOT NULL,"
    " price_step TEXT NOT NULL, lot_size TEXT NOT NULL) WITHOUT ROWID;";

ExchangeInstrument readRow(const Statement& s) {
    ExchangeInstrument i;
    i.ticker = s.text(0);
    // A stored market of 1 is futures; any other value is read as shares.
    i.market = s.integer(1) == 1 ? ExchangeMarket::Futures : ExchangeMarket::Shares;
    i.name = s.text(2);
    i.decimals = static_cast<int>(s.integer(3));
    i.priceStep = s.text(4);
    i.stepPrice = s.text(5);
    i.pointValue = s.text(6);
    i.margin = s.text(7);
    i.lotVolume = s.text(8);
    i.lastTradeDate = s.text(9);
    i.lotSize = s.text(10);
    i.prevPrice = s.text(11);
    i.fetchedAt = s.text(12);
    i.longName = s.text(13);
    i.marginSetAt = s.text(14);
    i.prevSettlePrice = s.text(15);
    i.highLimit = s.text(16);
    i.lowLimit = s.text(17);
    i.exchangeFee = s.text(18);
    return i;
}

} // namespace

InstrumentStore::InstrumentStore(std::filesystem::path folder,
                                 std::chrono::milliseconds busyTimeout)
    : folder_(std::move(folder)), busyTimeout_(busyTimeout) {}

InstrumentStore::~InstrumentStore() {
    // The prepared lookup is released before the connection closes, since sqlite3_close returns
    // SQLITE_BUSY while any statement is still unfinalized.
    find_.reset();
    sqlite3_close(db_);
}

std::filesystem::path InstrumentStore::file() const {
    return entryOf(folder_, kInstrumentsFileName);
}

DatabaseFailure InstrumentStore::failing(const char* action) const {
    // The handler throws an AppError made of the translated action, then the database's error text
    // for this file.
    return [this, action](sqlite3* db, int resultCode) {
        throw AppError(say("Exchange", action) + ": " + databaseErrorText(db, resultCode, file()));
    };
}

void InstrumentStore::open() {
    // Opens at most once. After a failed open, db_ is null again, so the next call tries anew.
    if (db_) return;
    const int rc = openOwnDatabase(file(), db_);
    // Any failure, including a bad open code, reaches the catch. It drops the statement, closes
    // the handle and rethrows, leaving the store unopened.
    try {
        if (rc != SQLITE_OK) failing(kNotRead)(db_, rc);
        sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout_.count()));
        Statement version(db_, std::string_view("PRAGMA user_version"), failing(kNotRead));
        version.step();
        const auto found = version.integer(0);
        // A file written by a newer program is refused, not read with a schema this code does not
        // know.
        if (found > kSchemaVersion)
            throw AppError(newerVersionText(say("Exchange", kNotRead), file()));
        // A new file has user_version 0 and runs every step; a version-1 file runs only
        // kSecondVersion.
        if (found < kSchemaVersion) upgrade(static_cast<int>(found));
        // Runs on every open because CREATE IF NOT EXISTS makes it harmless when the table is
        // already there.
        executeSql(db_, kOwnFiguresSchema, failing(kNotRead));
        find_ = std::make_unique<Statement>(
            db_, "SELECT " + std::string(kColumns) + " FROM instruments WHERE ticker = ?",
            failing(kNotRead));
    } catch (...) {
        find_.reset();
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

// A user who fetched with an older program keeps his instruments: the steps his file lacks run
// in one transaction, so that it is either upgraded whole or left as it was.
void InstrumentStore::upgrade(int from) {
    // The steps and the new user_version run in one write transaction, so a failed step leaves
    // both the schema and the version as they were.
    executeSql(db_, "BEGIN IMMEDIATE", failing(kNotRead));
    try {
        for (auto step = static_cast<std::size_t>(from); step < kUpgrades.size(); ++step)
            executeSql(db_, kUpgrades[step], failing(kNotRead));
        executeSql(db_, "PRAGMA user_version = " + std::to_string(kSchemaVersion),
                   failing(kNotRead));
        executeSql(db_, "COMMIT", failing(kNotRead));
    } catch (...) {
        // get_autocommit is nonzero when no transaction is open, for instance when SQLite has
        // already ended it after an error. ROLLBACK's own result is ignored so the first exception
        // is the one that propagates.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool InstrumentStore::readable() {
    // Looking never creates the file: a trader who never fetched has nothing to look in.
    if (!db_ && !std::filesystem::exists(file())) return false;
    // An existing file is still opened, and upgraded if older, by a mere read.
    open();
    return true;
}

std::optional<ExchangeInstrument> InstrumentStore::find(std::string_view ticker) {
    if (!readable()) return std::nullopt;
    // The shared statement is reset before binding and again after reading, so it holds no row or
    // read lock between calls.
    find_->reset();
    find_->bindText(1, ticker);
    if (!find_->step()) return std::nullopt;
    // The ticker column is COLLATE NOCASE, so "siz4" finds "SiZ4".
    ExchangeInstrument found = readRow(*find_);
    find_->reset();
    return found;
}

std::vector<std::string> InstrumentStore::tickersStartingWith(std::string_view prefix,
                                                              ExchangeMarket market,
                                                              std::size_t limit) {
    if (!readable()) return {};
    // Tickers are Latin letters, digits and signs, compared without regard to case: the range
    // [prefix, prefix + 0x7F) holds every one that begins with the prefix, read from the index.
    const std::string from(prefix);
    Statement s(db_,
                std::string_view("SELECT ticker FROM instruments WHERE market = ? AND ticker >= ? "
                                 "AND ticker < ? ORDER BY ticker LIMIT ?"),
                failing(kNotRead));
    s.bind(1, static_cast<std::int64_t>(market));
    s.bindText(2, from);
    // Under NOCASE, "si" covers "SiZ4" and "SIH5": any ticker that begins with it sorts between
    // "si" and "si\x7f", because its next character is below 0x7F. An empty prefix covers every
    // ticker that starts with an ASCII character.
    s.bindText(3, from + '\x7f');
    // A limit of SIZE_MAX wraps to -1, which SQLite reads as no limit.
    s.bind(4, static_cast<std::int64_t>(limit));
    std::vector<std::string> tickers;
    while (s.step())
        tickers.emplace_back(s.text(0));
    return tickers;
}

std::size_t InstrumentStore::count() {
    if (!readable()) return 0;
    Statement s(db_, std::string_view("SELECT count(*) FROM instruments"), failing(kNotRead));
    // count(*) always yields exactly one row, so its step needs no check.
    s.step();
    return static_cast<std::size_t>(s.integer(0));
}

std::vector<ExchangeInstrument> InstrumentStore::all(ExchangeMarket market) {
    if (!readable()) return {};
    Statement s(db_,
                "SELECT " + std::string(kColumns) +
                    " FROM instruments WHERE market = ? ORDER BY market, ticker",
                failing(kNotRead));
    s.bind(1, static_cast<std::int64_t>(market));
    std::vector<ExchangeInstrument> found;
    while (s.step())
        found.push_back(readRow(s));
    return found;
}

std::size_t InstrumentStore::count(ExchangeMarket market) {
    if (!readable()) return 0;
    Statement s(db_, std::string_view("SELECT count(*) FROM instruments WHERE market = ?"),
                failing(kNotRead));
    s.bind(1, static_cast<std::int64_t>(market));
    s.step();
    return static_cast<std::size_t>(s.integer(0));
}

OwnFigures InstrumentStore::ownFigures(std::string_view ticker) {
    if (!readable()) return {};
    Statement s(db_,
                std::string_view("SELECT margin, point_value, price_step, lot_size FROM "
                                 "own_figures WHERE ticker = ?"),
                failing(kNotRead));
    s.bindText(1, ticker);
    // An absent ticker, like a missing file above, gives all-empty figures.
    if (!s.step()) return {};
    return {std::string(s.text(0)), std::string(s.text(1)), std::string(s.text(2)),
            std::string(s.text(3))};
}

void InstrumentStore::saveOwnFigures(std::string_view ticker, const OwnFigures& own) {
    transaction([&] {
        // An all-empty set deletes the row rather than storing blanks, so ownFigures reads empty
        // either way.
        if (own.empty()) {
            Statement s(db_, std::string_view("DELETE FROM own_figures WHERE ticker = ?"),
                        failing(kNotSaved));
            s.bindText(1, ticker);
            s.step();
            return;
        }
        // The primary key is NOCASE, so saving for "siz4" replaces the row kept for "SiZ4".
        Statement s(db_,
                    std::string_view("INSERT OR REPLACE INTO own_figures (ticker, margin, "
                                     "point_value, price_step, lot_size) VALUES (?,?,?,?,?)"),
                    failing(kNotSaved));
        s.bindText(1, ticker);
        s.bindText(2, own.margin);
        s.bindText(3, own.pointValue);
        s.bindText(4, own.priceStep);
        s.bindText(5, own.lotSize);
        s.step();
    });
}

void InstrumentStore::transaction(const std::function<void()>& body) {
    // Unlike the reads, writes call open directly, which creates the file when it is missing.
    open();
    executeSql(db_, "BEGIN IMMEDIATE", failing(kNotSaved));
    try {
        body();
        executeSql(db_, "COMMIT", failing(kNotSaved));
    } catch (...) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void InstrumentStore::insert(const std::vector<ExchangeInstrument>& instruments) {
    // Runs only inside transaction, which has already opened db_. A single prepared statement is
    // reset and rebound for each row. When a ticker appears twice, the later row replaces the
    // earlier one.
    Statement s(db_,
                "INSERT OR REPLACE INTO instruments (" + std::string(kColumns) + ") VALUES (" +
                    placeholders() + ")",
                failing(kNotSaved));
    for (const ExchangeInstrument& i : instruments) {
        s.reset();
        s.bindText(1, i.ticker);
        s.bind(2, static_cast<std::int64_t>(i.market));
        s.bindText(3, i.name);
        s.bind(4, static_cast<std::int64_t>(i.decimals));
        s.bindText(5, i.priceStep);
        s.bindText(6, i.stepPrice);
        s.bindText(7, i.pointValue);
        s.bindText(8, i.margin);
        s.bindText(9, i.lotVolume);
        s.bindText(10, i.lastTradeDate);
        s.bindText(11, i.lotSize);
        s.bindText(12, i.prevPrice);
        s.bindText(13, i.fetchedAt);
        s.bindText(14, i.longName);
        s.bindText(15, i.marginSetAt);
        s.bindText(16, i.prevSettlePrice);
        s.bindText(17, i.highLimit);
        s.bindText(18, i.lowLimit);
        s.bindText(19, i.exchangeFee);
        s.step();
    }
}

void InstrumentStore::replaceAll(const std::vector<ExchangeInstrument>& instruments) {
    transaction([&] {
        // The delete and the inserts commit together, so a failing insert leaves the old list in
        // place.
        executeSql(db_, "DELETE FROM instruments", failing(kNotSaved));
        insert(instruments);
    });
}

void InstrumentStore::deleteAbsent(ExchangeMarket market, const InstrumentUpdate& update) {
    // Tickers in put or kept are never deleted by this step.
    std::set<std::string, std::less<>> staying(update.kept.begin(), update.kept.end());
    for (const ExchangeInstrument& i : update.put)
        staying.insert(i.ticker);
    // Doomed tickers are collected first and deleted only once the reading statement's scope has
    // ended, so the scan never runs alongside its own deletions.
    std::vector<std::string> gone;
    {
        Statement s(
            db_,
            std::string_view("SELECT ticker, last_trade_date FROM instruments WHERE market = ?"),
            failing(kNotSaved));
        s.bind(1, static_cast<std::int64_t>(market));
        while (s.step()) {
            std::string ticker(s.text(0));
            // Dates compare as text. With endedBefore "2026-12-15", a contract ending 2026-12-17
            // stays, while one ending 2026-12-10 goes unless kept or put. An empty last date sorts
            // before any date, so it counts as ended.
            const bool live = market == ExchangeMarket::Futures && !update.endedBefore.empty() &&
                              !(s.text(1) < update.endedBefore);
            if (!live && !staying.contains(ticker)) gone.push_back(std::move(ticker));
        }
    }
    Statement remove(db_, std::string_view("DELETE FROM instruments WHERE ticker = ?"),
                     failing(kNotSaved));
    for (const std::string& ticker : gone) {
        remove.reset();
        remove.bindText(1, ticker);
        remove.step();
    }
}

void InstrumentStore::update(const InstrumentUpdate& update) {
    transaction([&] {
        // Each replaced market is pruned before put is written, and both commit or neither does.
        for (ExchangeMarket market : update.replaced)
            deleteAbsent(market, update);
        insert(update.put);
    });
}

void InstrumentStore::put(const std::vector<ExchangeInstrument>& instruments) {
    // Stores or replaces these rows without deleting any other.
    transaction([&] { insert(instruments); });
}

} // namespace pelorix
