// A position closed in parts books each part to the kopeck and still adds up to the whole: the
// stop hit in any number of parts is exactly −1R, and a share in percent is whole shares.
#include "journal/journal_exits.h"
#include "journal_test_entries.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

using testing::errorOf;
using testing::plannedTrade;

// A long plan from 100 to the stop at 99 whose loss there, before rounding, is `lossPerPrice`.
JournalEntry planLosing(double lossPerPrice) {
    JournalEntry e = plannedTrade("2026-03-02 10:00:00");
    e.stop = 99;
    e.valuePerPrice = lossPerPrice;
    e.riskMoney = static_cast<double>(lossAtStop(e));
    return e;
}

// `entry` closed in `parts` equal shares at `price`, one after another.
JournalEntry closedInParts(JournalEntry e, int parts, double price) {
    for (int i = 0; i < parts; ++i)
        e = withExit(e, {price, 100.0 / parts, "2026-03-05"}, "", ',');
    return e;
}

TEST(PartsAddUp, TheStopHitInAnyNumberOfPartsIsExactlyMinusOneR) {
    for (const double loss : {7.01, 4.06, 2373.575, 0.03, 123456.785})
        for (const int parts : {2, 3, 7}) {
            const JournalEntry plan = planLosing(loss);
            const JournalEntry closed = closedInParts(plan, parts, plan.stop);
            ASSERT_EQ(closed.state, EntryState::Closed) << loss << " in " << parts;
            EXPECT_EQ(*closed.resultMoney, -plan.riskMoney) << loss << " in " << parts;
            EXPECT_EQ(*closed.resultR, -1) << loss << " in " << parts;
            // Each part is booked to the kopeck, and the parts are the whole.
            Real sum = 0;
            for (const Real part : partResults(closed, closed.exits)) {
                EXPECT_EQ(part, roundDecimalTo2(part)) << loss << " in " << parts;
                sum += part;
            }
            EXPECT_EQ(double(roundDecimalTo2(sum)), -plan.riskMoney) << loss << " in " << parts;
        }
}

TEST(PartsAddUp, TheLastPartTakesTheWholeLessThePartsBefore) {
    // 4,06 in three: 1,35 and 1,35 booked, the last 1,36, not a third kopeck lost.
    const JournalEntry closed = closedInParts(planLosing(4.06), 3, 99);
    const std::vector<Real> parts = partResults(closed, closed.exits);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(double(parts[0]), -1.35);
    EXPECT_EQ(double(parts[1]), -1.35);
    EXPECT_EQ(double(parts[2]), -1.36);
    // While a part is still open each part is its own share, rounded.
    const JournalEntry open = withExit(planLosing(4.06), {99, 50, "2026-03-05"}, "", ',');
    EXPECT_EQ(double(partResults(open, open.exits).back()), -2.03);
}

TEST(PartsAddUp, ATargetHitInPartsEqualsTheWholeAtIt) {
    for (const double loss : {7.01, 4.06, 2373.575})
        for (const int parts : {2, 3, 7}) {
            const JournalEntry plan = planLosing(loss);
            const JournalEntry closed = closedInParts(plan, parts, 103.37);
            EXPECT_EQ(*closed.resultMoney, double(resultAt(plan, 103.37).money))
                << loss << " in " << parts;
        }
}

// Half a kopeck goes to the even kopeck of the figure as written, never the way its binary
// form leans: 2 373,575 is 2 373,5749999… in binary.
TEST(PartsAddUp, KopecksAreRoundedFromTheDecimalFigureTiesToEven) {
    EXPECT_EQ(double(lossAtStop(planLosing(2373.575))), 2373.58);
    EXPECT_EQ(double(lossAtStop(planLosing(2373.565))), 2373.56);
    EXPECT_EQ(double(lossAtStop(planLosing(0.125))), 0.12);
}

