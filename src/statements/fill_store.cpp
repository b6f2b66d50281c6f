// The journal's broker fills: read whole, written with their trades in one transaction.
#include "statements/fill_store.h"
#include "base/say.h"

#include "journal/journal_fields.h"
#include "journal/journal_store.h"
#include "statements/statement_fault.h"

#include <array>
#include <sqlite3.h>

namespace pelorix {

namespace {

// Each code's position in this array is taken as the StatementSource value in both directions:
// sourceCode indexes by the enum's number, and sourceOfCode casts the position back, so the
// array's order must follow the enum's.
constexpr std::array<std::string_view, 5> kSourceCodes{"tbank", "quik", "mt5", "mt4", "table"};

// A stored code that matches none of the five reads back as MappedTable.
StatementSource sourceOfCode(std::string_view code) {
    for (std::size_t i = 0; i < kSourceCodes.size(); ++i)
        if (kSourceCodes[i] == code) return static_cast<StatementSource>(i);
    return StatementSource::MappedTable;
}

// These are the seventeen data columns in the order bindFill binds them (parameters 1 to 17) and
// fillOf reads them (columns 1 to 17, after the id at 0). In both queries the two link columns
// follow them, at parameters or columns 18 and 19.
constexpr const char* kFillColumns =
    "account, trade_number, side, instrument, time, statement_time, price, units, fees, swap, "
    "currency, market, lot_size, price_step, value_per_point, source, line";

// The statement is built once, on first use, with one "name = ?" per journal field in
// journalFields() order. The id comes last, bound by rewriteOne at the index that bindEntry
// returns after the fields.
const std::string& entryUpdateSql() {
    static const std::string sql = [] {
        std::string set;
        for (const JournalField& f : journalFields())
            set += (set.empty() ? "" : ", ") + std::string(f.sqlName) + " = ?";
        return "UPDATE entries SET " + set + " WHERE id = ?";
    }();
    return sql;
}

void bindFill(Statement& s, const PairedFill& f) {
    s.bindText(1, f.account);
    s.bindText(2, f.tradeNumber);
    // Only "buy" and "sell" are written, and fillOf reads anything other than "buy" as a sell.
    s.bindText(3, f.side == FillSide::Buy ? "buy" : "sell");
    s.bindText(4, f.instrument);
    s.bindText(5, f.time);
    s.bindText(6, f.statementTime);
    s.bindReal(7, f.price);
    s.bindReal(8, f.units);
    s.bindReal(9, f.fees);
    s.bindReal(10, f.swap);
    s.bindText(11, f.currency);
    s.bindText(12, marketCode(f.facts.market));
    s.bindReal(13, f.facts.lotSize);
    s.bindReal(14, f.facts.priceStep);
    s.bindReal(15, f.facts.valuePerPoint);
    s.bindText(16, sourceCode(f.source));
    s.bind(17, std::int64_t{f.line});
}

// The entries of the trades the fill made, at `index` and the next; none as Null.
void bindLinks(Statement& s, int index, const PairedFill& f) {
    // A link of 0 means no entry and is bound as NULL, so the column stays empty; fillOf turns
    // NULL back into 0.
    for (const std::int64_t id : {f.entry, f.restEntry}) {
        if (id != 0)
            s.bind(index, id);
        else
            s.bindReal(index, std::nullopt);
        ++index;
    }
}

PairedFill fillOf(const Statement& q) {
    PairedFill f;
    // The row's id is column 0, so each data column here sits at the same number as its bind
    // parameter in bindFill.
    f.stored = q.integer(0);
    f.account = q.text(1);
    f.tradeNumber = q.text(2);
    f.side = q.text(3) == "buy" ? FillSide::Buy : FillSide::Sell;
    f.instrument = q.text(4);
    f.time = q.text(5);
    f.statementTime = q.text(6);
    f.price = q.real(7);
    f.units = q.real(8);
    f.fees = q.real(9);
    f.swap = q.real(10);
    f.currency = q.text(11);
    f.facts.market = marketOfCode(q.text(12)).value_or(MarketTab::Stocks);
    f.facts.lotSize = q.real(13);
    f.facts.priceStep = q.real(14);
    f.facts.valuePerPoint = q.real(15);
    f.source = sourceOfCode(q.text(16));
    f.line = static_cast<int>(q.integer(17));
    f.entry = q.isNull(18) ? 0 : q.integer(18);
    f.restEntry = q.isNull(19) ? 0 : q.integer(19);
    // Stored fills come before any statement of an import.
    f.file = -1;
    return f;
}

// Runs `s` on stored entry `id` (bound at `index`, after what is bound already), which must be
// there still.
void rewriteOne(Statement& s, std::int64_t id, int index, sqlite3* db) {
    // sqlite3_changes reports the rows changed by the step just run. Anything other than exactly
    // one means the stored entry is gone, and the whole write is refused with FillRemoved instead
    // of silently touching nothing.
    s.bind(index, id);
    s.step();
    s.reset();
    if (sqlite3_changes(db) != 1) failStatement({StatementFault::Code::FillRemoved});
}

} // namespace

std::string_view sourceCode(StatementSource source) {
    return kSourceCodes[static_cast<std::size_t>(source)];
}

std::vector<PairedFill> JournalStore::fills() {
    std::vector<PairedFill> all;
    guarded([&] {
        open();
        // Clearing inside the lambda makes every run of it start from an empty list.
        all.clear();
        // Ordering by id returns the fills in the order they were inserted.
        Statement q(db_,
                    "SELECT id, " + std::string(kFillColumns) +
                        ", entry_id, rest_entry_id FROM fills ORDER BY id",
                    failing(kNotRead));
        while (q.step())
            all.push_back(fillOf(q));
    });
    return all;
}

void JournalStore::writeFills(FillsWrite& write, const JournalMark* unchangedSince) {
    guarded([&] {
        open();
        // The work is done on a copy. `write` receives the new ids and links only once the
        // transaction has returned; if anything throws, the caller's write is left as it was
        // passed in.
        FillsWrite done = write;
        runTransaction(kNotSaved, [&] {
            if (unchangedSince) {
                Statement version(db_, std::string_view("PRAGMA data_version"), failing(kNotSaved));
                version.step();
                if (version.integer(0) != unchangedSince->others)
                    throw Refusal(say("JournalStore", kJournalChangedMeanwhile));
            }
            // The entries first, so that each new fill goes in with its trades' entries at once.
            Statement addEntry(db_, entryInsertSql(), failing(kNotSaved));
            Statement rewrite(db_, entryUpdateSql(), failing(kNotSaved));
            // A stored entry is rewritten in place, while a new one is inserted and its id read
            // back. Each of the trade's fills then takes that id: in restEntry when the flag is
            // set, in entry otherwise. For example, (3, true) sets done.fills[3].restEntry.
            for (TradeWrite& trade : done.trades) {
                if (trade.entry.id != 0) {
                    rewriteOne(rewrite, trade.entry.id, bindEntry(rewrite, trade.entry), db_);
                } else {
                    bindEntry(addEntry, trade.entry);
                    addEntry.step();
                    addEntry.reset();
                    trade.entry.id = sqlite3_last_insert_rowid(db_);
                }
                for (const auto& [fill, rest] : trade.fills)
                    (rest ? done.fills[fill].restEntry : done.fills[fill].entry) = trade.entry.id;
            }
            // Freed plans are rewritten and removed entries are deleted. Every one of these ids
            // must still exist, or the write fails.
            for (const JournalEntry& plan : done.freed)
                rewriteOne(rewrite, plan.id, bindEntry(rewrite, plan), db_);
            Statement remove(db_, std::string_view("DELETE FROM entries WHERE id = ?"),
                             failing(kNotSaved));
            for (const std::int64_t id : done.removed)
                rewriteOne(remove, id, 1, db_);
            // There are nineteen placeholders: the seventeen fill columns, then the two links
            // bound at 18 and 19.
            Statement addFill(db_,
                              "INSERT INTO fills (" + std::string(kFillColumns) +
                                  ", entry_id, rest_entry_id) VALUES "
                                  "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                              failing(kNotSaved));
            Statement link(db_, "UPDATE fills SET entry_id = ?, rest_entry_id = ? WHERE id = ?",
                           failing(kNotSaved));
            // New fills are inserted together with their links, and the new row id is kept in
            // `stored`. A stored fill is updated only when its links differ from storedLinks at
            // the same index, or when storedLinks has no pair for that index.
            for (std::size_t i = 0; i < done.fills.size(); ++i) {
                PairedFill& f = done.fills[i];
                if (f.stored == 0) {
                    bindFill(addFill, f);
                    bindLinks(addFill, 18, f);
                    addFill.step();
                    addFill.reset();
                    f.stored = sqlite3_last_insert_rowid(db_);
                } else if (i >= done.storedLinks.size() ||
                           done.storedLinks[i] != std::pair{f.entry, f.restEntry}) {
                    bindLinks(link, 1, f);
                    link.bind(3, f.stored);
                    link.step();
                    link.reset();
                }
            }
        });
        write = std::move(done);
    });
}

std::map<std::string, int> JournalStore::serverOffsets() {
    std::map<std::string, int> offsets;
    guarded([&] {
        open();
        offsets.clear();
        Statement q(db_, std::string_view("SELECT account, server_offset_minutes FROM accounts"),
                    failing(kNotRead));
        while (q.step())
            offsets[std::string(q.text(0))] = static_cast<int>(q.integer(1));
    });
    return offsets;
}

// This is an upsert: a new account gets a row, and an existing one has only its offset replaced.
void JournalStore::setServerOffset(const std::string& account, int minutes) {
    guarded([&] {
        open();
        runTransaction(kNotSaved, [&] {
            Statement q(db_,
                        std::string_view("INSERT INTO accounts (account, server_offset_minutes) "
                                         "VALUES (?, ?) ON CONFLICT (account) DO UPDATE SET "
                                         "server_offset_minutes = excluded.server_offset_minutes"),
                        failing(kNotSaved));
            q.bindText(1, account);
            q.bind(2, std::int64_t{minutes});
            q.step();
        });
    });
}

} // namespace pelorix
