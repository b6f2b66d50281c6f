/*
 * Tests IssCandleSource against a scripted link. The source builds the request address for a
 * ticker and market, then asks page after page with a growing start until a page holds no rows. It
 * hands back either every candle or one failure line.
 */
#include "candle_answers.h"
#include "volatility/iss_candle_source.h"

#include <deque>
#include <gtest/gtest.h>

namespace pelorix {
namespace {

using testing::candlesJson;
using Outcome = ExchangeAnswer::Outcome;

// Answers each request at once from a script; an empty script answers with no rows.
class ScriptedLink : public ExchangeLink {
public:
    std::deque<ExchangeAnswer> answers;
    std::vector<std::string> asked;
    void get(const std::string& address, Received, Done done) override {
        asked.push_back(address);
        ExchangeAnswer a{Outcome::Answered, 200, candlesJson({})};
        // Takes the next scripted answer if there is one; otherwise the default with no rows is
        // sent, which ends the paging.
        if (!answers.empty()) a = answers.front(), answers.pop_front();
        done(a);
    }
    void cancel() override {}
};

// A one-minute row at 10:minute on 2026-03-02 with all four prices equal, so which column is which
// price does not matter. Minute 2 gives 10:02:00 to 10:02:59.
std::string minuteRow(int minute, const std::string& price) {
    char time[32];
    std::snprintf(time, sizeof time, "2026-03-02 10:%02d", minute);
    return "[" + price + ", " + price + ", " + price + ", " + price + ", 1000.0, 10, \"" + time +
           ":00\", \"" + time + ":59\"]";
}

// What the source handed over, kept past its call.
struct Fetched {
    std::vector<Candle> candles;
    std::string failure;
};

Fetched fetched(IssCandleSource& source, const CandleAsk& ask) {
    // The failure stays "never answered" only if the callback is not run. The scripted link
    // answers at once, so the result is ready on return.
    Fetched got{{}, "never answered"};
    source.fetch(ask, [&](CandleAnswer a) {
        got = {{a.candles.begin(), a.candles.end()}, std::string(a.failure)};
    });
    return got;
}

TEST(IssCandleSource, PagesByStartUntilAnAnswerHoldsNone) {
    ScriptedLink link;
    link.answers.push_back(
        {Outcome::Answered, 200, candlesJson({minuteRow(0, "100"), minuteRow(1, "101.5")})});
    link.answers.push_back({Outcome::Answered, 200, candlesJson({minuteRow(2, "99")})});
    IssCandleSource source(link, "http://127.0.0.1:8080");
    const Fetched a = fetched(source, {"SBER", MarketTab::Stocks, 1, "2026-03-02", "2026-03-02"});
    EXPECT_EQ(a.failure, "");
    ASSERT_EQ(a.candles.size(), 3u);
    EXPECT_EQ(a.candles[2].low, 99);
    // Two pages of 2 and 1 rows, then the empty default, make three requests with start 0, 2 and
    // 3.
    ASSERT_EQ(link.asked.size(), 3u);
    EXPECT_EQ(link.asked[0],
              "http://127.0.0.1:8080/iss/engines/stock/markets/shares/securities/"
              "SBER/candles.json?from=2026-03-02&till=2026-03-02&interval=1&start=0");
    EXPECT_TRUE(link.asked[1].ends_with("&start=2"));
    EXPECT_TRUE(link.asked[2].ends_with("&start=3"));
    // Futures are asked from the forts market of the futures engine rather than the shares market.
    fetched(source, {"RIH7", MarketTab::Futures, 10, "2026-03-02", "2026-03-03"});
    EXPECT_TRUE(link.asked.back().find("/engines/futures/markets/forts/securities/RIH7/") !=
                std::string::npos);
}

TEST(IssCandleSource, AFailureIsOneLineAndNothingElse) {
    ScriptedLink link;
    IssCandleSource source(link, "http://127.0.0.1:8080");
    const CandleAsk ask{"SBER", MarketTab::Stocks, 10, "2026-03-02", "2026-03-03"};
    // A 302 that redirects elsewhere is refused, and its target is named in the failure.
    link.answers.push_back({Outcome::Answered, 302, "", "http://elsewhere.example/"});
    EXPECT_EQ(fetched(source, ask).failure,
              "Сервер биржи отослал запрос на другой адрес (http://elsewhere.example/); ответ не "
              "с сервера биржи не принимается.");
    // A bad second page refuses the candles of the first too.
    link.answers.push_back({Outcome::Answered, 200, candlesJson({minuteRow(0, "100")})});
    link.answers.push_back({Outcome::Answered, 200, "<html>"});
    const Fetched bad = fetched(source, ask);
    EXPECT_TRUE(bad.candles.empty());
    EXPECT_FALSE(bad.failure.empty());
    // A ticker holding & is refused with a message that quotes it.
    EXPECT_EQ(
        fetched(source, {"SBER&x=1", MarketTab::Stocks, 10, "2026-03-02", "2026-03-03"}).failure,
        "«SBER&x=1» — не код инструмента биржи.");
}

} // namespace
} // namespace pelorix
