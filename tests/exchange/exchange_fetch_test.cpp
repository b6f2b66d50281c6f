/*
 * Drives ExchangeFetch against a scripted server link, a store in a temporary folder and a fixed
 * clock. A fetch asks for the futures list first and the shares list second, one request each. It
 * stores both in one step only when both answers can be used; otherwise the store stays as it was
 * and the result message says why. The tests also cover much shorter lists applied only on the
 * trader's yes, faulty rows that keep their old figures, single-ticker fetches, cancelling, and
 * where the exchange address comes from.
 */
#include "exchange/exchange_fetch.h"
#include "iss_answers.h"
#include "support/temp_folder.h"

#include <deque>
#include <gtest/gtest.h>

namespace pelorix {
namespace {

using testing::futuresJson;
using testing::FuturesRow;
using testing::manyFutures;
using Outcome = ExchangeAnswer::Outcome;

// A server that answers each request from a script, when the test says so.
class ScriptedLink : public ExchangeLink {
public:
    std::deque<ExchangeAnswer> answers;
    std::vector<std::string> asked;

    // Only records the address and keeps the completion; nothing answers until answerAll, so a
    // test can inspect the fetch while a request is open.
    void get(const std::string& address, Received, Done done) override {
        asked.push_back(address);
        pending_ = std::move(done);
    }
    void cancel() override { pending_ = {}; }
    // Answers the request under way, and those it leads to, until the script or the fetch ends.
    void answerAll() {
        while (pending_ && !answers.empty()) {
            // done is moved out and pending_ cleared before it runs. The fetch may issue its next
            // get from inside done, and that new request must not be wiped afterward.
            auto done = std::move(pending_);
            pending_ = {};
            ExchangeAnswer a = answers.front();
            answers.pop_front();
            done(a);
        }
    }
    bool waiting() const { return static_cast<bool>(pending_); }

private:
    Done pending_;
};

ExchangeAnswer ok(std::string body) {
    return {Outcome::Answered, 200, std::move(body)};
}

struct FetchFixture : ::testing::Test {
    testing::TempFolder folder;
    InstrumentStore store{folder.path()};
    FixedClock clock{"2026-12-12 19:05:00"};
    ScriptedLink link;
    // Members are built in declaration order, so link, store and clock exist before fetch takes
    // them. The plain http address is accepted here, as the passing fetches show.
    ExchangeFetch fetch{link, store, clock, atOnce(), "http://127.0.0.1:8080"};
    std::vector<ExchangeFetch::Result> results;
    std::vector<std::string> questions;
    bool answerYes = false;

