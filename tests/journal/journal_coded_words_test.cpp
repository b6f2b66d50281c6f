/*
 * Checks that a journal of version 11 gets its verdict and broken_limits sentences turned into
 * short codes when a JournalStore opens it, and that a byte-for-byte copy of the file is kept
 * beside it first. journalOfVersion11 builds that file through onTheSide from the kKept table.
 * column reads a stored column back as newline-ended rows, and joined lays out the expected rows
 * in the same shape. The CSV written from the stored entries must still show the old sentences,
 * and reading that CSV back must give the codes again. The second test goes the other way, from
 * codes to sentences, under each decimal separator.
 */
#include "formats/csv.h"
#include "journal/journal_csv.h"
#include "journal/journal_fields.h"
#include "journal/journal_schema.h"
#include "journal/journal_store.h"
#include "journal_on_the_side.h"
#include "journal_test_entries.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelorix {
namespace {

using testing::onTheSide;
using testing::plannedTrade;
using testing::TempFolder;

// Sentences as the program wrote them, \r breaks included. Only an exact match is coded: the last
// row of kKept adds one leading space and stays text.
const std::string kNoSense = "СДЕЛКА НЕ ИМЕЕТ СМЫСЛА!\rПотенциальный риск  больше чем "
                             "доходность!\rРекомендуем либо отказаться от сделки, либо изменить "
                             "параметры сделки.";
// The leading space is part of the sentence as written, and the whole sentence still becomes
// whole_capital.
const std::string kWholeCapital = " Риск по позиции соотв"
                                  "e"
                                  "тствует ожидаемому уровню - можно входить всем капиталом!";
// The figure 2,5 goes into the code as written, comma included: within_risk:2,5.
const std::string kFuturesWithin = "При заданном количестве контрактов риск по позиции меньше "
                                   "ожидаемого уровня - можно входить 2,5 контр. или "
                                   "оптимизировать позицию до ожидаемого риска.";
const std::string kForexOverRisk =
    "Риск по позиции больше ожидаемого уровня - заданным количеством лотов входить нельзя!";
// Two breaches joined by "; ". In the code they become group_risk and day_loss, with 6,20 read as
// 6.2. The semicolon inside the group name is written as %3B so that it does not split the code's
// own list.
const std::string kBreaches = "Риск по группе «нефть; газ» 6,20 % капитала — больше лимита 5 %; "
                              "Убыток дня 2,00 % капитала — лимит 2 % достигнут";
// A risk with no stop has no figure, so its code keeps a dash in that place: total_risk:-:1234.5.
const std::string kUnlimited =
    "Риск открытых сделок не ограничен (сделка без стопа) — больше лимита 1234,5 %";
// Figures of a thousand and more are grouped by a no-break space.
const std::string kGrouped = "ГО открытых сделок 1\u00A0234,50 % капитала — больше лимита 30 %";
const std::string kHandVerdict = "Сделка соответствует правилам";
const std::string kHandBreach = "Убыток дня 1 % капитала — лимит 1 % достигнут";

// What a journal held in words, on the market and side of its entry, and the codes it keeps.
struct Kept {
    // market and side are spliced into the INSERT as they stand, so they must be the stored
    // spellings.
    const char* market;
    const char* side;
    // What the version 11 file holds, and what the CSV must show again.
    std::string verdict, limits;
    // What the columns hold after the store opens the file, and what an import of that CSV gives
    // back.
    std::string verdictCode, limitsCode;
};

// Rows are in id order, and the columns are read ORDER BY id, so the expected and stored rows pair
// up one to one.
const Kept kKept[] = {
    {"stocks", "short", kNoSense, kGrouped, "no_sense", "margin:1234.5:30"},
    {"stocks", "long", kWholeCapital, kBreaches, "whole_capital",
     "group_risk:6.2:5:нефть%3B газ;day_loss:2:2"},
    {"futures", "long", kFuturesWithin, kUnlimited, "within_risk:2,5", "total_risk:-:1234.5"},
    {"forex", "long", kForexOverRisk, "", "over_risk", ""},
    // Words the program never wrote stay word for word: typed into an imported file, or the
    // sentence of another side.
    {"stocks", "long", kHandVerdict, kHandBreach, kHandVerdict, kHandBreach},
    {"stocks", "short", " " + kNoSense, "", " " + kNoSense, ""},
};

// A journal of version 11 as that program left it: the columns of every version up to it.
void journalOfVersion11(const TempFolder& folder) {
    // The table is built from the field list itself, keeping only the fields that existed by
    // version 11, so the file has that version's columns.
    std::string sql = "CREATE TABLE entries (id INTEGER PRIMARY KEY";
    for (const JournalField& f : journalFields())
        if (f.sinceVersion <= 11)
            sql += ", " + std::string(f.sqlName) + " " + std::string(f.sqlType);
    sql += ");\n" + std::string(kFillsSchemaSql);
    onTheSide(folder, sql);
    int id = 0;
    for (const Kept& k : kKept) {
        ++id;
        // Texts go inside single quotes unescaped, so a text in kKept must hold no apostrophe. The
        // day is 2026-03-0<id>, which is a real day only while there are at most nine rows. A long
        // gets stop 95 and target 110, a short gets 105 and 90, so each stop sits on the losing
        // side of the entry of 100.
        onTheSide(folder,
                  "INSERT INTO entries (id, saved_at, market, instrument, side, entry, stop, "
                  "target, requested_size, risk_percent, risk_money, yield_percent, yield_money, "
                  "currency, verdict, value_per_price, entry_cost, exit_cost_fixed, "
                  "exit_cost_per_price, broken_limits) VALUES (" +
                      std::to_string(id) + ", '2026-03-0" + std::to_string(id) + " 10:00:00', '" +
                      k.market + "', 'BR', '" + k.side + "', 100, " +
                      (std::string(k.side) == "long" ? "95, 110" : "105, 90") +
                      ", 10, 0.5, 50, 1, 100, 'руб.', '" + k.verdict + "', 10, 0, 0, 0, '" +
                      k.limits + "')");
    }
    // Marks the file as version 11, so the store runs every later migration step on it.
    onTheSide(folder, "PRAGMA user_version = 11");
}

std::string column(const TempFolder& folder, const char* name) {
    // Each row comes back ending in a newline, the same shape joined produces.
    return onTheSide(folder, std::string("SELECT ") + name + " FROM entries ORDER BY id");
}

std::string joined(std::string Kept::*member) {
    std::string out;
    for (const Kept& k : kKept)
        out += k.*member + "\n";
    return out;
}

// Each sentence the program wrote becomes its code, after a copy of the journal as it was; each
// other text stays; the CSV says every one of them as before.
TEST(JournalCodedWords, AnOlderJournalsSentencesBecomeCodesAndReadAsBefore) {
    TempFolder folder;
    journalOfVersion11(folder);
    // Taken before the store opens the file, to compare with the copy the store keeps.
    const std::string before = folder.readBytes("journal.db");

    JournalStore store(folder.path());
    std::vector<JournalEntry> entries = store.entries();
    // The store lists entries newest first; sorting by id lines them up with kKept.
    std::ranges::sort(entries, {}, &JournalEntry::id);
    // The copy is named after the version it was taken from.
    EXPECT_EQ(folder.readBytes("journal-v11-backup.db"), before);
    EXPECT_EQ(onTheSide(folder, "PRAGMA user_version"),
              std::to_string(JournalStore::kSchemaVersion) + "\n");
    EXPECT_EQ(column(folder, "verdict"), joined(&Kept::verdictCode));
    EXPECT_EQ(column(folder, "broken_limits"), joined(&Kept::limitsCode));

    ASSERT_EQ(entries.size(), std::size(kKept));
    const std::string csv = journalCsv(entries, ',');
    const CsvDocument cells = readCsv(csv);
    const auto& header = cells.records.at(0).cells;
    // Finds the position of a title in the header row. A missing title gives header.size(), and
    // the .at calls below then throw instead of reading another cell.
    const auto columnOf = [&](const std::string& title) {
        return std::size_t(std::ranges::find(header, title) - header.begin());
    };
    const std::size_t verdict = columnOf(fieldHeader(&JournalEntry::verdict));
    const std::size_t limits = columnOf(fieldHeader(&JournalEntry::brokenLimits));
    const JournalImport back = readJournalCsv(csv, ',');
    ASSERT_EQ(back.accepted.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Kept& k = kKept[i];
        // Row i + 1, since row 0 is the header.
        EXPECT_EQ(cells.records.at(i + 1).cells.at(verdict), k.verdict);
        EXPECT_EQ(cells.records.at(i + 1).cells.at(limits), k.limits);
        EXPECT_EQ(back.accepted[i].verdict, k.verdictCode);
        EXPECT_EQ(back.accepted[i].brokenLimits, k.limitsCode);
    }
    // Writing the imported codes again gives the same bytes, so the round trip loses nothing.
    EXPECT_EQ(journalCsv(back.accepted, ','), csv);
}

// A plan saved now keeps codes; the CSV says them in the words of the locale's separator, and a
// file read back gives the codes again.
TEST(JournalCodedWords, TheCsvSaysTheCodesAndItsImportTurnsTheSentencesBack) {
    JournalEntry e = plannedTrade("2026-03-02 10:00:00", MarketTab::Futures);
    // within_risk:3 must be said as the futures sentence with 3 contracts.
    e.verdict = "within_risk:3";
    e.brokenLimits = "instrument_risk:2:1.5:BR;margin:40.25:30;week_loss:5.5:5";
    // sep is the decimal separator. The CSV's cell separator stays ';' either way, as the searched
    // text shows.
    for (const char sep : {',', '.'}) {
        const std::string csv = journalCsv({e}, sep);
        // A limit is shown in its shortest form, as 1,5 or 30. Each measured figure gets two
        // decimals: 2 as 2,00, 40.25 as 40,25 and 5.5 as 5,50.
        const std::string figure = sep == ',' ? "1,5" : "1.5";
        EXPECT_NE(csv.find(";При заданном количестве контрактов риск по позиции меньше ожидаемого "
                           "уровня - можно входить 3 контр. или оптимизировать позицию до "
                           "ожидаемого риска.;"),
                  std::string::npos)
            << csv;
        // The cell is quoted because its sentences are joined by ';', the same sign that separates
        // cells.
        EXPECT_NE(csv.find(std::string(";\"Риск по инструменту «BR» 2") + sep +
                           "00 % капитала — "
                           "больше лимита " +
                           figure + " %; ГО открытых сделок 40" + sep +
                           "25 % капитала — больше лимита 30 %; Убыток недели 5" + sep +
                           "50 % капитала — лимит 5 % достигнут\";"),
                  std::string::npos)
            << csv;
        // Read back with the same separator it was written with.
        const JournalImport back = readJournalCsv(csv, sep);
        ASSERT_EQ(back.accepted.size(), 1u);
        EXPECT_EQ(back.accepted[0].verdict, e.verdict);
        EXPECT_EQ(back.accepted[0].brokenLimits, e.brokenLimits);
    }
}

} // namespace
} // namespace pelorix
