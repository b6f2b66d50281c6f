/*
 * Drives DailyCandles through a CandleFetch over a scripted link. It checks how daily candles are
 * paged, which address is asked, and when today's candle counts by the exchange's day. It also
 * checks how fetched candles are stored and reused, and what a failed, endless or refused fetch
 * leaves behind. ScriptedLink records every requested address and holds one pending callback,
 * which answerAll feeds from a queue of answers, so requests and replies alternate synchronously
 * inside one call. DailyFixture wires a temp folder, a settable FixedClock, the link and the
 * fetch, and its ask() expects exactly one answer per request. The file ends with the ATR settings
 * defaults and refusals.
 */
#include "candle_answers.h"
#include "support/temp_folder.h"
#include "volatility/atr_settings.h"
#include "volatility/candle_store.h"
#include "volatility/daily_candles.h"

#include <deque>
#include <gtest/gtest.h>

namespace pelorix {
namespace {

using testing::candleRow;
using testing::candlesJson;
using Outcome = ExchangeAnswer::Outcome;

// A server that answers each request from a script, when the test says so.
class ScriptedLink : public ExchangeLink {
public:
    // Consumed front first, one per answered request.
    std::deque<ExchangeAnswer> answers;
    std::vector<std::string> asked;

    // Only one request can wait; a later get replaces the earlier callback, and received chunks
    // are ignored.
    void get(const std::string& address, Received, Done done) override {
        asked.push_back(address);
        pending_ = std::move(done);
    }
    // With the callback dropped, answerAll delivers nothing further.
    void cancel() override { pending_ = {}; }
    void answerAll() {
        // The loop stops when no request waits or the script is empty, so a request beyond the
        // script stays unanswered.
        while (pending_ && !answers.empty()) {
            // The callback is moved out and cleared before it runs, because running it may issue
            // the next get, which sets pending_ again and keeps the loop going.
            auto done = std::move(pending_);
            pending_ = {};
            ExchangeAnswer a = answers.front();
            answers.pop_front();
            done(a);
        }
    }

private:
    Done pending_;
};

ExchangeAnswer ok(std::string body) {
    return {Outcome::Answered, 200, std::move(body)};
}

// kFirst holds candles of 12-08 and 12-09; kNone has no rows and so ends the paging.
const std::string kFirst = candlesJson({candleRow("10", "10", "11", "9", "2026-12-08"),
                                        candleRow("10", "11", "12", "10", "2026-12-09")});
// The second answer ends with today's candle, which still trades.
const std::string kSecond = candlesJson({candleRow("11", "10", "11.5", "9.5", "2026-12-10"),
                                         candleRow("10", "10.5", "11", "10", "2026-12-14")});
const std::string kNone = candlesJson({});

struct DailyFixture : ::testing::Test {
    testing::TempFolder folder;
    FixedClock clock{"2026-12-14 12:00:00"};
    ScriptedLink link;
    CandleFetch fetch{link, atOnce(), "http://127.0.0.1:8080"};
    DailyCandles daily{fetch, folder.path(), clock};

