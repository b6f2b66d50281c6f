#include "exchange/exchange_fetch.h"
#include "iss_answers.h"
#include "support/temp_folder.h"

#include <deque>
#include <gtest/gtest.h>

namespace pelorix {
namespace {

using testing::futuresJson;
using testing::manyFutures;
using Outcome = ExchangeAnswer::Outcome;

// A server that answers each request from a script, when the test says so.
class ScriptedLink : public ExchangeLink {
public:
    std::deque<ExchangeAnswer> answers;
    std::vector<std::string> asked;

    void get(const std::string& address, std::function<void(ExchangeAnswer)> done) override {
        asked.push_back(address);
        pending_ = std::move(done);
    }
    void cancel() override { pending_ = {}; }
    // Answers the request under way, and those it leads to, until the script or the fetch ends.
    void answerAll() {
        while (pending_ && !answers.empty()) {
            auto done = std::move(pending_);
            pending_ = {};
            ExchangeAnswer a = answers.front();
            answers.pop_front();
            done(a);
        }
    }
    bool waiting() const { return static_cast<bool>(pending_); }

private:
    std::function<void(ExchangeAnswer)> pending_;
};

ExchangeAnswer ok(std::string body) {
    return {Outcome::Answered, 200, std::move(body)};
}

struct FetchFixture : ::testing::Test {
    testing::TempFolder folder;
    InstrumentStore store{folder.path()};
    FixedClock clock{"2026-12-12 19:05:00"};
    ScriptedLink link;
    ExchangeFetch fetch{link, store, clock, "http://127.0.0.1:8080"};
    std::vector<ExchangeFetch::Result> results;

    void run(const std::string& ticker = {}) {
        fetch.start(ticker, {}, [this](const ExchangeFetch::Result& r) { results.push_back(r); });
        link.answerAll();
    }
};

TEST_F(FetchFixture, FollowsFullBlocksAndStoresBothListsAtOnce) {
    link.answers = {ok(futuresJson(manyFutures(100))), ok(futuresJson(manyFutures(30, 100))),
                    ok(testing::normalShares())};
    run();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].message, "Инструменты биржи обновлены: фьючерсов — 130, акций — 2.");
    ASSERT_EQ(link.asked.size(), 3u);
    EXPECT_EQ(link.asked[0], "http://127.0.0.1:8080/iss/engines/futures/markets/forts/"
                             "securities.json?iss.meta=off&iss.only=securities&securities.columns="
                             "SECID,SHORTNAME,DECIMALS,MINSTEP,STEPPRICE,INITIALMARGIN,LOTVOLUME,"
                             "LASTTRADEDATE");
    EXPECT_NE(link.asked[1].find("&start=100"), std::string::npos);
    EXPECT_NE(link.asked[2].find("/boards/TQBR/securities.json?iss.meta=off"), std::string::npos);
    EXPECT_EQ(store.count(), 132u);
    EXPECT_EQ(store.find("FT0129")->fetchedAt, "2026-12-12 19:05:00");
}

