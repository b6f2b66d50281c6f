/*
 * Runs the program's exchange fetch over its real Qt link against a local test server and checks
 * the message each kind of server answer ends in. A LocalFetch gathers the store, a settable
 * clock, the server and the fetch. Most cases first fetch a normal list, then move the clock and
 * fetch again with the case's answers. A failed second fetch must leave the first list in the
 * store as it was. Further tests cover an expired contract, a closed port, cancelling a request,
 * and a line that sends its body slowly.
 */
#include "exchange/exchange_fetch.h"
#include "exchange/instrument_dates.h"
#include "exchange/iss_answers.h"
#include "local_iss_server.h"
#include "network/qt_exchange_link.h"
#include "support/temp_folder.h"

#include <QTest>
#include <gtest/gtest.h>

namespace pelorix {
namespace {

using testing::LocalIssServer;
using Answer = LocalIssServer::Answer;

// The server picks an answer by the first of these texts found in the requested address, so the
// futures and the shares requests each get their own answer.
constexpr const char* kFutures = "/forts/securities.json";
constexpr const char* kShares = "/TQBR/securities.json";

// The program's own link and fetch against a server on this machine, with short limits and a
// small cap so that the slow and the oversized cases end quickly.
struct LocalFetch {
    // The members are built in the order written: the store needs the folder, and the fetch needs
    // the link, store, clock and server before it.
    testing::TempFolder folder;
    InstrumentStore store{folder.path()};
    FixedClock clock{"2026-12-12 19:05:00"};
    LocalIssServer server;
    // The 64 KiB cap (65536 bytes) is what the padded body in the first test goes over.
    QtExchangeLink link{std::chrono::milliseconds(500), std::chrono::milliseconds(3000), 64 * 1024};
    ExchangeFetch fetch{link, store, clock, atOnce(), server.address()};
    std::vector<std::string> progress;

