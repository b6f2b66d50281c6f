/*
 * Tests how a planned trade is closed in parts, each part with a price, a percent share of the
 * position and a date. withExit adds one part at a time: the trade stays open until the shares
 * reach 100 %, and then it gets one result in money and R and an average exit price. The tests
 * also cover which shares are refused, the stored and written forms of the parts and how they read
 * back, saving through JournalStore, open risk and the day's realized loss, and CSV export and
 * import, where a line's result must agree with its parts.
 */
#include "account/open_risk.h"
#include "journal/journal_csv.h"
#include "journal/journal_exits.h"
#include "journal/journal_store.h"
#include "journal_test_entries.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

using testing::errorOf;
using testing::plannedTrade;

// Ten shares long at 100, the stop at 95, paying 10 at entry and 0,1 per unit of exit price:
// the loss at the stop is 50 + 10 + 9,5 = 69,5, one R.
JournalEntry costlyPlan() {
    JournalEntry e = plannedTrade("2026-03-02 10:00:00");
    // Each target is a price with the percent of the position meant to leave there.
    e.targets = {{110, 60}, {120, 40}};
    e.entryCost = 10;
    e.exitCostPerPrice = 0.1;
    e.riskMoney = 69.5;
    return e;
}

TEST(PartialExits, TwoPartsMakeOneResultInMoneyAndR) {
    JournalEntry e = withExit(costlyPlan(), {110, 60, "2026-03-05"}, "первая цель", ',');
    // 60 % of (100 − 10 − 11) = 47,40; the trade stays in the market with 40 %.
    EXPECT_EQ(e.state, EntryState::Open);
    EXPECT_FALSE(e.exitPrice);
    EXPECT_FALSE(e.resultMoney);
    // 60 % taken out of 100 leaves 40.
    EXPECT_EQ(double(openSharePercent(e)), 40);
    EXPECT_EQ(double(partResultAt(e, 110, 60)), 47.4);

    e = withExit(e, {120, 40, "2026-03-07"}, "вторая", ',');
    // 40 % of (200 − 10 − 12) = 71,20; together 118,60 over 69,50.
    EXPECT_EQ(e.state, EntryState::Closed);
    EXPECT_EQ(e.exits.size(), 2u);
    EXPECT_EQ(*e.resultMoney, 118.6);
    EXPECT_DOUBLE_EQ(*e.resultR, 118.6 / 69.5);
    // 110 × 0,6 + 120 × 0,4 = 66 + 48 = 114.
    EXPECT_EQ(*e.exitPrice, 114); // the average by share
    EXPECT_EQ(e.exitDate, "2026-03-07");
    // Each part keeps its own note; the trade's own stays as it was.
    EXPECT_EQ(e.exits[0].note, "первая цель");
    EXPECT_EQ(e.exits[1].note, "вторая");
    EXPECT_EQ(e.note, "");
    EXPECT_EQ(double(openSharePercent(e)), 0);
}

// One exit of the whole position is kept exactly as the journal always kept an outcome.
TEST(PartialExits, OneExitOfTheWholeIsTheOutcomeAsBefore) {
    const JournalEntry plan = costlyPlan();
    const JournalEntry e = withExit(plan, {92.5, 100, "2026-03-10"}, "стоп", ',');
    const TradeResult alone = resultAt(plan, 92.5);
    // A single exit of 100 % records no parts; the outcome sits in the trade's own exit fields.
    EXPECT_TRUE(e.exits.empty());
    EXPECT_EQ(*e.exitPrice, 92.5);
    EXPECT_EQ(*e.resultMoney, double(alone.money));
    EXPECT_EQ(*e.resultR, double(*alone.r));
    // The stop itself is −1R, a part at a time as at once.
    const JournalEntry halves =
        withExit(withExit(plan, {95, 50, "2026-03-03"}, "", ','), {95, 50, "2026-03-04"}, "", ',');
    // Each half at 95 is 0,5 × (−50 − 10 − 9,5) = −34,75, so together they are −69,5, exactly one
    // R.
    EXPECT_EQ(*halves.resultR, -1);
}

