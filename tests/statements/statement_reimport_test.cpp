// Statements imported one after another leave one journal entry per real position, whatever the
// later ones bring: the same file again, a T+1 trade repeated, a fill dated before the stored
// ones, a fill that joins two stored trades into one. Each import is written as the trader's yes
// writes it, and the last one, read again, changes nothing.
#include "journal/journal_store.h"
#include "statements/plan_match.h"
#include "statements/statement_fixture.h"
#include "statements/statement_import.h"
#include "statements/statement_readers.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace pelorix {
namespace {

using testing::TempFolder;

constexpr FillSide B = FillSide::Buy;
constexpr FillSide S = FillSide::Sell;

// A time alone is on 2 March 2026; a whole moment stands as it is.
BrokerFill fill(std::string number, FillSide side, std::string time, double price, double qty) {
    BrokerFill f;
    f.account = "7001";
    f.tradeNumber = std::move(number);
    f.side = side;
    f.instrument = "SBER";
    f.time = time.size() > 8 ? time : "2026-03-02 " + time;
    f.price = price;
    f.quantity = qty;
    f.feeCurrency = "RUB";
    return f;
}

StatementRead report(std::vector<BrokerFill> fills) {
    StatementRead read;
    for (std::size_t i = 0; i < fills.size(); ++i)
        fills[i].line = static_cast<int>(i + 1);
    read.fills = std::move(fills);
    return read;
}

std::optional<InstrumentFacts> shares(std::string_view) {
    return InstrumentFacts{MarketTab::Stocks, 10, 0.01, 1, "SBER"};
}

// A plan of 200 SBER long at 250, the stop at 249.
JournalEntry plan(std::string savedAt) {
    JournalEntry e;
    e.savedAt = std::move(savedAt);
    e.instrument = "SBER";
    e.entry = 250;
    e.stop = 249;
    e.target = 260;
    e.takenSize = 200;
    e.valuePerPrice = 200;
    e.riskMoney = 200;
    e.currency = "RUB";
    return e;
}

// An entry as the case reads it: «noplan Long 150 @249 closed 900», «Plan» for a plan no fills
// joined.
std::string summary(const JournalEntry& e) {
    if (e.byFills.empty()) return e.state == EntryState::Plan ? "Plan" : "typed";
    std::string s = e.byFills + (e.isLong() ? " Long " : " Short ") +
                    std::to_string(static_cast<int>(*e.filledSize)) + " @" +
                    std::to_string(*e.filledEntry).substr(0, 6);
    if (e.state == EntryState::Open) return s + " open";
    return s + " closed " + std::to_string(static_cast<int>(*e.resultMoney));
}

std::vector<std::string> journalOf(JournalStore& store) {
    std::vector<std::string> all;
    for (const JournalEntry& e : store.entries())
        all.push_back(summary(e));
    std::ranges::sort(all);
    return all;
}

StatementImportPlan importOf(JournalStore& store, const StatementRead& read) {
    const std::vector<StatementRead> reads{read};
    const std::vector<std::string> names{"report.xlsx"};
    return planStatementImport(reads, names, store.fills(), store.entries(), shares, {});
}

// Every fill belongs to an entry the journal holds.
void expectFillsLinked(JournalStore& store) {
    std::set<std::int64_t> ids;
    for (const JournalEntry& e : store.entries())
        ids.insert(e.id);
    for (const PairedFill& f : store.fills()) {
        EXPECT_TRUE(ids.contains(f.entry)) << f.tradeNumber;
        EXPECT_TRUE(f.restEntry == 0 || ids.contains(f.restEntry)) << f.tradeNumber;
    }
}

struct Case {
    const char* name;
    std::vector<std::string> plansSaved;
    std::vector<StatementRead> imports;
    std::vector<std::string> journal; // sorted
};

TEST(StatementReimport, EachRealPositionIsOneEntry) {
    const StatementRead closedInOne =
        report({fill("1", B, "10:00:00", 250, 100), fill("2", S, "11:00:00", 260, 100)});
    const StatementRead twoTrades =
        report({fill("1", B, "10:00:00", 250, 100), fill("2", S, "11:00:00", 260, 100),
                fill("3", B, "13:00:00", 250, 100), fill("4", S, "14:00:00", 255, 100)});
    const StatementRead fillBetweenThem = report({fill("5", B, "10:30:00", 252, 50)});
    const Case cases[] = {
        {"the same file twice",
         {},
         {closedInOne, closedInOne},
         {"noplan Long 100 @250.00 closed 1000"}},
        {"a T+1 trade in two reports",
         {},
         {report({fill("55", B, "18:40:00", 300, 10)}),
          report(
              {fill("55", B, "18:40:00", 300, 10), fill("56", S, "2026-03-03 10:05:00", 290, 10)})},
         {"noplan Long 10 @300.00 closed -100"}},
        {"a trade open at one MetaTrader 4 statement's end, closed in the next",
         {},
         {report({fill("50010", B, "15:00:00", 250, 30)}),
          report({fill("50010", B, "15:00:00", 250, 30),
                  fill("50010:close", S, "2026-03-04 11:00:00", 251, 30)})},
         {"noplan Long 30 @250.00 closed 30"}},
        {"a fill dated before the stored one becomes the trade's first",
         {},
         {report({fill("2", B, "11:00:00", 250, 100)}),
          report({fill("1", B, "10:00:00", 247, 50), fill("3", S, "12:00:00", 255, 150)})},
         {"noplan Long 150 @249.00 closed 900"}},
        {"an earlier buy turns a stored short into the exit of a long",
         {},
         {report({fill("2", S, "11:00:00", 260, 100)}),
          report({fill("1", B, "10:00:00", 250, 100)})},
         {"noplan Long 100 @250.00 closed 1000"}},
        {"a fill between two stored trades joins them into one",
         {},
         {twoTrades, fillBetweenThem},
         {"noplan Long 250 @250.40 open"}},
        {"a trade keeps its plan when an earlier fill comes",
         {"2026-03-02 09:00:00"},
         {report({fill("2", B, "11:00:00", 250, 100)}),
          report({fill("1", B, "10:00:00", 247, 50), fill("3", S, "12:00:00", 255, 150)})},
         {"plan Long 150 @249.00 closed 900"}},
        {"of two plans joined into one trade, the later is a plan again",
         {"2026-03-02 09:00:00", "2026-03-02 12:30:00"},
         {twoTrades, fillBetweenThem},
         {"Plan", "plan Long 250 @250.40 open"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        JournalStore store(folder.path());
        for (const std::string& at : c.plansSaved) {
            JournalEntry saved = plan(at);
            store.add(saved);
        }
        for (const StatementRead& read : c.imports) {
            StatementImportPlan p = importOf(store, read);
            store.writeFills(p.write);
        }
        EXPECT_EQ(journalOf(store), c.journal);
        expectFillsLinked(store);
        const StatementImportPlan again = importOf(store, c.imports.back());
        EXPECT_EQ(again.added, 0u);
        EXPECT_TRUE(again.write.trades.empty());
    }
}

// The plan a trade kept is the same entry, its terms as the trader saved them; the joined
// entry removed hands its note and tags to the one that took its fills, and the preview says
// how many went.
TEST(StatementReimport, AnEntryLeftOverGivesItsNotesToTheTradeThatTookItsFills) {
    TempFolder folder;
    JournalStore store(folder.path());
    StatementImportPlan first = importOf(
        store, report({fill("1", B, "10:00:00", 250, 100), fill("2", S, "11:00:00", 260, 100),
                       fill("3", B, "13:00:00", 250, 100), fill("4", S, "14:00:00", 255, 100)}));
    store.writeFills(first.write);
    std::vector<JournalEntry> two = store.entries();
    ASSERT_EQ(two.size(), 2u);
    store.setTags(two[0], "пробой"); // the later trade, newest first
    store.setTags(two[1], "откат");

    StatementImportPlan joined = importOf(store, report({fill("5", B, "10:30:00", 252, 50)}));
    EXPECT_NE(importCounts(joined).find("Записей журнала, слитых с другими сделками: 1"),
              std::string::npos)
        << importCounts(joined);
    store.writeFills(joined.write);
    const std::vector<JournalEntry> one = store.entries();
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].id, two[1].id); // the entry of the first fill
    EXPECT_EQ(one[0].tags, "откат, пробой");
    EXPECT_EQ(one[0].note, kWithoutPlanWord);
}

// MetaTrader 4: a trade open at one statement's end is an open entry; the next statement, where
// it is closed, repeats its opening fill and adds the closing one to the same entry.
TEST(StatementReimport, AnOpenMetaTrader4TradeIsClosedByTheNextStatement) {
    TempFolder folder;
    JournalStore store(folder.path());
    const auto importFixture = [&](const char* name) {
        const std::vector<StatementRead> reads{readStatement(test::statementFixture(name), {})};
        const std::vector<std::string> names{name};
        return planStatementImport(reads, names, store.fills(), store.entries(), shares, {});
    };
    StatementImportPlan first = importFixture("mt4_statement.htm");
    store.writeFills(first.write);
    const auto audusd = [&] {
        std::vector<JournalEntry> found;
        for (const JournalEntry& e : store.entries())
            if (e.instrument == "AUDUSD") found.push_back(e);
        return found;
    };
    ASSERT_EQ(audusd().size(), 1u);
    const JournalEntry opened = audusd()[0];
    EXPECT_EQ(opened.state, EntryState::Open);
    EXPECT_DOUBLE_EQ(*opened.filledEntry, 0.651);
    EXPECT_DOUBLE_EQ(*opened.filledSize, 30000);

    StatementImportPlan later = importFixture("mt4_statement_later.htm");
    EXPECT_EQ(later.alreadyThere, 1u); // 50010's opening
    EXPECT_EQ(later.added, 2u);        // its closing, and 50012 opened
    store.writeFills(later.write);
    ASSERT_EQ(audusd().size(), 1u);
    const JournalEntry closed = audusd()[0];
    EXPECT_EQ(closed.id, opened.id);
    EXPECT_EQ(closed.state, EntryState::Closed);
    // 0,004 × 30 000 = 120, less the commission 2,10 and the swap 0,30 paid.
    EXPECT_DOUBLE_EQ(*closed.resultMoney, 117.6);
    expectFillsLinked(store);
}

} // namespace
} // namespace pelorix