    // Starts a fetch and waits up to 10 s for its result while Qt's events run. Progress texts are
    // collected along the way. If no result comes, the wait's EXPECT fails and a default Result is
    // returned, so the test goes on and fails on its own checks.
    ExchangeFetch::Result run(const std::string& ticker = {}) {
        std::optional<ExchangeFetch::Result> result;
        fetch.start(
            ticker, [&](const std::string& text) { progress.push_back(text); },
            [&](const ExchangeFetch::Result& r) { result = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
        return result.value_or(ExchangeFetch::Result{});
    }
};

// A failed fetch's message is its reason followed by the shared text saying nothing changed.
std::string failed(const std::string& reason) {
    return reason + " " + kNothingChanged;
}

TEST(ExchangeOverHttp, EachAnswerOfTheServerEndsInItsOwnWords) {
    // The 70000 added spaces alone are more than the 65536-byte cap, whatever size the JSON has.
    const std::string huge =
        testing::futuresJson(testing::manyFutures(99)) + std::string(70000, ' ');
    // Each case gives the server answers, the ticker to fetch (empty for the whole list) and the
    // exact final message.
    const struct {
        const char* what;
        std::vector<Answer> answers;
        std::string ticker;
        std::string message;
    } cases[] = {
        {"normal list",
         {{kFutures, 200, testing::normalFutures()}, {kShares, 200, testing::normalShares()}},
         "",
         "Инструменты биржи обновлены: фьючерсов — 2, акций — 2."},
        {"one ticker",
         {{kFutures, 200, testing::futuresJson({{"SiZ6"}})},
          {kShares, 200, testing::emptyList(testing::kSharesColumns)}},
         "SiZ6",
         "Инструмент SiZ6 обновлён с биржи."},
        {"unknown ticker",
         {{kFutures, 200, testing::emptyList(testing::kFuturesColumns)},
          {kShares, 200, testing::emptyList(testing::kSharesColumns)}},
         "XXXX",
         failed("Биржа не знает инструмент XXXX.")},
        {"null margin",
         {{kFutures, 200, testing::futuresJson({{"RIZ6"}, {.secid = "SiZ6", .margin = "null"}})},
          {kShares, 200, testing::normalShares()}},
         "",
         "Инструменты биржи обновлены: фьючерсов — 1, акций — 2. Прежние цифры оставлены: у "
         "инструмента SiZ6 ГО (INITIALMARGIN) биржа не указала."},
        {"redirect to another host",
         {{kFutures, 302, "", "text/html", false, true, "http://127.0.0.2:1/forts/securities.json"},
          {"127.0.0.2", 200, testing::normalFutures()}},
         "",
         failed("Сервер биржи отослал запрос на другой адрес "
                "(http://127.0.0.2:1/forts/securities.json); ответ не с сервера биржи не "
                "принимается.")},
        {"HTML error page",
         {{kFutures, 502, "<html><body><h1>502 Bad Gateway</h1></body></html>", "text/html"}},
         "",
         failed("Сервер биржи ответил ошибкой 502.")},
        {"HTML page with 200",
         {{kFutures, 200, "<!DOCTYPE html><html><body>Технические работы</body></html>",
           "text/html"}},
         "",
         failed("Сервер биржи ответил не списком инструментов (ответ не в формате JSON).")},
        {"HTTP 500", {{kFutures, 500, "{}"}}, "", failed("Сервер биржи ответил ошибкой 500.")},
        {"never answers",
         {{kFutures, 200, "", "application/json", true}},
         "",
         failed("Сервер биржи ничего не присылал 15 секунд; загрузка остановлена.")},
        {"body over the cap, announced",
         {{kFutures, 200, huge}},
         "",
         failed("Ответ сервера биржи больше 16 МБ; загрузка остановлена.")},
        {"body over the cap, unannounced",
         {{kFutures, 200, huge, "application/json", false, false}},
         "",
         failed("Ответ сервера биржи больше 16 МБ; загрузка остановлена.")},
        {"malformed JSON",
         {{kFutures, 200, R"({"securities": {"columns": ["SECID"], "data": [["RIZ6",]]}})"}},
         "",
         failed("Сервер биржи ответил не списком инструментов (ответ не в формате JSON).")},
        {"trailing garbage",
         {{kFutures, 200, testing::normalFutures() + "<!-- served in 3 ms -->"}},
         "",
         failed("Сервер биржи ответил не списком инструментов (ответ не в формате JSON).")},
    };
    // Each case gets a new folder, store and server, so no case sees another's data.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LocalFetch local;
        // The first fetch stores 2 futures and 2 shares stamped 2026-12-12 19:05:00, which gives a
        // known state to compare with.
        local.server.answers = {{kFutures, 200, testing::normalFutures()},
                                {kShares, 200, testing::normalShares()}};
        local.run();
        local.server.answers = c.answers;
        // Moving the clock means a second fetch that did store would change RIZ6's stamp, and the
        // check below would catch it.
        local.clock.set("2026-12-14 10:00:00");
        const ExchangeFetch::Result result = local.run(c.ticker);
        EXPECT_EQ(result.message, c.message);
        // When nothing was stored, RIZ6 must keep the first fetch's stamp, and the store must
        // still hold its 4 instruments.
        if (!result.stored) {
            EXPECT_EQ(local.store.find("RIZ6")->fetchedAt, "2026-12-12 19:05:00");
            EXPECT_EQ(local.store.count(), 4u);
        }
    }
}

// A contract whose last trade date, 2026-09-17, is before the clock's day is still stored. The
// refusal comes only when it is checked against a date, here 2026-12-12.
TEST(ExchangeOverHttp, AnExpiredContractIsStoredButRefusedWhenChosen) {
    LocalFetch local;
    local.server.answers = {
        {kFutures, 200,
         testing::futuresJson({{"RIZ6"}, {.secid = "RIU6", .lastTradeDate = "\"2026-09-17\""}})},
        {kShares, 200, testing::normalShares()}};
    ASSERT_TRUE(local.run().stored);
    const auto expired = local.store.find("RIU6");
    ASSERT_TRUE(expired);
    EXPECT_EQ(expiryRefusal(*expired, "2026-12-12"),
              "Контракт RIU6 больше не торгуется: его последний день торгов 17.09.2026. "
              "Выберите следующий контракт.");
    EXPECT_EQ(local.store.find("RIZ6")->pointValue, "1.847002");
}

// Listening on port 0 gets a free port from the system. Closing it at once leaves an address with
// nothing listening, so the connection is refused.
TEST(ExchangeOverHttp, NoServerAtTheAddressIsNoConnection) {
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const std::string address = "http://127.0.0.1:" + std::to_string(closed.serverPort());
    closed.close();
    testing::TempFolder folder;
    InstrumentStore store(folder.path());
    QtExchangeLink link;
    ExchangeFetch fetch(link, store, systemClock(), atOnce(), address);
    std::optional<ExchangeFetch::Result> result;
    // No progress callback is given, only the callback for the result.
    fetch.start({}, {}, [&](const ExchangeFetch::Result& r) { result = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
    EXPECT_EQ(result->message, failed("Нет связи с сервером биржи " + address +
                                      ": проверьте подключение к интернету."));
    // A failed connection must not create the instrument database file.
    EXPECT_FALSE(folder.exists("instruments.db"));
}

// The silent answer keeps the request open. Waiting until the server has logged it means the
// cancel reaches a request that is in flight.
TEST(ExchangeOverHttp, ACancelledRequestNeverAnswersLater) {
    LocalFetch local;
    local.server.answers = {{kFutures, 200, "", "application/json", true}};
    std::vector<ExchangeFetch::Result> results;
    local.fetch.start({}, {}, [&](const ExchangeFetch::Result& r) { results.push_back(r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !local.server.asked.empty(); }));
    local.fetch.cancel();
    // Exactly one result, marked cancelled, must come, both at the cancel and in the time after
    // it.
    QTest::qWait(700); // past the link's silence limit, when a late answer would have come
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].cancelled);
}

// With trickleBytes 25 and trickleMs 10, the body arrives at 25 bytes every 10 ms. The progress
// must report the kilobyte received, and the data must still be stored.
TEST(ExchangeOverHttp, ASlowLineThatKeepsSendingIsLetFinishAndItsBytesAreTold) {
    LocalFetch local;
    // A few bytes every 10 ms: longer in all than the silence limit, never silent that long.
    local.server.answers = {
        {kFutures, 200, testing::normalFutures(), "application/json", false, true, "", 10},
        {kShares, 200, testing::normalShares()}};
    local.server.trickleBytes = 25;
    const ExchangeFetch::Result result = local.run();
    EXPECT_TRUE(result.stored) << result.message;
    EXPECT_NE(std::find(local.progress.begin(), local.progress.end(),
                        "Загрузка с биржи: фьючерсы, получено 1 КБ…"),
              local.progress.end());
    // One that keeps sending past the overall limit is cut off.
    local.server.answers = {{kFutures, 200, testing::futuresJson(testing::manyFutures(50)),
                             "application/json", false, true, "", 10}};
    // At 10 bytes every 10 ms, about 1000 bytes a second, the longer list outlasts the link's
    // overall limit.
    local.server.trickleBytes = 10;
    EXPECT_EQ(local.run().message,
              failed("Ответ сервера биржи не пришёл целиком за 2 минуты; загрузка остановлена."));
}

} // namespace
} // namespace pelorix
