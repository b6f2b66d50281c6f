#include "volatility/exchange_day.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

TEST(ExchangeNow, TheClockIsReadInMoscowTime) {
    const struct {
        const char* local;
        int minutesEastOfUtc;
        const char* moscow;
        bool dayOver;
    } cases[] = {
        {"2026-12-14 12:00:00", 180, "2026-12-14 12:00:00", false},
        {"2026-12-14 23:49:59", 180, "2026-12-14 23:49:59", false},
        {"2026-12-14 23:50:00", 180, "2026-12-14 23:50:00", true},
        {"2026-12-31 21:00:00", 0, "2027-01-01 00:00:00", false},   // a new year in Moscow
        {"2028-03-01 01:30:00", 330, "2028-02-29 23:00:00", false}, // India, back to a leap day
        {"2026-12-14 15:51:00", -300, "2026-12-14 23:51:00", true}, // New York
        {"2026-12-14 23:51:00", 345, "2026-12-14 21:06:00", false}, // Nepal's quarter hour
    };
    for (const auto& c : cases) {
        const ExchangeNow now = exchangeNow(FixedClock(c.local, c.minutesEastOfUtc));
        EXPECT_EQ(now.time, c.moscow) << c.local;
        EXPECT_EQ(now.day, std::string(c.moscow, 10)) << c.local;
        EXPECT_EQ(now.dayOver, c.dayOver) << c.local;
    }
}

TEST(ExchangeNow, AClockThatTellsNoTimeLeavesTheDayTrading) {
    for (const char* local : {"2026-12-14", "2026-13-14 23:55:00", "2026-12-14 24:00:00", ""}) {
        const ExchangeNow now = exchangeNow(FixedClock(local, 0));
        EXPECT_FALSE(now.dayOver) << local;
        EXPECT_EQ(now.day, std::string(local).substr(0, 10));
    }
    // A day stored without its hour was fetched at no known time: not after the close.
    EXPECT_FALSE(afterEveningSession("2026-12-14"));
    EXPECT_TRUE(afterEveningSession("2026-12-14 23:50:00"));
}

} // namespace
} // namespace pelorix
