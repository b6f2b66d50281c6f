#include "journal/journal_schema.h"

#include "base/app_error.h"
#include "base/say.h"
#include "calc/limit_breach.h"
#include "calc/verdict.h"
#include "journal/journal_fields.h"
#include "journal/journal_targets.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace pelorix {

namespace {

// The columns a version brought, added to a journal of the version before.
void addFieldsOf(const JournalFile& file, int version) {
    for (const JournalField& f : journalFields())
        if (f.sinceVersion == version)
            executeSql(file.db,
                       "ALTER TABLE entries ADD COLUMN " + std::string(f.sqlName) + " " +
                           std::string(f.sqlType),
                       file.failure);
}

void addSeveralTargets(const JournalFile& file) {
    addFieldsOf(file, 2);
}

// The words a journal of version 2 holds, as the program wrote them then; whatever the window
// calls them later, these are what such a file contains.
struct StoredWord {
    const char* column;
    const char* word;
    std::string_view code;
};

void wordsToCodes(const JournalFile& file) {
    const std::array<StoredWord, 5> words{{
        {"market", "Акции", marketCode(MarketTab::Stocks)},
        {"market", "Фьючерсы", marketCode(MarketTab::Futures)},
        {"market", "Forex", marketCode(MarketTab::Forex)},
        {"side", "Лонг", sideCode(PositionSide::Long)},
        {"side", "Шорт", sideCode(PositionSide::Short)},
    }};
    for (const StoredWord& w : words) {
        Statement update(file.db,
                         "UPDATE entries SET " + std::string(w.column) + " = ? WHERE " + w.column +
                             " = ?",
                         file.failure);
        update.bindText(1, w.code);
        update.bindText(2, w.word);
        update.step();
    }
    Statement unknown(file.db,
                      "SELECT count(*) FROM entries WHERE market NOT IN ('stocks', 'futures', "
                      "'forex') OR side NOT IN ('long', 'short')",
                      file.failure);
    unknown.step();
    if (unknown.integer(0) != 0)
        throw AppError(fill(say("JournalStore", "Журнал не открыт: в файле %1 есть записи с "
                                                "неизвестным рынком или позицией; файл не изменён"),
                            {file.where}));
}

// A sentence that reads as legs becomes them. One that does not (typed by hand into a CSV that
// was imported) is kept where the trader still reads it, at the end of the note, and the plan
// keeps its one target: nothing the file held is lost.
void sentencesToLegs(const JournalFile& file) {
    struct Row {
        std::int64_t id;
        std::string targets;
        std::string note;
    };
    std::vector<Row> rows;
    {
        Statement read(file.db, "SELECT id, targets, note FROM entries WHERE targets <> ''",
                       file.failure);
        while (read.step())
            rows.push_back({read.integer(0), std::string(read.text(1)), std::string(read.text(2))});
    }
    Statement update(file.db, "UPDATE entries SET targets = ?, note = ? WHERE id = ?",
                     file.failure);
    for (Row& row : rows) {
        if (const auto legs = targetsOfText(row.targets)) {
            row.targets = storedTargets(*legs);
        } else {
            row.note += (row.note.empty() ? "" : "; ") + std::string("Цели: ") + row.targets;
            row.targets.clear();
        }
        update.bindText(1, row.targets);
        update.bindText(2, row.note);
        update.bind(3, row.id);
        update.step();
        update.reset();
    }
}

void codesAndLegs(const JournalFile& file) {
    wordsToCodes(file);
    sentencesToLegs(file);
}

// A plan's figures as version 3 kept them, with the terms they are worked out again from.
struct StoredPlan {
    std::int64_t id;
    JournalEntry terms;
    double riskMoney, riskPercent, yieldMoney, yieldPercent;
    std::optional<double> resultMoney;

