// A trade made of fills joins the plan the trader saved before it, keeps the plan's terms, and
// says how it kept them; the import that lays it is written once, and a statement read again
// changes nothing.
#include "journal/journal_store.h"
#include "statements/plan_match.h"
#include "statements/statement_import.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

using testing::TempFolder;

// A plan of 200 SBER long at 250, the stop at 249: 200 of loss there, no costs.
JournalEntry plan(std::int64_t id, std::string savedAt, PositionSide side = PositionSide::Long,
                  EntryState state = EntryState::Plan) {
    JournalEntry e;
    e.id = id;
    e.savedAt = std::move(savedAt);
    e.instrument = "sber";
    e.side = side;
    e.entry = 250;
    e.stop = side == PositionSide::Long ? 249 : 251;
    e.target = 260;
    e.takenSize = 200;
    e.valuePerPrice = 200;
    e.riskMoney = 200;
    e.currency = "RUB";
    e.state = state;
    return e;
}

BrokerFill fill(std::string number, FillSide side, std::string time, double price, double qty,
                std::string instrument = "SBER") {
    BrokerFill f;
    f.account = "7001";
    f.tradeNumber = std::move(number);
    f.side = side;
    f.instrument = std::move(instrument);
    f.time = "2026-03-02 " + std::move(time);
    f.price = price;
    f.quantity = qty;
    f.feeCurrency = "RUB";
    return f;
}

std::optional<InstrumentFacts> shares(std::string_view) {
    return InstrumentFacts{MarketTab::Stocks, 10, 0.01, 1, {}};
}

// Bought 100 at 250,05 (five steps over the plan), 30 sold at the target's way, 70 at the stop.
StatementRead morning() {
    StatementRead read;
    read.fills = {fill("1", FillSide::Buy, "10:00:00", 250.05, 100),
                  fill("2", FillSide::Sell, "11:00:00", 260, 30),
                  fill("3", FillSide::Sell, "12:00:00", 249, 70)};
    for (std::size_t i = 0; i < read.fills.size(); ++i)
        read.fills[i].line = static_cast<int>(i + 1);
    return read;
}

TEST(PlanMatch, ATradeJoinsTheNearestPlanSavedBeforeIt) {
    const std::vector<JournalEntry> journal{
        plan(1, "2026-03-02 09:00:00"),
        plan(2, "2026-03-02 09:30:00"),
        plan(3, "2026-03-02 10:30:00"),                      // saved after the first fill
        plan(4, "2026-03-02 09:45:00", PositionSide::Short), // the other side
        plan(5, "2026-03-02 09:50:00", PositionSide::Long, EntryState::Cancelled),
    };
    const std::vector<StatementRead> reads{morning()};
    const std::vector<std::string> names{"report.xlsx"};
    const StatementImportPlan p = planStatementImport(reads, names, {}, journal, shares, {});
    ASSERT_EQ(p.trades.size(), 1u);
    EXPECT_EQ(p.plansMatched, 1u);
    const JournalEntry& e = p.write.trades[0].entry;
    EXPECT_EQ(e.id, 2);
    // The plan's terms stand as saved; the fills bring the outcome.
    EXPECT_EQ(e.entry, 250);
    EXPECT_EQ(e.takenSize, 200);
    EXPECT_EQ(e.state, EntryState::Closed);
    EXPECT_EQ(e.exits, (std::vector<PartialExit>{{260, 30, "2026-03-02", "сделка 2"},
                                                 {249, 70, "2026-03-02", "сделка 3"}}));
    EXPECT_DOUBLE_EQ(*e.exitPrice, 252.3);
    // 30 × 9,95 − 70 × 1,05 = 225; the stop of the 100 filled loses 100: 2,25 R.
    EXPECT_DOUBLE_EQ(*e.resultMoney, 225);
    EXPECT_DOUBLE_EQ(*e.resultR, 2.25);
    EXPECT_DOUBLE_EQ(*e.entrySlipSteps, 5);
    EXPECT_DOUBLE_EQ(*e.entrySlipMoney, 5);
    EXPECT_DOUBLE_EQ(*e.stopSlipSteps, 0);
    EXPECT_EQ(e.account, "7001");
    EXPECT_EQ(tradeLine(p.trades[0], e, ','),
              "7001, SBER, Лонг 100 по 250,05, закрыта: 225,00 RUB; план от 02.03.2026 09:30, "
              "2,25 R");
}