TEST(PartialExits, SharesThatDoNotAddUpExactlyStillCloseTheTrade) {
    JournalEntry e = costlyPlan();
    // The three shares make 100 in decimal, but their binary sum need not be exactly 100, and the
    // trade must still close.
    for (const double share : {33.33, 33.33, 33.34})
        e = withExit(e, {110, share, "2026-03-05"}, "", ',');
    EXPECT_EQ(e.state, EntryState::Closed);
    EXPECT_EQ(e.exits.size(), 3u);
}

TEST(PartialExits, AShareOfNothingOrOfMoreThanIsOpenIsRefused) {
    const JournalEntry part = withExit(costlyPlan(), {110, 60, "2026-03-05"}, "", ',');
    const JournalEntry closed = withExit(part, {120, 40, "2026-03-07"}, "", ',');
    struct Case {
        const JournalEntry& entry;
        double share;
        const char* refusal;
    };
    for (const Case& c : {
             // A share of 0 is refused, as is any share above the 40 % still open, and a closed
             // trade takes only a new exit of the whole.
             Case{part, 0, "Доля выхода — больше 0 %: какую часть позиции вы закрыли?"},
             Case{part, 50, "Доля выхода 50 % больше, чем осталось в сделке: 40 %."},
             Case{part, 100, "Доля выхода 100 % больше, чем осталось в сделке: 40 %."},
             Case{closed, 50,
                  "Сделка уже закрыта: её итог заменяет только выход всей позиции, 100 %."},
         })
        EXPECT_EQ(errorOf([&] {
                      withExit(c.entry, {110, c.share, "2026-03-08"}, "", ',');
                  }),
                  c.refusal);
    // A closed trade's outcome is replaced whole, its parts forgotten.
    const JournalEntry again = withExit(closed, {100, 100, "2026-03-08"}, "", ',');
    EXPECT_TRUE(again.exits.empty());
    // Exit at 100 with a cost of 0,1 × 100: 0 − 10 − 10 = −20.
    EXPECT_EQ(*again.resultMoney, -20);
}

TEST(PartialExits, StoredAndWrittenFormsReadBack) {
    const std::vector<PartialExit> parts{{110.25, 60, "2026-03-05"}, {0.1 + 0.2, 40, "2026-03-07"}};
    // The stored form writes each double in full, so 0,1 + 0,2 reads back as the same binary value
    // and the round trip compares equal.
    EXPECT_EQ(storedExits(parts), "110.25 60 2026-03-05;0.30000000000000004 40 2026-03-07");
    EXPECT_EQ(exitsOfStored(storedExits(parts)), parts);
    EXPECT_EQ(exitsText({parts[0]}, ','), "110,25 — 60 % — 05.03.2026");
    EXPECT_EQ(exitsOfText("110,25 — 60 % — 05.03.2026; 120 — 40 % — 2026-03-07"),
              (std::vector<PartialExit>{{110.25, 60, "2026-03-05"}, {120, 40, "2026-03-07"}}));
    // Empty text is an empty list, not a failure.
    EXPECT_EQ(exitsOfText(""), std::vector<PartialExit>{});
    // Refused stored forms: no date, an impossible date, a trailing separator, and a price that is
    // not a number.
    for (const char* bad : {"110 60", "110 60 2026-02-31", "110 60 2026-03-05;", "x 60 2026-03-05"})
        EXPECT_FALSE(exitsOfStored(bad)) << bad;
    // Refused written forms: no date, a share without its % sign, and a price in words.
    for (const char* bad : {"110 — 60 %", "110 — 60 — 05.03.2026", "сто — 60 % — 05.03.2026"})
        EXPECT_FALSE(exitsOfText(bad)) << bad;
}