    // Records each question and answers it with answerYes, plays the script to its end and returns
    // the last result. The fetch must have finished by then, or the script was too short.
    const ExchangeFetch::Result& run(const std::string& ticker = {}) {
        fetch.start(
            ticker, {}, [this](const ExchangeFetch::Result& r) { results.push_back(r); },
            [this](const std::string& q) {
                questions.push_back(q);
                return answerYes;
            });
        link.answerAll();
        EXPECT_FALSE(fetch.running());
        return results.back();
    }
    // 400 futures and two shares stored, as a first fetch leaves them.
    void fetchedOnce() {
        link.answers = {ok(futuresJson(manyFutures(400))), ok(testing::normalShares())};
        ASSERT_TRUE(run().stored);
    }
};

TEST_F(FetchFixture, AsksForEachWholeListOnceAndStoresBothAtOnce) {
    link.answers = {ok(futuresJson(manyFutures(400))), ok(testing::normalShares())};
    EXPECT_EQ(run().message, "Инструменты биржи обновлены: фьючерсов — 400, акций — 2.");
    ASSERT_EQ(link.asked.size(), 2u);
    EXPECT_EQ(link.asked[0], "http://127.0.0.1:8080/iss/engines/futures/markets/forts/"
                             "securities.json?iss.meta=off&iss.only=securities&securities.columns="
                             "SECID,SHORTNAME,SECNAME,DECIMALS,MINSTEP,STEPPRICE,INITIALMARGIN,"
                             "LOTVOLUME,LASTTRADEDATE,IMTIME,PREVSETTLEPRICE,PREVPRICE,HIGHLIMIT,"
                             "LOWLIMIT,BUYSELLFEE");
    // No "start=" in the shares request: each list comes whole in one answer.
    EXPECT_EQ(link.asked[1].find("start="), std::string::npos);
    EXPECT_NE(link.asked[1].find("/boards/TQBR/securities.json?iss.meta=off"), std::string::npos);
    // 400 futures plus 2 shares, each stamped with the clock's time.
    EXPECT_EQ(store.count(), 402u);
    EXPECT_EQ(store.find("FT0399")->fetchedAt, "2026-12-12 19:05:00");
    EXPECT_TRUE(questions.empty());
}

TEST_F(FetchFixture, ABadAnswerChangesNothingStoredAndSaysWhyInOneLine) {
    fetchedOnce();
    const auto before = store.find("FT0001");
    const std::string full = futuresJson(manyFutures(400));
    const struct {
        std::deque<ExchangeAnswer> answers;
        std::string message;
    } cases[] = {
        // The futures were fine; the shares' answer broke.
        {{ok(full), ok("<html>503</html>")},
         "Сервер биржи ответил не списком инструментов (ответ не в формате JSON)."},
        {{ok(full), {Outcome::Answered, 500, "Internal error"}},
         "Сервер биржи ответил ошибкой 500."},
        {{ok(full.substr(0, full.size() / 2))},
         "Сервер биржи ответил не списком инструментов (ответ не в формате JSON)."},
        {{ok(full + "\n<!-- cached -->")},
         "Сервер биржи ответил не списком инструментов (ответ не в формате JSON)."},
        {{{Outcome::Answered, 302, "", "https://evil.example/iss/securities.json"}},
         "Сервер биржи отослал запрос на другой адрес (https://evil.example/iss/securities.json); "
         "ответ не с сервера биржи не принимается."},
        {{{Outcome::Silent, 0, {}}},
         "Сервер биржи ничего не присылал 15 секунд; загрузка остановлена."},
        {{{Outcome::TooSlow, 0, {}}},
         "Ответ сервера биржи не пришёл целиком за 2 минуты; загрузка остановлена."},
        {{{Outcome::NoConnection, 0, {}}},
         "Нет связи с сервером биржи http://127.0.0.1:8080: проверьте подключение к интернету."},
        {{{Outcome::TooLarge, 0, {}}}, "Ответ сервера биржи больше 16 МБ; загрузка остановлена."},
        {{ok(testing::emptyList(testing::kFuturesColumns)),
          ok(testing::emptyList(testing::kSharesColumns))},
         "Список фьючерсов не применён: прислано 0 при 400 сохранённых. Список акций не "
         "применён: прислано 0 при 2 сохранённых."},
    };
    // The same store serves every case, so each run starts from the 402 instruments of fetchedOnce
    // and must leave them, FT0001 included, as they were. In the first case the good futures
    // answer is not stored because the shares answer failed.
    for (const auto& c : cases) {
        link.answers = c.answers;
        const auto& result = run();
        EXPECT_FALSE(result.stored);
        EXPECT_EQ(result.message, c.message + " " + kNothingChanged);
        EXPECT_EQ(store.count(), 402u) << c.message;
        EXPECT_EQ(store.find("FT0001"), before);
    }
}

TEST_F(FetchFixture, AListMuchShorterThanTheStoredOneWaitsForTheTradersYes) {
    fetchedOnce();
    // Half a futures list and no shares: asked of both, and nothing of either applied.
    link.answers = {ok(futuresJson(manyFutures(199))),
                    ok(testing::emptyList(testing::kSharesColumns))};
    clock.set("2026-12-14 10:00:00");
    run();
    // Both 199 against 400 and 0 against 2 are put to the trader, futures first. answerYes is
    // false, so neither list is applied.
    EXPECT_EQ(questions, (std::vector<std::string>{
                             "Биржа прислала фьючерсов — 199, а сохранено 400. Заменить "
                             "сохранённые фьючерсы присланным списком?",
                             "Биржа прислала акций — 0, а сохранено 2. Заменить сохранённые "
                             "акции присланным списком?"}));
    EXPECT_EQ(store.count(), 402u);
    // A plausible list is applied beside a doubtful one the trader refused.
    link.answers = {ok(futuresJson(manyFutures(390))),
                    ok(testing::emptyList(testing::kSharesColumns))};
    // 390 against 400 is applied without a question, while the empty shares list is refused again;
    // the message reports each list on its own.
    EXPECT_EQ(run().message, "Инструменты биржи обновлены: фьючерсов — 390. Список акций не "
                             "применён: прислано 0 при 2 сохранённых.");
    EXPECT_EQ(store.count(ExchangeMarket::Shares), 2u);
    EXPECT_EQ(store.find("FT0001")->fetchedAt, "2026-12-14 10:00:00");
    // At the start nobody is asked: the doubtful list is not applied, and the line says so.
    link.answers = {ok(futuresJson(manyFutures(10))), ok(testing::normalShares())};
    // Started without a question callback, so a doubtful list is refused outright: 10 of 400
    // futures stays unapplied while the shares are stored.
    fetch.start({}, {}, [this](const ExchangeFetch::Result& r) { results.push_back(r); });
    link.answerAll();
    EXPECT_EQ(results.back().message, "Инструменты биржи обновлены: акций — 2. Список фьючерсов не "
                                      "применён: прислано 10 при 400 сохранённых.");
    EXPECT_EQ(store.count(ExchangeMarket::Futures), 400u);
    // His yes replaces the stored list with the short one.
    answerYes = true;
    link.answers = {ok(futuresJson(manyFutures(100))), ok(testing::normalShares())};
    EXPECT_TRUE(run().stored);
    EXPECT_EQ(store.count(ExchangeMarket::Futures), 100u);
}

TEST_F(FetchFixture, ContractsLeaveTheListByTheirLastTradingDay) {
    std::vector<FuturesRow> rows = manyFutures(10);
    // The date is a quoted JSON string as the server sends it; RIZ6 has none.
    rows.push_back({.secid = "RIU6", .lastTradeDate = "\"2026-09-17\""});
    rows.push_back({.secid = "RIZ6"});
    link.answers = {ok(futuresJson(rows)), ok(testing::normalShares())};
    run();
    // The next list lacks both: the one whose last day is past has ended, the other stays.
    link.answers = {ok(futuresJson(manyFutures(10))), ok(testing::normalShares())};
    // The clock still reads 2026-12-12, after RIU6's last day, so RIU6 is dropped. RIZ6, with no
    // last day, is kept: 10 listed plus RIZ6 makes 11.
    run();
    EXPECT_FALSE(store.find("RIU6"));
    EXPECT_TRUE(store.find("RIZ6"));
    EXPECT_EQ(store.count(ExchangeMarket::Futures), 11u);
}

TEST_F(FetchFixture, OddRowsKeepTheirOldFiguresAndTheGoodOnesAreStored) {
    fetchedOnce();
    std::vector<FuturesRow> rows = manyFutures(400);
    // Rows 1 to 5 are FT0001 to FT0005. Null, zero, non-numeric and negative figures are refused,
    // while a margin of 2000 is a valid new figure.
    rows[1].margin = "null";
    rows[2].minStep = "0";
    rows[3].stepPrice = "\"x\"";
    rows[4].margin = "-1";
    rows[5].margin = "2000";
    link.answers = {ok(futuresJson(rows)), ok(testing::normalShares())};
    clock.set("2026-12-14 10:00:00");
    const auto& result = run();
    EXPECT_TRUE(result.stored);
    // 400 rows minus 4 refused gives 396 stored; the message names the first three faulty rows and
    // only counts the rest.
    EXPECT_EQ(result.message,
              "Инструменты биржи обновлены: фьючерсов — 396, акций — 2. Прежние цифры оставлены: "
              "у инструмента FT0001 ГО (INITIALMARGIN) биржа не указала; у инструмента FT0002 "
              "шаг цены (MINSTEP) «0» — не положительное число; у инструмента FT0003 стоимость "
              "шага цены (STEPPRICE) «x» — не положительное число; ещё строк с ошибками: 1.");
    // A refused row keeps its whole old record, fetch time included, and is not removed, so the
    // count stays 402.
    EXPECT_EQ(store.find("FT0001")->margin, "31345.81");
    EXPECT_EQ(store.find("FT0001")->fetchedAt, "2026-12-12 19:05:00");
    EXPECT_EQ(store.find("FT0005")->margin, "2000");
    EXPECT_EQ(store.count(), 402u);
}

TEST_F(FetchFixture, OneTickerIsLookedForInBothListsAndStoredAlone) {
    link.answers = {ok(testing::normalFutures()), ok(testing::normalShares())};
    run();
    // A server that sends its whole list whatever is asked: only the ticker is taken.
    link.answers = {ok(testing::normalFutures()),
                    ok(testing::securitiesJson(
                        testing::kSharesColumns,
                        {testing::shareRowJson("SBER", "Сбербанк", "300", "1", "2", "0.01")}))};
    clock.set("2026-12-13 10:00:00");
    EXPECT_EQ(run("SBER").message, "Инструмент SBER обновлён с биржи.");
    // The request names the ticker and the answer still holds the whole futures list. Only SBER is
    // updated, and RIZ6 keeps its time from the first fetch.
    EXPECT_NE(link.asked.back().find("&securities=SBER"), std::string::npos);
    EXPECT_EQ(store.find("SBER")->lotSize, "1");
    EXPECT_EQ(store.find("RIZ6")->fetchedAt, "2026-12-12 19:05:00");

    link.answers = {ok(testing::emptyList(testing::kFuturesColumns)),
                    ok(testing::emptyList(testing::kSharesColumns))};
    EXPECT_EQ(run("XXXX").message,
              std::string("Биржа не знает инструмент XXXX. ") + kNothingChanged);
    link.answers = {ok(futuresJson({{.secid = "RIZ6", .margin = "null"}})),
                    ok(testing::emptyList(testing::kSharesColumns))};
    EXPECT_EQ(run("RIZ6").message, "Инструмент RIZ6 не обновлён: у инструмента RIZ6 ГО "
                                   "(INITIALMARGIN) биржа не указала. " +
                                       std::string(kNothingChanged));
    const std::size_t asked = link.asked.size();
    // A ticker whose characters would change the query is refused before any request, which the
    // unchanged request count proves.
    EXPECT_EQ(run("RI&start=0").message,
              std::string("«RI&start=0» — не код инструмента биржи. ") + kNothingChanged);
    EXPECT_EQ(link.asked.size(), asked); // never sent
    EXPECT_TRUE(questions.empty());
}

TEST_F(FetchFixture, ACancelEndsTheFetchAtOnceAndALateAnswerIsIgnored) {
    link.answers = {ok(futuresJson(manyFutures(100)))};
    fetch.start({}, {}, [this](const ExchangeFetch::Result& r) { results.push_back(r); });
    link.answerAll();
    // The futures answer has arrived but the shares request is still open, so the cancel comes
    // mid-fetch.
    ASSERT_TRUE(link.waiting()); // the shares are under way
    fetch.cancel();
    EXPECT_FALSE(link.waiting());
    EXPECT_FALSE(fetch.running());
    ASSERT_EQ(results.size(), 1u);
    // The futures already received are not stored, since the lists are stored only together.
    EXPECT_TRUE(results[0].cancelled);
    EXPECT_EQ(store.count(), 0u);
}

TEST(ExchangeAddress, ComesFromTheEnvironmentOrIsTheExchangesOwn) {
    unsetenv("PELORIX_EXCHANGE_URL");
    EXPECT_EQ(exchangeAddress(), "https://iss.moex.com");
    // A trailing slash is dropped; the variable is unset at the end so later tests see the
    // default.
    setenv("PELORIX_EXCHANGE_URL", "http://127.0.0.1:8080/", 1);
    EXPECT_EQ(exchangeAddress(), "http://127.0.0.1:8080");
    unsetenv("PELORIX_EXCHANGE_URL");
}

} // namespace
} // namespace pelorix