    // Answers are collected rather than taken from one callback, so a missing or doubled answer is
    // caught. A default Answer is returned when none came, and the test goes on with empty
    // candles.
    DailyCandles::Answer ask(const std::string& ticker = "SBER",
                             ExchangeMarket market = ExchangeMarket::Shares) {
        std::vector<DailyCandles::Answer> answers;
        daily.ask(ticker, market, [&](DailyCandles::Answer a) { answers.push_back(std::move(a)); });
        link.answerAll();
        EXPECT_EQ(answers.size(), 1u);
        EXPECT_FALSE(daily.running());
        return answers.empty() ? DailyCandles::Answer{} : answers.back();
    }
};

TEST_F(DailyFixture, PagesByStartUntilAnEmptyAnswerAndStoresTheFinishedCandles) {
    link.answers = {ok(kFirst), ok(kSecond), ok(kNone)};
    const DailyCandles::Answer a = ask();
    EXPECT_EQ(a.note, "");
    // start advances by the rows received, here 0, 2 and 4 for two-row pages. The third, empty
    // page ends the paging. from is 40 days before the clock's date, and till is that date.
    ASSERT_EQ(link.asked.size(), 3u);
    const std::string path = "http://127.0.0.1:8080/iss/engines/stock/markets/shares/boards/TQBR/"
                             "securities/SBER/candles.json?iss.meta=off&iss.only=candles&"
                             "from=2026-11-04&till=2026-12-14&interval=24&start=";
    EXPECT_EQ(link.asked[0], path + "0");
    EXPECT_EQ(link.asked[1], path + "2");
    EXPECT_EQ(link.asked[2], path + "4");
    // Today's candle still trades: left out of the figure and of the store.
    ASSERT_EQ(a.candles.size(), 3u);
    EXPECT_EQ(a.candles.back().begin, "2026-12-10 00:00:00");
    CandleStore store(folder.path());
    EXPECT_EQ(store.daily("SBER").size(), 3u);
    // Looked up in lower case, the store still finds the SBER record and its fetch time.
    EXPECT_EQ(store.fetchedOn("sber"), "2026-12-14 12:00:00");

    // Asked again the same day, the stored candles answer at once; the next day asks again.
    link.asked.clear();
    EXPECT_EQ(ask().candles.size(), 3u);
    EXPECT_TRUE(link.asked.empty());
    clock.set("2026-12-15 10:00:00");
    // A successful empty answer on the new day gives no candles, not the three stored before.
    link.answers = {ok(kNone)};
    EXPECT_EQ(ask().candles.size(), 0u);
    EXPECT_EQ(link.asked.size(), 1u);
}

// The exchange's day is Moscow's: today's candle is left out until the evening session ends at
// 23:50 there, whatever the trader's own clock says, and the day asked for is Moscow's.
TEST(DailyCandlesToday, TodaysCandleCountsOnceTheEveningSessionIsOver) {
    // now is the trader's clock reading, taken at minutesEastOfUtc from UTC. Moscow is 180 minutes
    // east, so 20:49 at 0 is 23:49 there, and 06:49 at 600 is 20:49 UTC, the same Moscow minute.
    // The till column is the Moscow date expected in the request.
    const struct {
        const char* now;
        int minutesEastOfUtc;
        const char* till; // the exchange's day
        std::size_t candles;
    } cases[] = {
        {"2026-12-14 23:49:00", 180, "2026-12-14", 3},
        {"2026-12-14 23:50:00", 180, "2026-12-14", 4},
        {"2026-12-14 23:51:00", 180, "2026-12-14", 4},
        {"2026-12-14 20:49:00", 0, "2026-12-14", 3}, // a clock on UTC: 23:49 in Moscow
        {"2026-12-14 20:51:00", 0, "2026-12-14", 4},
        // 00:30 of the 15th in Moscow while the UTC date is still the 14th: the 14th is done.
        {"2026-12-14 21:30:00", 0, "2026-12-15", 4},
        // Vladivostok is a day ahead: 06:49 there is the 14th's last trading minute in Moscow.
        {"2026-12-15 06:49:00", 600, "2026-12-14", 3},
        {"2026-12-15 06:51:00", 600, "2026-12-14", 4},
    };
    // Each case gets its own folder, clock and link, so no stored candles carry over between
    // cases.
    for (const auto& c : cases) {
        testing::TempFolder folder;
        FixedClock clock{c.now, c.minutesEastOfUtc};
        ScriptedLink link;
        CandleFetch fetch{link, atOnce(), "http://127.0.0.1:8080"};
        DailyCandles daily{fetch, folder.path(), clock};
        link.answers = {ok(kFirst), ok(kSecond), ok(kNone)};
        std::vector<Candle> got;
        daily.ask("SBER", ExchangeMarket::Shares,
                  [&](DailyCandles::Answer a) { got = std::move(a.candles); });
        link.answerAll();
        ASSERT_FALSE(link.asked.empty()) << c.now;
        EXPECT_NE(link.asked[0].find(std::string("&till=") + c.till + "&"), std::string::npos)
            << c.now << ": " << link.asked[0];
        EXPECT_EQ(got.size(), c.candles) << c.now << " at " << c.minutesEastOfUtc;
        // The store keeps exactly the candles that were returned.
        EXPECT_EQ(CandleStore(folder.path()).daily("SBER").size(), c.candles) << c.now;
    }
}

TEST_F(DailyFixture, CandlesFetchedWhileTheDayTradedAreFetchedAgainOnceItIsOver) {
    // Fetched at 23:49, before the close, the three stored candles go stale once the session ends,
    // although the date has not changed.
    clock.set("2026-12-14 23:49:00");
    link.answers = {ok(kFirst), ok(kSecond), ok(kNone)};
    EXPECT_EQ(ask().candles.size(), 3u);
    // After the close the day's final candle is wanted: the stored ones no longer do.
    clock.set("2026-12-14 23:51:00");
    link.asked.clear();
    link.answers = {ok(kFirst), ok(kSecond), ok(kNone)};
    const DailyCandles::Answer closed = ask();
    EXPECT_EQ(link.asked.size(), 3u);
    ASSERT_EQ(closed.candles.size(), 4u);
    EXPECT_EQ(closed.candles.back().begin, "2026-12-14 00:00:00");
    // Fetched after the close, they serve the rest of the day.
    clock.set("2026-12-14 23:58:00");
    link.asked.clear();
    EXPECT_EQ(ask().candles.size(), 4u);
    EXPECT_TRUE(link.asked.empty());
}

TEST_F(DailyFixture, FuturesAreAskedOnTheFuturesMarket) {
    link.answers = {ok(kNone)};
    ask("RIH7", ExchangeMarket::Futures);
    ASSERT_EQ(link.asked.size(), 1u);
    EXPECT_EQ(link.asked[0].rfind("http://127.0.0.1:8080/iss/engines/futures/markets/forts/"
                                  "securities/RIH7/candles.json?",
                                  0),
              0u);
}

// The 302 case fills a fourth member with the redirect target. The last case is a close given as
// null, quoted as an empty value.
TEST_F(DailyFixture, AFailedFetchStoresNothingAndFallsBackOnTheCandlesStoredBefore) {
    const struct {
        ExchangeAnswer answer;
        const char* says;
    } failures[] = {
        {{Outcome::NoConnection, 0, {}}, "Нет связи с сервером биржи http://127.0.0.1:8080"},
        {{Outcome::Silent, 0, {}}, "ничего не присылал 15 секунд"},
        {{Outcome::TooLarge, 0, {}}, "больше 16 МБ"},
        {{Outcome::Answered, 302, {}, "https://elsewhere.example/x"},
         "отослал запрос на другой адрес (https://elsewhere.example/x)"},
        {{Outcome::Answered, 503, {}}, "ответил ошибкой 503"},
        {ok("<html>"), "не списком свечей"},
        {ok(candlesJson({candleRow("10", "null", "11", "9", "2026-12-11")})),
         "цена close «» — не положительное число"},
    };
    // The folder is shared across cases, so the nullopt check also shows that no earlier case
    // stored anything.
    for (const auto& f : failures) {
        // The first page came whole; the second fails: nothing of the fetch is stored.
        link.answers = {ok(kFirst), f.answer};
        const DailyCandles::Answer none = ask("GAZP");
        EXPECT_NE(none.note.find("Свечи GAZP с биржи не загружены. "), std::string::npos);
        EXPECT_NE(none.note.find(f.says), std::string::npos) << none.note;
        EXPECT_TRUE(none.candles.empty());
        EXPECT_EQ(CandleStore(folder.path()).fetchedOn("GAZP"), std::nullopt);
    }
    // Candles fetched on an earlier day answer a start without network, named by their day.
    clock.set("2026-12-11 20:00:00");
    link.answers = {ok(kFirst), ok(kNone)};
    ASSERT_EQ(ask().candles.size(), 2u);
    clock.set("2026-12-14 09:00:00");
    link.answers = {{Outcome::NoConnection, 0, {}}};
    const DailyCandles::Answer offline = ask();
    EXPECT_EQ(offline.candles.size(), 2u);
    // The fallback note names the fetch day as day.month.year.
    EXPECT_NE(offline.note.find("ATR — по свечам, загруженным 11.12.2026."), std::string::npos)
        << offline.note;
}

// A second page identical to the first ends the paging without adding its rows: two requests give
// two candles, not four.
TEST_F(DailyFixture, AServerThatIgnoresStartEndsThePagingWithWhatCame) {
    link.answers = {ok(kFirst), ok(kFirst)};
    EXPECT_EQ(ask().candles.size(), 2u);
    EXPECT_EQ(link.asked.size(), 2u);
}

TEST_F(DailyFixture, AServerThatNeverEndsItsListIsStopped) {
    // There are kCandlePagesAtMost + 1 pages, each dated in a different year ("1000-01-01",
    // "1001-01-01", …), so no page repeats an earlier one. The fetch stops after
    // kCandlePagesAtMost requests and returns no candles at all.
    for (std::size_t n = 0; n <= kCandlePagesAtMost; ++n) {
        char text[16];
        std::snprintf(text, sizeof text, "%04zu-01-01", 1000 + n);
        link.answers.push_back(ok(candlesJson({candleRow("10", "10", "11", "9", text)})));
    }
    const DailyCandles::Answer a = ask();
    EXPECT_TRUE(a.candles.empty());
    EXPECT_NE(a.note.find("не закончил список"), std::string::npos) << a.note;
    EXPECT_EQ(link.asked.size(), kCandlePagesAtMost);
}

TEST_F(DailyFixture, ATickerThatIsNoCodeIsNeverSent) {
    // The ticker is refused before any request is made.
    const DailyCandles::Answer a = ask("SB/../x");
    EXPECT_TRUE(link.asked.empty());
    EXPECT_NE(a.note.find("не код инструмента биржи"), std::string::npos) << a.note;
}

TEST(AtrSettings, DefaultsAndTheTradersFiguresEachBadOneNamed) {
    testing::TempFolder folder;
    // With no file in the folder, the defaults are 14 days, Wilder, 2 for shares and 1,5 for
    // futures.
    AtrSettings s = readAtrSettings(folder.path(), ',');
    EXPECT_EQ(s.period, 14);
    EXPECT_EQ(s.method, AtrMethod::Wilder);
    EXPECT_EQ(s.k(ExchangeMarket::Shares), 2);
    EXPECT_EQ(s.k(ExchangeMarket::Futures), 1.5L);
    EXPECT_EQ(s.problem, "");

    // CRLF endings, a comment line and spaces around "=" are accepted, and 3.5 parses under the
    // comma separator too.
    folder.writeBytes(
        kAtrSettingsFile,
        "# mine\r\nperiod=20\r\nmethod=simple\r\nk_shares = 2,5\r\nk_futures=3.5\r\n");
    s = readAtrSettings(folder.path(), ',');
    EXPECT_EQ(s.period, 20);
    EXPECT_EQ(s.method, AtrMethod::Simple);
    EXPECT_EQ(s.kShares, 2.5L);
    EXPECT_EQ(s.kFutures, 3.5L);
    EXPECT_EQ(s.problem, "");

    // Only k_futures=2 is taken. period 0, the unknown method, a negative multiple and a line
    // without "=" each fall back and are named in file order.
    folder.writeBytes(kAtrSettingsFile, "period=0\nmethod=ema\nk_shares=-1\nk_futures=2\ncolour\n");
    s = readAtrSettings(folder.path(), ',');
    EXPECT_EQ(s.period, 14);
    EXPECT_EQ(s.method, AtrMethod::Wilder);
    EXPECT_EQ(s.kShares, 2);
    EXPECT_EQ(s.kFutures, 2);
    EXPECT_EQ(s.problem, "В настройках ATR (atr.txt) не принято: «period=0», «method=ema», "
                         "«k_shares=-1», «colour»; для них взяты обычные.");
}

} // namespace
} // namespace pelorix