    // The capital the percentages were worked from: the money over its percent.
    std::optional<double> capital() const {
        if (riskMoney > 0 && riskPercent > 0) return riskMoney / riskPercent * 100;
        if (yieldMoney != 0 && yieldPercent != 0) return yieldMoney / yieldPercent * 100;
        return std::nullopt;
    }
};

// Version 3 kept the main window's money risk, worked from a percentage rounded to two decimals
// (0 for a small stop on a large capital), so a trade closed at its stop could read −0,5R or
// have no R at all. The plan's terms are kept whole: the risk becomes the loss at the stop and
// the yield the gain at the target, costs included, to the kopeck; the percentages follow at the
// capital they came from (kept as they were where it cannot be told); a recorded outcome's R is
// its money over the new risk.
void trueRisk(const JournalFile& file) {
    std::vector<StoredPlan> plans;
    {
        Statement read(file.db,
                       "SELECT id, side, entry, stop, target, value_per_price, entry_cost, "
                       "exit_cost_fixed, exit_cost_per_price, risk_money, risk_percent, "
                       "yield_money, yield_percent, result_money FROM entries",
                       file.failure);
        while (read.step()) {
            StoredPlan p{read.integer(0), {},          read.real(9), read.real(10), read.real(11),
                         read.real(12),   std::nullopt};
            p.terms.side = sideOfCode(read.text(1)).value_or(PositionSide::Long);
            p.terms.entry = read.real(2);
            p.terms.stop = read.real(3);
            p.terms.target = read.real(4);
            p.terms.valuePerPrice = read.real(5);
            p.terms.entryCost = read.real(6);
            p.terms.exitCostFixed = read.real(7);
            p.terms.exitCostPerPrice = read.real(8);
            if (!read.isNull(13)) p.resultMoney = read.real(13);
            plans.push_back(p);
        }
    }
    Statement update(file.db,
                     "UPDATE entries SET risk_money = ?, risk_percent = ?, yield_money = ?, "
                     "yield_percent = ?, result_r = ? WHERE id = ?",
                     file.failure);
    for (const StoredPlan& p : plans) {
        const double risk = static_cast<double>(lossAtStop(p.terms));
        const double yield = static_cast<double>(resultAt(p.terms, p.terms.target).money);
        const auto capital = p.capital();
        std::optional<double> r;
        if (p.resultMoney && risk > 0)
            r = static_cast<double>((Num(*p.resultMoney) / risk).value());
        update.bindReal(1, risk);
        update.bindReal(2, capital ? risk / *capital * 100 : p.riskPercent);
        update.bindReal(3, yield);
        update.bindReal(4, capital ? yield / *capital * 100 : p.yieldPercent);
        update.bindReal(5, r);
        update.bind(6, p.id);
        update.step();
        update.reset();
    }
}

// An older journal knew no states: an entry with its outcome is closed, any other is still a
// plan, for the program cannot know which of them the trader entered.
void statesOfTrades(const JournalFile& file) {
    addFieldsOf(file, 5);
    executeSql(file.db, "UPDATE entries SET state = 'closed' WHERE exit_price IS NOT NULL",
               file.failure);
}

// Tags and the parts of a position closed one by one start empty: an older trade's one exit
// stays its exit price and date.
void tagsAndPartialExits(const JournalFile& file) {
    addFieldsOf(file, 6);
}

// A part's note goes after its day in the cell of parts; the cells of version 6 read as they
// are. The step changes nothing: the new version tells an older program, which could not read
// such a note, that the journal is newer than it is, rather than let it fail on the cell.
void notesOfParts(const JournalFile&) {}

// The plans saved before kept their money at one price whatever the exit: they keep it so, and
// their recorded results stand.
void quotedPrices(const JournalFile& file) {
    addFieldsOf(file, 8);
}

// The plans saved before did not keep their lot: their parts are closed in whole shares, as
// they always were.
void stockLots(const JournalFile& file) {
    addFieldsOf(file, 9);
}

// The fills of brokers' statements get their table, each account its server clock, and every
// entry the columns of a trade the fills made, empty: the trades typed before stand as they are.
void brokerFills(const JournalFile& file) {
    addFieldsOf(file, kBrokerFillsVersion);
    executeSql(file.db, kFillsSchemaSql, file.failure);
}

// A closed trade's excursions are none until the trader fetches them.
void tradeExcursions(const JournalFile& file) {
    addFieldsOf(file, kExcursionsVersion);
}

// The verdict and the limits broken were kept as the sentences the windows showed: each one the
// program wrote becomes its code; any other text (typed into an imported CSV, written by another
// tool) stays as it was and is still shown as it is.
void sentencesToCodes(const JournalFile& file) {
    struct Row {
        std::int64_t id;
        std::string verdict, limits;
    };
    std::vector<Row> rows;
    {
        Statement read(file.db,
                       "SELECT id, market, side, verdict, broken_limits FROM entries WHERE "
                       "verdict <> '' OR broken_limits <> ''",
                       file.failure);
        while (read.step()) {
            const auto market = marketOfCode(read.text(1));
            const auto side = sideOfCode(read.text(2));
            const std::string_view verdict = read.text(3), limits = read.text(4);
            Row row{read.integer(0),
                    market && side ? storedVerdictOf(verdict, *market, *side)
                                   : std::string(verdict),
                    storedBreachesOf(limits)};
            if (row.verdict != verdict || row.limits != limits) rows.push_back(std::move(row));
        }
    }
    Statement update(file.db, "UPDATE entries SET verdict = ?, broken_limits = ? WHERE id = ?",
                     file.failure);
    for (const Row& row : rows) {
        update.bindText(1, row.verdict);
        update.bindText(2, row.limits);
        update.bind(3, row.id);
        update.step();
        update.reset();
    }
}

constexpr std::array<JournalMigration, 11> kMigrations{{
    {1, addSeveralTargets},
    {2, codesAndLegs},
    {3, trueRisk},
    {4, statesOfTrades},
    {5, tagsAndPartialExits},
    {6, notesOfParts},
    {7, quotedPrices},
    {8, stockLots},
    {kBrokerFillsVersion - 1, brokerFills},
    {kExcursionsVersion - 1, tradeExcursions},
    {kCodedWordsVersion - 1, sentencesToCodes},
}};

} // namespace

std::span<const JournalMigration> journalMigrations() {
    return kMigrations;
}

std::string journalSchemaSql() {
    std::string sql = "CREATE TABLE IF NOT EXISTS entries (id INTEGER PRIMARY KEY";
    for (const JournalField& f : journalFields())
        sql += ", " + std::string(f.sqlName) + " " + std::string(f.sqlType);
    return sql + ");\nCREATE INDEX IF NOT EXISTS entries_by_time ON entries(saved_at, id);\n" +
           kFillsSchemaSql;
}

const std::string& journalColumns() {
    static const std::string columns = [] {
        std::string list;
        for (const JournalField& f : journalFields())
            list += (list.empty() ? "" : ", ") + std::string(f.sqlName);
        return list;
    }();
    return columns;
}

} // namespace pelorix