TEST(PlanMatch, ATradeWithoutAPlanKeepsItsMoneyAndNoR) {
    StatementRead read;
    read.fills = {fill("1", FillSide::Sell, "10:00:00", 160, 10, "GAZP"),
                  fill("2", FillSide::Buy, "10:05:00", 150, 10, "GAZP")};
    const std::vector<StatementRead> reads{read};
    const StatementImportPlan p = planStatementImport(reads, std::vector<std::string>{"r"}, {},
                                                      {plan(1, "2026-03-01 09:00:00")}, shares, {});
    ASSERT_EQ(p.write.trades.size(), 1u);
    const JournalEntry& e = p.write.trades[0].entry;
    EXPECT_EQ(e.id, 0);
    EXPECT_EQ(e.byFills, kWithoutPlan);
    EXPECT_EQ(e.note, "без плана");
    EXPECT_EQ(e.side, PositionSide::Short);
    EXPECT_DOUBLE_EQ(*e.resultMoney, 100);
    EXPECT_FALSE(e.resultR);
    EXPECT_FALSE(e.entrySlipSteps);
}

TEST(PlanMatch, TheStatisticsSayHowThePlansWereKept) {
    std::vector<JournalEntry> shown(3, plan(0, "2026-03-02 09:00:00"));
    for (JournalEntry& e : shown) {
        e.byFills = kJoinedPlan;
        e.state = EntryState::Closed;
        e.filledSize = 100;
    }
    shown[0].entrySlipSteps = 1;
    shown[1].entrySlipSteps = 1.6;
    shown[1].stopSlipSteps = 3; // held three steps past the stop
    shown[2].byFills = kWithoutPlan;
    std::vector<const JournalEntry*> refs;
    for (const JournalEntry& e : shown)
        refs.push_back(&e);
    EXPECT_EQ(planKeepingWords(planKeepingOf(refs), ','),
              "вход хуже плана в среднем на 1,3 шага; объём 50 % плана; стоп соблюдён в 1 из 2");
    shown[0].entrySlipSteps = -2;
    shown[1].entrySlipSteps = -2;
    EXPECT_EQ(planKeepingWords(planKeepingOf(refs), ','),
              "вход лучше плана в среднем на 2 шага; объём 50 % плана; стоп соблюдён в 1 из 2");
    EXPECT_EQ(planKeepingWords(planKeepingOf({&shown[2]}), ','), "");
}

// Written once, read again: the same statement changes nothing, and the next report's closing
// fill completes the trade the morning's opened, in the same entry.
TEST(PlanMatch, AnImportIsWrittenOnceAndContinuedByTheNext) {
    TempFolder folder;
    JournalStore store(folder.path());
    JournalEntry saved = plan(0, "2026-03-02 09:30:00");
    store.add(saved);
    StatementRead opening = morning();
    opening.fills.pop_back(); // 70 still open
    const std::vector<std::string> names{"report.xlsx"};
    const auto importOf = [&](const StatementRead& read) {
        const std::vector<StatementRead> reads{read};
        return planStatementImport(reads, names, store.fills(), store.entries(), shares, {});
    };
    StatementImportPlan first = importOf(opening);
    EXPECT_EQ(first.added, 2u);
    store.writeFills(first.write);
    ASSERT_EQ(store.entries().size(), 1u);
    EXPECT_EQ(store.entries()[0].state, EntryState::Open);
    EXPECT_EQ(store.fills().size(), 2u);

    const StatementImportPlan again = importOf(opening);
    EXPECT_EQ(again.added, 0u);
    EXPECT_EQ(again.alreadyThere, 2u);
    EXPECT_TRUE(again.write.trades.empty());

    StatementImportPlan next = importOf(morning());
    EXPECT_EQ(next.added, 1u);
    EXPECT_EQ(next.alreadyThere, 2u);
    EXPECT_EQ(next.plansMatched, 0u); // the trade had joined its plan already
    store.writeFills(next.write);
    const std::vector<JournalEntry> after = store.entries();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].id, saved.id);
    EXPECT_EQ(after[0].state, EntryState::Closed);
    EXPECT_DOUBLE_EQ(*after[0].resultR, 2.25);
    for (const PairedFill& f : store.fills())
        EXPECT_EQ(f.entry, saved.id);
    EXPECT_EQ(previewText(next, ','),
              "Сделок брокера прочитано: 3\nБудут добавлены: 1\nУже есть в журнале: 2\n"
              "Не приняты: 0\nСоставлено сделок: 1\nНайдено планов: 0\n"
              "Сделка: 7001, SBER, Лонг 100 по 250,05, закрыта: 225,00 RUB; план от "
              "02.03.2026 09:30, 2,25 R\n");
}

