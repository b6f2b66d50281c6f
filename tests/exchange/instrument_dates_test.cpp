/*
 * Checks how a stored instrument is judged by date against today. A futures contract past its last
 * trading day is refused, and one within five days of it gets a warning. Its figures count as
 * stale once more than one trading day has passed since they were set.
 */
#include "exchange/instrument_dates.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

ExchangeInstrument contract(std::string lastDay, std::string fetchedAt = "2026-12-12 19:05:00") {
    ExchangeInstrument i;
    i.ticker = "RIZ6";
    i.market = ExchangeMarket::Futures;
    i.lastTradeDate = std::move(lastDay);
    i.fetchedAt = std::move(fetchedAt);
    return i;
}

TEST(InstrumentDates, AContractPastItsLastDayIsRefusedAndOneNearItWarned) {
    const struct {
        const char* lastDay;
        const char* refusal;
        const char* warning;
    } cases[] = {
        {"2026-12-11",
         "Контракт RIZ6 больше не торгуется: его последний день торгов 11.12.2026. "
         "Выберите следующий контракт.",
         ""},
        {"2026-12-12", "", "Сегодня последний день торгов контрактом"},
        {"2026-12-17", "", "Последний день торгов 17.12.2026, через 5 дн."},
        {"2026-12-18", "", ""},
        {"2027-03-18", "", ""},
    };
    for (const auto& c : cases) {
        // With today at 2026-12-12, the 11th is refused with the date shown as dd.mm.yyyy. The
        // 12th and the 17th, five days off, are warned about, and the 18th, six days off, gets
        // nothing.
        EXPECT_EQ(expiryRefusal(contract(c.lastDay), "2026-12-12"), c.refusal) << c.lastDay;
        EXPECT_EQ(expiryWarning(contract(c.lastDay), "2026-12-12"), c.warning) << c.lastDay;
    }
    // A share, its market left at the default, is not refused for a past last day.
    ExchangeInstrument share;
    share.lastTradeDate = "2020-01-01";
    EXPECT_EQ(expiryRefusal(share, "2026-12-12"), "");
}

TEST(InstrumentDates, MarginsAreStaleOnceMoreThanOneTradingDayOld) {
    // Fetched on Friday 11 December 2026.
    const ExchangeInstrument friday = contract("2027-03-18", "2026-12-11 19:05:00");
    EXPECT_FALSE(figuresStale(friday, "2026-12-11"));
    EXPECT_FALSE(figuresStale(friday, "2026-12-13")); // the weekend
    EXPECT_FALSE(figuresStale(friday, "2026-12-14")); // Monday: one trading day
    EXPECT_TRUE(figuresStale(friday, "2026-12-15"));
    EXPECT_TRUE(figuresStale(contract("2027-03-18", "2026-12-14 10:00:00"), "2026-12-16"));
    EXPECT_TRUE(figuresStale(contract("2027-03-18", "garbage"), "2026-12-14"));
    // A margin is as old as the clearing that set it: fetched on Monday, set on Thursday.
    ExchangeInstrument thursday = contract("2027-03-18", "2026-12-14 10:00:00");
    thursday.marginSetAt = "2026-12-10 19:00:00";
    EXPECT_EQ(figuresSetAt(thursday), "2026-12-10 19:00:00");
    EXPECT_TRUE(figuresStale(thursday, "2026-12-14"));
    thursday.marginSetAt = "2026-12-11 19:00:00";
    EXPECT_FALSE(figuresStale(thursday, "2026-12-14"));
}

} // namespace
} // namespace pelorix