TEST_F(FetchFixture, NothingStoredChangesUnlessEveryBlockWasRead) {
    link.answers = {ok(testing::normalFutures()), ok(testing::normalShares())};
    run();
    const auto before = store.find("RIZ6");
    const struct {
        std::deque<ExchangeAnswer> answers;
        std::string message;
    } cases[] = {
        // The futures were fine; the shares' page broke.
        {{ok(futuresJson(manyFutures(5))), ok("<html>503</html>")},
         "Сервер биржи ответил не списком инструментов (ответ не в формате JSON). "},
        // The second block of a full first one failed.
        {{ok(futuresJson(manyFutures(100))), {Outcome::Answered, 500, "Internal error"}},
         "Сервер биржи ответил ошибкой 500. "},
        {{{Outcome::TimedOut, 0, {}}}, "Сервер биржи не ответил за 15 секунд. "},
        {{{Outcome::NoConnection, 0, {}}},
         "Нет связи с сервером биржи http://127.0.0.1:8080: проверьте подключение к интернету. "},
        {{{Outcome::TooLarge, 0, {}}}, "Ответ сервера биржи больше 16 МБ; загрузка остановлена. "},
        {{ok(testing::emptyList(testing::kFuturesColumns)),
          ok(testing::emptyList(testing::kSharesColumns))},
         "Сервер биржи прислал пустой список инструментов. "},
    };
    for (const auto& c : cases) {
        results.clear();
        link.answers = c.answers;
        run();
        ASSERT_EQ(results.size(), 1u) << c.message;
        EXPECT_FALSE(results[0].stored);
        EXPECT_EQ(results[0].message, c.message + kNothingChanged);
        EXPECT_EQ(store.count(), 4u) << c.message;
        EXPECT_EQ(store.find("RIZ6"), before);
    }
}

TEST_F(FetchFixture, OneTickerIsLookedForInBothListsAndStoredAlone) {
    link.answers = {ok(testing::normalFutures()), ok(testing::normalShares())};
    run();
    link.answers = {ok(testing::emptyList(testing::kFuturesColumns)),
                    ok(testing::securitiesJson(testing::kSharesColumns,
                                               {R"(["SBER","Сбербанк",2,1,0.01,300])"}))};
    clock.set("2026-12-13 10:00:00");
    run("SBER");
    EXPECT_EQ(results.back().message, "Инструмент SBER обновлён с биржи.");
    EXPECT_NE(link.asked.back().find("&securities=SBER"), std::string::npos);
    EXPECT_EQ(store.find("SBER")->lotSize, "1");
    EXPECT_EQ(store.find("RIZ6")->fetchedAt, "2026-12-12 19:05:00");

    link.answers = {ok(testing::emptyList(testing::kFuturesColumns)),
                    ok(testing::emptyList(testing::kSharesColumns))};
    run("XXXX");
    EXPECT_EQ(results.back().message,
              std::string("Биржа не знает инструмент XXXX. ") + kNothingChanged);
    const std::size_t asked = link.asked.size();
    run("RI&start=0");
    EXPECT_EQ(link.asked.size(), asked); // never sent
    EXPECT_EQ(results.back().message,
              std::string("«RI&start=0» — не код инструмента биржи. ") + kNothingChanged);
}

TEST_F(FetchFixture, ACancelEndsTheFetchAtOnceAndALateAnswerIsIgnored) {
    link.answers = {ok(futuresJson(manyFutures(100)))};
    run();
    ASSERT_TRUE(link.waiting()); // the second block is under way
    fetch.cancel();
    EXPECT_FALSE(link.waiting());
    EXPECT_FALSE(fetch.running());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].cancelled);
    EXPECT_EQ(store.count(), 0u);
}

TEST_F(FetchFixture, AServerRepeatingFullBlocksIsCutOff) {
    for (std::size_t i = 0; i < ExchangeFetch::kMostBlocks + 1; ++i)
        link.answers.push_back(ok(futuresJson(manyFutures(100))));
    run();
    EXPECT_EQ(link.asked.size(), ExchangeFetch::kMostBlocks);
    EXPECT_EQ(results.back().message,
              std::string("Сервер биржи присылает список без конца; загрузка остановлена. ") +
                  kNothingChanged);
}

TEST(ExchangeAddress, ComesFromTheEnvironmentOrIsTheExchangesOwn) {
    unsetenv("PELORIX_EXCHANGE_URL");
    EXPECT_EQ(exchangeAddress(), "https://iss.moex.com");
    setenv("PELORIX_EXCHANGE_URL", "http://127.0.0.1:8080/", 1);
    EXPECT_EQ(exchangeAddress(), "http://127.0.0.1:8080");
    unsetenv("PELORIX_EXCHANGE_URL");
}

} // namespace
} // namespace pelorix