TEST(PartsAddUp, AShareInPercentIsWholeSharesContractsOrUnits) {
    struct Case {
        MarketTab market;
        double taken;
        double alreadyOut; // percent closed before
        double typed;
        double units; // what the part is, whole
        const char* shown;
    };
    const Case cases[] = {
        {MarketTab::Stocks, 72, 0, 33, 24, "24 акций"},
        {MarketTab::Stocks, 280, 0, 50, 140, "140 акций"},
        {MarketTab::Stocks, 72, 0, 33.34, 24, "24 акций"},
        // Ties go to the even count: 1,5 contracts are 2, 2,5 are 2.
        {MarketTab::Futures, 3, 0, 50, 2, "2 контр."},
        {MarketTab::Futures, 5, 0, 50, 2, "2 контр."},
        {MarketTab::Forex, 209000, 0, 33, 68970, "лот 68\u00A0970"},
        // What is left, asked for in a share that rounds to it, is all of it.
        {MarketTab::Stocks, 72, 100.0 * 24 / 72, 66.67, 48, "48 акций"},
        {MarketTab::Stocks, 72, 100.0 * 24 / 72, 66.6, 48, "48 акций"},
    };
    for (const Case& c : cases) {
        JournalEntry e = plannedTrade("2026-03-02 10:00:00", c.market);
        e.takenSize = c.taken;
        if (c.alreadyOut > 0) e = withExit(e, {110, c.alreadyOut, "2026-03-04"}, "", ',');
        const Real share = wholeShare(e, c.typed, ',');
        EXPECT_EQ(whole(e.takenSize * share / 100), c.units) << c.taken << " " << c.typed;
        EXPECT_NEAR(double(e.takenSize * share / 100), c.units, 1e-9) << c.taken << " " << c.typed;
        EXPECT_EQ(partSizeText(e, share, ','), c.shown) << c.taken << " " << c.typed;
        const JournalEntry after = withExit(e, {110, double(share), "2026-03-05"}, "", ',');
        EXPECT_EQ(after.state == EntryState::Closed, c.alreadyOut > 0) << c.taken << " " << c.typed;
    }
}

TEST(PartsAddUp, AShareThatCannotBeWholeIsLeftOrRefused) {
    JournalEntry fractional = plannedTrade("2026-03-02 10:00:00", MarketTab::Forex);
    fractional.takenSize = 0.5; // a file's lot in hundred thousands: no whole units known
    EXPECT_EQ(double(wholeShare(fractional, 33, ',')), 33);
    JournalEntry ten = plannedTrade("2026-03-02 10:00:00"); // ten shares
    EXPECT_EQ(errorOf([&] { wholeShare(ten, 4, ','); }),
              "Доля выхода 4 % — меньше одной акции из 10: укажите долю больше.");
    // More than is open is left for withExit to refuse in its words.
    EXPECT_EQ(double(wholeShare(ten, 120, ',')), 120);
}

TEST(PartsAddUp, EachPartKeepsItsOwnNote) {
    JournalEntry e = plannedTrade("2026-03-02 10:00:00");
    e.note = "вход по пробою";
    e = withExit(e, {110, 60, "2026-03-05"}, "первая цель; 60 % \\ половина", ',');
    e = withExit(e, {120, 40, "2026-03-07"}, "вторая", ',');
    ASSERT_EQ(e.exits.size(), 2u);
    EXPECT_EQ(e.exits[0].note, "первая цель; 60 % \\ половина");
    EXPECT_EQ(e.exits[1].note, "вторая");
    EXPECT_EQ(e.note, "вход по пробою") << "the trade's own note stays";
    // Both forms read back whole, with their semicolons; parts of before the notes still read.
    EXPECT_EQ(exitsOfStored(storedExits(e.exits)), e.exits);
    EXPECT_EQ(exitsOfText(exitsText(e.exits, ',')), e.exits);
    EXPECT_EQ(exitsText(e.exits, ','),
              "110 — 60 % — 05.03.2026 — первая цель\\; 60 % \\\\ половина; "
              "120 — 40 % — 07.03.2026 — вторая");
    EXPECT_EQ(exitsOfStored("110 60 2026-03-05;120 40 2026-03-07"),
              (std::vector<PartialExit>{{110, 60, "2026-03-05"}, {120, 40, "2026-03-07"}}));
}

TEST(PartsAddUp, PartsNoTradeCouldHaveAreNotRead) {
    for (const char* bad :
         {"nan 50 2026-03-05", "110 nan 2026-03-05", "inf 50 2026-03-05", "110 -5 2026-03-05",
          "0 50 2026-03-05", "110 60 2026-03-05;120 60 2026-03-06"})
        EXPECT_FALSE(exitsOfStored(bad)) << bad;
    EXPECT_FALSE(exitsOfStored(std::string(kMaxStoredExitsBytes + 1, '1')));
}

} // namespace
} // namespace pelorix
