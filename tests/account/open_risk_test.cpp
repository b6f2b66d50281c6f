#include "account/open_risk.h"
#include "base/app_error.h"
#include "journal/journal_test_entries.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace pelorix {
namespace {

using testing::closedAt;
using testing::plannedTrade;

// An open trade in `instrument` risking `money` at its stop.
JournalEntry openTrade(const std::string& instrument, Real money,
                       PositionSide side = PositionSide::Long) {
    JournalEntry e = plannedTrade("2026-03-02 10:00:00", MarketTab::Futures, side);
    e.instrument = instrument;
    e.riskMoney = static_cast<double>(money);
    e.state = EntryState::Open;
    return e;
}

const std::vector<InstrumentGroup> kOilAndBanks{{"нефть", {"BR", "CL"}}, {"банки", {"SBER"}}};

TEST(OpenRisk, OnlyTradesInTheMarketCountByInstrumentDirectionAndGroup) {
    std::vector<JournalEntry> journal{openTrade("BR", 1000),
                                      openTrade("cl", 500, PositionSide::Short),
                                      openTrade("SBER", 700), openTrade("BR", 300)};
    journal[0].margin = 20000;
    JournalEntry plan = openTrade("BR", 5000);
    plan.state = EntryState::Plan;
    JournalEntry cancelled = openTrade("BR", 5000);
    cancelled.state = EntryState::Cancelled;
    JournalEntry eur = openTrade("EUR/RUB", 40);
    eur.currency = "EUR";
    journal.insert(journal.end(),
                   {plan, cancelled, eur, closedAt("2026-03-01 10:00:00", 90, "2026-03-02")});

    const OpenRisk risk = openRiskOf(journal, "руб.", kOilAndBanks);
    EXPECT_EQ(risk.total.trades, 4u);
    EXPECT_EQ(double(risk.total.money), 2500);
    EXPECT_FALSE(risk.total.unlimited());
    EXPECT_EQ(double(risk.margin), 20000);
    EXPECT_EQ(risk.inOtherCurrency, 1u); // no rate of the euro is known: counted, never added
    ASSERT_EQ(risk.byInstrument.size(), 3u);
    EXPECT_EQ(risk.byInstrument[0].name, "BR");
    EXPECT_EQ(double(risk.byInstrument[0].sum.money), 1300);
    ASSERT_EQ(risk.byDirection.size(), 2u);
    EXPECT_EQ(risk.byDirection[1].name, "Шорт");
    EXPECT_EQ(double(risk.byDirection[1].sum.money), 500);
    // A group is found whatever the case the instrument was typed in.
    ASSERT_EQ(risk.byGroup.size(), 2u);
    EXPECT_EQ(risk.byGroup[0].name, "нефть");
    EXPECT_EQ(double(risk.byGroup[0].sum.money), 1800);
    EXPECT_EQ(double(risk.byGroup[1].sum.money), 700);
}

// Forex trades are in dollars: in a ruble account they count at the trader's rate of the dollar,
// to the kopeck, in the risk, the groups and the day's loss; without a rate each is named with
// its risk in dollars and added to nothing. In a dollar account, however labelled, they count
// as they are.
TEST(OpenRisk, DollarTradesCountThroughTheRateOrAreNamedApart) {
    JournalEntry eurusd = openTrade("EUR/USD", 2489.22, PositionSide::Short);
    eurusd.market = MarketTab::Forex;
    eurusd.currency = "usd";
    const std::vector<JournalEntry> journal{openTrade("SBER", 1000), eurusd};
    struct Case {
        const char* currency;
        std::optional<Real> perUsd;
        double total;
        std::size_t counted, apart, other;
    };
    // The SBER trade is in rubles: in a dollar account it is the other currency.
    for (const Case& c :
         {Case{"руб.", 92.5, 1000 + 230252.85, 2, 0, 0}, // 2 489,22 usd at 92,5
          Case{"руб.", std::nullopt, 1000, 1, 1, 0}, Case{"USD", std::nullopt, 2489.22, 1, 0, 1}}) {
        const OpenRisk risk = openRiskOf(journal, c.currency, kOilAndBanks, c.perUsd);
        EXPECT_NEAR(double(risk.total.money), c.total, 1e-9) << c.currency;
        EXPECT_EQ(risk.total.trades, c.counted) << c.currency;
        EXPECT_EQ(risk.withoutRate.size(), c.apart) << c.currency;
        EXPECT_EQ(risk.inOtherCurrency, c.other) << c.currency;
    }
    const OpenRisk noRate = openRiskOf(journal, "руб.", kOilAndBanks);
    EXPECT_EQ(noRate.withoutRate[0].name, "EUR/USD");
    EXPECT_EQ(double(noRate.withoutRate[0].sum.money), 2489.22);
    // Nothing without a rate breaks a limit as if it were rubles.
    EXPECT_TRUE(breachesOf(noRate, {}, {.totalRisk = 1.5}, 100000).empty());
    EXPECT_EQ(breachText(breachesOf(openRiskOf(journal, "руб.", kOilAndBanks, 92.5), {},
                                    {.totalRisk = 100}, 100000)
                             .front(),
                         ','),
              "Риск открытых сделок 231,25 % капитала — больше лимита 100 %");

    // A loss of 10 usd closed today is 925 руб. of the day's loss at 92,5.
    JournalEntry lost = closedAt("2026-03-05 10:00:00", 99, "2026-03-05");
    lost.currency = "usd";
    EXPECT_EQ(double(realizedLossOf({lost}, "руб.", "2026-03-05", 92.5).day), 925);
    EXPECT_EQ(double(realizedLossOf({lost}, "руб.", "2026-03-05").day), 0);
}

// A trade without a stop can lose all: its risk, and every sum it is in, is unlimited — never
// the zero its stored figures would add up to — and it breaks any risk limit it falls under.
TEST(OpenRisk, ATradeWithoutAStopMakesTheRiskUnlimited) {
    JournalEntry noStop = openTrade("BR", 0);
    noStop.stop = 0;
    const OpenRisk risk = openRiskOf({openTrade("SBER", 1000), noStop}, "руб.", kOilAndBanks);
    EXPECT_TRUE(risk.total.unlimited());
    EXPECT_EQ(risk.total.withoutStop, 1u);
    EXPECT_TRUE(risk.byGroup[1].sum.unlimited());  // нефть
    EXPECT_FALSE(risk.byGroup[0].sum.unlimited()); // банки
    const std::vector<LimitBreach> breaches =
        breachesOf(risk, {}, {.totalRisk = 50, .groupRisk = 50}, 100000);
    ASSERT_EQ(breaches.size(), 2u);
    EXPECT_EQ(breachText(breaches[0], ','),
              "Риск открытых сделок не ограничен (сделка без стопа) — больше лимита 50 %");
    EXPECT_EQ(breachText(breaches[1], ','),
              "Риск по группе «нефть» не ограничен (сделка без стопа) — больше лимита 50 %");
}

TEST(OpenRisk, ALimitIsBrokenOnlyAboveIt) {
    // Capital 100 000: нефть risks 3 000 (3 %), банки 700, the whole 3 700.
    const OpenRisk risk =
        openRiskOf({openTrade("BR", 2000), openTrade("CL", 1000), openTrade("SBER", 700)}, "руб.",
                   kOilAndBanks);
    const auto texts = [&](const RiskLimits& limits) {
        std::vector<std::string> out;
        for (const LimitBreach& b : breachesOf(risk, {}, limits, 100000))
            out.push_back(breachText(b, ','));
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(texts({.groupRisk = 3}), V{}); // equal is within
    EXPECT_EQ(texts({.groupRisk = 2.5}),
              V{"Риск по группе «нефть» 3,00 % капитала — больше лимита 2,5 %"});
    EXPECT_EQ(texts({.totalRisk = 3.6, .instrumentRisk = 1.5}),
              V({"Риск открытых сделок 3,70 % капитала — больше лимита 3,6 %",
                 "Риск по инструменту «BR» 2,00 % капитала — больше лимита 1,5 %"}));
    // Without a capital no share of it can be told, and nothing is said broken.
    EXPECT_TRUE(breachesOf(risk, {}, {.totalRisk = 1}, 0).empty());
}

// The day's loss is the net result of the trades closed that day by the program's clock: a
// minute after midnight yesterday's loss no longer counts for the day, but still for the week
// until Monday.
TEST(RealizedLoss, FollowsTheClockAcrossMidnightAndTheWeek) {
    // 2026-03-05 is a Thursday.
    const std::vector<JournalEntry> journal{
        closedAt("2026-03-05 10:00:00", 92, "2026-03-05"),  // −80
        closedAt("2026-03-05 11:00:00", 99, "2026-03-05"),  // −10
        closedAt("2026-03-02 11:00:00", 103, "2026-03-02"), // +30, Monday
        closedAt("2026-02-27 11:00:00", 90, "2026-02-27"),  // −100, the week before
    };
    struct Case {
        const char* today;
        double day, week;
    };
    for (const Case c : {Case{"2026-03-05", 90, 60}, Case{"2026-03-06", 0, 60},
                         Case{"2026-03-08", 0, 60}, Case{"2026-03-09", 0, 0}}) {
        const RealizedLoss loss = realizedLossOf(journal, "руб.", c.today);
        EXPECT_EQ(double(loss.day), c.day) << c.today;
        EXPECT_EQ(double(loss.week), c.week) << c.today;
    }
    EXPECT_EQ(mondayOf("2026-03-08"), "2026-03-02"); // Sunday ends the week
    EXPECT_EQ(mondayOf("2026-01-01"), "2025-12-29");

    const std::vector<LimitBreach> reached =
        breachesOf({}, realizedLossOf(journal, "руб.", "2026-03-05"), {.dayLoss = 0.09}, 100000);
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_TRUE(reached[0].lossStop());
    EXPECT_EQ(breachText(reached[0], ','), "Убыток дня 0,09 % капитала — лимит 0,09 % достигнут");
}

TEST(InstrumentGroups, AreReadAsTypedAndKeptInTheDataFolder) {
    EXPECT_EQ(groupsOfText(" нефть: BR, CL ;банки:SBER;"),
              (std::vector<InstrumentGroup>{{"нефть", {"BR", "CL"}}, {"банки", {"SBER"}}}));
    EXPECT_EQ(testing::errorOf([] { groupsOfText("нефть BR"); }),
              "Группа «нефть BR» — не в виде «нефть: BR, CL»: имя, двоеточие, инструменты.");
    EXPECT_EQ(testing::errorOf([] { groupsOfText("нефть: BR; энергия: br"); }),
              "Инструмент «br» назван в группах дважды: у инструмента одна группа.");
    EXPECT_EQ(testing::errorOf([] { groupsOfText("нефть:"); }),
              "В группе «нефть» нет инструментов.");

    testing::TempFolder folder;
    EXPECT_EQ(loadAccountSettings(folder.path()), AccountSettings{});
    const AccountSettings kept{{.totalRisk = 6.5, .dayLoss = 2}, kOilAndBanks};
    saveAccountSettings(folder.path(), kept);
    EXPECT_EQ(loadAccountSettings(folder.path()), kept);

    // Edited by hand: a line that is no setting is passed over, the last needs no line end.
    std::ofstream(folder.path() / kAccountSettingsFile) << "total_risk=3\nзаметка\n\nday_loss=1";
    EXPECT_EQ(loadAccountSettings(folder.path()),
              (AccountSettings{{.totalRisk = 3, .dayLoss = 1}, {}}));
}

} // namespace
} // namespace pelorix