// The write runs on the check's own connection, beside the windows' thread: a journal written
// by anyone between the check and the write (here a plan saved in the main window) refuses the
// import whole, and the same import checked again goes in.
TEST(PlanMatch, AnImportCheckedBeforeTheJournalChangedIsNotWritten) {
    TempFolder folder;
    JournalStore windows(folder.path());
    JournalEntry saved = plan(0, "2026-03-02 09:30:00");
    windows.add(saved);
    const std::vector<StatementRead> reads{morning()};
    const std::vector<std::string> names{"report.xlsx"};
    JournalStore aside(folder.path());
    const auto check = [&](JournalMark& at) {
        at = aside.mark();
        return planStatementImport(reads, names, aside.fills(), aside.entries(), shares, {});
    };
    JournalMark checkedAt;
    StatementImportPlan stale = check(checkedAt);
    JournalEntry later = plan(0, "2026-03-02 09:45:00");
    windows.add(later);
    try {
        aside.writeFills(stale.write, &checkedAt);
        ADD_FAILURE() << "written over a journal changed meanwhile";
    } catch (const Refusal& e) {
        EXPECT_EQ(e.message(), kJournalChangedMeanwhile);
    }
    EXPECT_TRUE(windows.fills().empty());
    EXPECT_EQ(windows.entries().size(), 2u);

    StatementImportPlan fresh = check(checkedAt);
    aside.writeFills(fresh.write, &checkedAt);
    EXPECT_EQ(windows.fills().size(), 3u);
    // The trade joined the plan nearest before its first fill: the later one.
    for (const PairedFill& f : windows.fills())
        EXPECT_EQ(f.entry, later.id);
}

// A fill through zero is kept once and belongs to both trades: the one it closed and the one its
// rest opened.
TEST(PlanMatch, AFillThroughZeroIsLinkedToBothItsTrades) {
    TempFolder folder;
    JournalStore store(folder.path());
    StatementRead read;
    read.fills = {fill("1", FillSide::Buy, "10:00:00", 100, 10),
                  fill("2", FillSide::Sell, "11:00:00", 110, 30)};
    const std::vector<StatementRead> reads{read};
    StatementImportPlan p =
        planStatementImport(reads, std::vector<std::string>{"r"}, {}, {}, shares, {});
    ASSERT_EQ(p.write.trades.size(), 2u);
    store.writeFills(p.write);
    const std::vector<JournalEntry> entries = store.entries();
    ASSERT_EQ(entries.size(), 2u);
    const std::vector<PairedFill> fills = store.fills();
    ASSERT_EQ(fills.size(), 2u);
    const JournalEntry& closedLong = entries[1].isLong() ? entries[1] : entries[0];
    const JournalEntry& openShort = entries[1].isLong() ? entries[0] : entries[1];
    EXPECT_EQ(closedLong.state, EntryState::Closed);
    EXPECT_EQ(openShort.state, EntryState::Open);
    EXPECT_EQ(fills[0].entry, closedLong.id);
    EXPECT_EQ(fills[0].restEntry, 0);
    EXPECT_EQ(fills[1].entry, closedLong.id);
    EXPECT_EQ(fills[1].restEntry, openShort.id);
}

} // namespace
} // namespace pelorix
