#pragma once

#include "storage/statement.h"

#include <span>
#include <string>

struct sqlite3;

namespace pelorix {

// The schema this program writes. Version 1 kept the plan with one target; version 2 added the
// several targets as the sentence the window showed; version 3 keeps the market and the side as
// codes and the targets as legs of numbers; version 4 holds each plan's risk as its loss at the
// stop, costs included, and each outcome's R over it; version 5 adds where each trade stands (a
// plan, in the market, closed, cancelled), the margin it holds and the account's limits it broke;
// version 6 adds the trader's tags and the parts of a position closed one by one; version 7 keeps
// each part's own note after its day in the cell of parts; version 8 the price a Forex plan
// quoted in another currency than the dollar counts its money at; version 9 the shares in a
// stock's lot; the version of broker fills adds the fills imported from brokers' statements, the
// trades they made on the entries (the account, what was filled, how the plan was kept) and each
// account's server clock; version 11 each closed trade's worst and best excursion in R; version
// 12 keeps the verdict and the limits broken as codes instead of the sentences shown.
// The version that brought the broker fills: its columns and its step are numbered from here.
inline constexpr int kBrokerFillsVersion = 10;
inline constexpr int kJournalSchemaVersion = 12;
// The version that brought the excursions (its step starts from the one before).
inline constexpr int kExcursionsVersion = 11;
// The version that keeps the verdict and the limits broken as codes.
inline constexpr int kCodedWordsVersion = 12;

// The journal's tables of the broker fills: each fill once by its key (account, trade number,
// side), with the entries of the trades it made; and each account's server clock.
inline constexpr const char* kFillsSchemaSql =
    "CREATE TABLE fills (id INTEGER PRIMARY KEY, account TEXT NOT NULL, "
    "trade_number TEXT NOT NULL, side TEXT NOT NULL, instrument TEXT NOT NULL, "
    "time TEXT NOT NULL, statement_time TEXT NOT NULL, price REAL NOT NULL, "
    "units REAL NOT NULL, fees REAL NOT NULL, swap REAL NOT NULL, currency TEXT NOT NULL, "
    "market TEXT NOT NULL, lot_size REAL NOT NULL, price_step REAL NOT NULL, "
    "value_per_point REAL NOT NULL, source TEXT NOT NULL, line INTEGER NOT NULL, "
    "entry_id INTEGER, rest_entry_id INTEGER, UNIQUE (account, trade_number, side));\n"
    "CREATE TABLE accounts (account TEXT PRIMARY KEY, server_offset_minutes INTEGER NOT NULL);\n";

// The journal's file as a migration step works on it: the connection, how a failed call is
// worded, and the file's name for a message of its own.
struct JournalFile {
    sqlite3* db;
    const DatabaseFailure& failure;
    std::string where; // the path in quotes, as the messages name it
};

// One step of the journal's history: what brings a journal of version `from` to `from + 1`.
// A later version appends its step; a step, once released, never changes, for the files of its
// version never do.
struct JournalMigration {
    int from;
    void (*apply)(const JournalFile& file);
};
std::span<const JournalMigration> journalMigrations();

// The statements that make an empty journal of the current version.
std::string journalSchemaSql();
// The fields' columns, in the field table's order, comma-separated.
const std::string& journalColumns();

} // namespace pelorix