TEST(PartialExits, TheStoreKeepsEachPartAndClosesWithTheLast) {
    testing::TempFolder folder;
    JournalStore store(folder.path());
    JournalEntry e = costlyPlan();
    store.add(e);
    store.recordExit(e, {110, 60, "2026-03-05"}, "", ',');
    // A fresh store on the same folder shows that the part reached disk and was not only held in
    // memory.
    JournalEntry read = JournalStore(folder.path()).entries().front();
    EXPECT_EQ(read.state, EntryState::Open);
    EXPECT_EQ(read.exits, e.exits);
    EXPECT_FALSE(read.resultMoney);
    store.recordExit(read, {120, 40, "2026-03-07"}, "", ',');
    read = JournalStore(folder.path()).entries().front();
    EXPECT_EQ(read.state, EntryState::Closed);
    EXPECT_EQ(read.exits.size(), 2u);
    EXPECT_EQ(*read.resultMoney, 118.6);
}

// Of a trade partly closed only what is still in the market is at risk, and holds margin; the
// part closed is money made or lost on its own day.
TEST(PartialExits, OpenRiskAndTheDaysLossCountWhatIsStillOpenAndWhatWasClosed) {
    JournalEntry e = costlyPlan();
    e.state = EntryState::Open;
    e.margin = 3000;
    e = withExit(e, {92, 60, "2026-03-05"}, "", ',');
    const OpenRisk risk = openRiskOf({e}, "руб.", {});
    // Only the 40 % still open counts: 0,4 × 69,5 = 27,8, and 0,4 × 3000 = 1200 of margin.
    EXPECT_EQ(double(risk.total.money), 27.8); // 40 % of 69,50
    EXPECT_EQ(double(risk.margin), 1200);
    // 60 % of (−80 − 10 − 9,2) = −59,52 on the 5th.
    const RealizedLoss loss = realizedLossOf({e}, "руб.", "2026-03-05");
    EXPECT_EQ(double(loss.day), 59.52);
    // Nothing was closed on the 6th, so that day's loss is zero.
    EXPECT_EQ(double(realizedLossOf({e}, "руб.", "2026-03-06").day), 0);
}

TEST(PartialExits, ACsvLineKeepsItsPartsAndTheirResultMustAgree) {
    JournalEntry open = withExit(costlyPlan(), {110, 60, "2026-03-05"}, "", ',');
    JournalEntry closed = withExit(open, {120, 40, "2026-03-07"}, "", ',');
    closed.savedAt = "2026-03-01 09:00:00";
    const std::string file = journalCsv(std::vector<JournalEntry>{open, closed}, ',');
    // In the file the parts use the decimal comma and day.month.year dates, are quoted, and end
    // the closed trade's line.
    EXPECT_NE(file.find(";\"110 — 60 % — 05.03.2026; 120 — 40 % — 07.03.2026\"\r\n"),
              std::string::npos)
        << file;
    const JournalImport back = readJournalCsv(file, ',');
    ASSERT_EQ(back.accepted.size(), 2u);
    EXPECT_EQ(back.accepted[0].exits, open.exits);
    EXPECT_EQ(*back.accepted[1].resultMoney, 118.6);
    // Writing back what was read gives the same file, byte for byte.
    EXPECT_EQ(journalCsv(back.accepted, ','), file);

    std::string wrong = file;
    // The nine bytes ;"118,6"; become ;120;, so the line's result no longer matches its parts.
    wrong.replace(wrong.find(";\"118,6\";"), 9, ";120;");
    std::string over = file;
    // rfind finds the closed trade's line, and the 12 bytes cover the em dash's three UTF-8 bytes,
    // so 40 % becomes 50 % and the shares sum to 110 %.
    over.replace(over.rfind("120 — 40 %"), 12, "120 — 50 %");
    EXPECT_EQ(readJournalCsv(wrong, ',').refused.at(0).reason,
              "в файле 120, а по выходам выходит 118,6");
    EXPECT_EQ(readJournalCsv(over, ',').refused.at(0).reason,
              "доли выходов вместе больше 100 %: 110 %");
}

} // namespace
} // namespace pelorix
