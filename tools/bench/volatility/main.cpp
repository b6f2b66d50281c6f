// Times what the volatility figures cost once the candles are in memory (goals on the
// developers' machine): ATR(14) by Wilder's smoothing for 10,000 tickers from 28 daily candles
// each, 40 calendar days back (50 ms); MAE and MFE of 10,000 closed trades, each found among a
// ticker's 10-minute candles (200 ms). The same two again as the program does them: the ATR
// with the candles read from the store, ticker by ticker and all at once (as the account's
// window reads those of its open trades) after they were moved from a file that kept a row a
// candle, and the journal's measuring of 10,000 closed trades
// (their asks, their figures, the report) with each trade's candles at hand. And the longest
// stretch of the windows' own work while a trade's 20,000 candles arrive in answers of 500
// (50 ms; the daily candles of an ATR are read beside the windows' thread, and
// tools/candles_latency_bench.sh times the real window through their fetch).
#include "../timings.h"
#include "journal/excursion_job.h"
#include "journal/trade_excursions.h"
#include "volatility/atr.h"
#include "volatility/candle_store.h"
#include "volatility/candles.h"
#include "volatility/excursion.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <span>
#include <sqlite3.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using pelorix::Candle;

// "2026-MM-DD HH:MM:SS" for the minute `m` counted from the first of a month.
std::string timeAt(int m) {
    char text[64];
    std::snprintf(text, sizeof text, "2026-%02d-%02d %02d:%02d:00", 1 + m / (28 * 1440),
                  1 + m / 1440 % 28, m / 60 % 24, m % 60);
    return text;
}

// A random walk of `count` candles `minutes` long.
std::vector<Candle> walk(std::mt19937& random, int count, int minutes) {
    std::uniform_real_distribution<double> move(-0.02, 0.02);
    std::vector<Candle> candles;
    double price = 100;
    for (int i = 0; i < count; ++i) {
        const double open = price;
        price *= 1 + move(random);
        const double wick = std::abs(move(random)) * price;
        candles.push_back({open, price, std::max(open, price) + wick, std::min(open, price) - wick,
                           timeAt(i * minutes), timeAt(i * minutes + minutes - 1)});
    }
    return candles;
}

// The daily candles of `daily` stored as tickers T0…T9999 the way files written before kept
// them, a row a candle, in one transaction: the store moves them into a row a ticker when it
// first opens the file.
void storeDailyAsBefore(const std::filesystem::path& folder,
                        const std::vector<std::vector<Candle>>& daily) {
    sqlite3* db = nullptr;
    sqlite3_open((folder / "instruments.db").c_str(), &db);
    sqlite3_exec(db,
                 "BEGIN; CREATE TABLE daily_candles (ticker TEXT NOT NULL COLLATE NOCASE, begin "
                 "TEXT NOT NULL, end TEXT NOT NULL, open REAL NOT NULL, close REAL NOT NULL, high "
                 "REAL NOT NULL, low REAL NOT NULL, PRIMARY KEY (ticker, begin)) WITHOUT ROWID;"
                 "CREATE TABLE candle_fetches (ticker TEXT PRIMARY KEY COLLATE NOCASE, "
                 "fetched_on TEXT NOT NULL) WITHOUT ROWID;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO daily_candles VALUES (?,?,?,?,?,?,?)", -1, &insert,
                       nullptr);
    sqlite3_stmt* fetched = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO candle_fetches VALUES (?, '2026-01-29')", -1, &fetched,
                       nullptr);
    for (std::size_t t = 0; t < daily.size(); ++t) {
        const std::string ticker = "T" + std::to_string(t);
        sqlite3_bind_text(fetched, 1, ticker.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(fetched);
        sqlite3_reset(fetched);
        for (const Candle& c : daily[t]) {
            sqlite3_bind_text(insert, 1, ticker.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, c.begin.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, c.end.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 4, c.open);
            sqlite3_bind_double(insert, 5, c.close);
            sqlite3_bind_double(insert, 6, c.high);
            sqlite3_bind_double(insert, 7, c.low);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
    }
    sqlite3_finalize(insert);
    sqlite3_finalize(fetched);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Each ticker's 10-minute candles of the days asked, answered at once.
class HeldCandles : public pelorix::CandleSource {
public:
    explicit HeldCandles(const std::vector<std::vector<Candle>>& tens) : tens_(tens) {}
    void fetch(const pelorix::CandleAsk& ask, Done done) override {
        // The days asked for, as the exchange answers an ask: not the ticker's whole history.
        done({pelorix::candlesBetween(tens_[std::stoul(ask.ticker.substr(1))],
                                      ask.from + " 00:00:00", ask.till + " 23:59:59"),
              {}});
    }
    void cancel() override {}

private:
    const std::vector<std::vector<Candle>>& tens_;
};

// One answer of the exchange holding `candles`, as its server writes it.
std::string pageOf(std::span<const Candle> candles) {
    std::string body = "{\n\"candles\": {\n\t\"columns\": [\"open\", \"close\", \"high\", "
                       "\"low\", \"value\", \"volume\", \"begin\", \"end\"], \n\t\"data\": [\n";
    char row[256];
    for (const Candle& c : candles) {
        std::snprintf(row, sizeof row, "%s[%.2f,%.2f,%.2f,%.2f,%.1f,1000,\"%s\",\"%s\"]",
                      &c == candles.data() ? "" : ",\n", c.open, c.close, c.high, c.low,
                      c.close * 1000, c.begin.c_str(), c.end.c_str());
        body += row;
    }
    return body + "\n\t]\n}}";
}

// The windows' thread's share of the journal's measuring of one trade held `candles` ten-minute
// candles, as the exchange's source does it there: each answer of 500 read, checked and joined
// as it arrives, then the trade's figures from them all. Each piece is one stretch the windows
// wait through; the longest is what the trader could feel.
void timeArrival(std::mt19937& random, int candles, int runs) {
    std::vector<Candle> all = walk(random, candles, 10);
    for (Candle& c : all) // as the exchange's prices are: two decimals
        for (double* price : {&c.open, &c.close, &c.high, &c.low})
            *price = std::round(*price * 100) / 100;
    std::vector<std::string> pages;
    for (std::size_t at = 0; at < all.size(); at += 500)
        pages.push_back(
            pageOf(std::span(all).subspan(at, std::min<std::size_t>(500, all.size() - at))));
    pages.push_back(pageOf({}));
    pelorix::JournalEntry trade;
    trade.instrument = "SBER";
    trade.savedAt = all.front().begin;
    trade.exitDate = all.back().begin.substr(0, 10);
    trade.entry = all.front().close;
    trade.stop = trade.entry * 0.97;
    trade.exitPrice = all.back().close;
    const pelorix::HeldTimes held{all.front().begin, all.back().begin};
    std::vector<double> longestRead, figures;
    double sink = 0;
    for (int run = 0; run < runs; ++run) {
        pelorix::CandlePager pager;
        double longest = 0;
        for (const std::string& page : pages) {
            const double start = pelorix::bench::threadCpuMs();
            pager.take(pelorix::readCandles(page));
            longest = std::max(longest, pelorix::bench::threadCpuMs() - start);
        }
        longestRead.push_back(longest);
        const double start = pelorix::bench::threadCpuMs();
        const auto e = pelorix::tradeExcursion(trade, pager.candles(), &held);
        figures.push_back(pelorix::bench::threadCpuMs() - start);
        sink += e ? static_cast<double>(e->maeR) : 0;
    }
    std::sort(longestRead.begin(), longestRead.end());
    std::sort(figures.begin(), figures.end());
    std::printf("A trade's %d ten-minute candles arriving in answers of 500, %d runs, processor "
                "time of the windows' thread: longest answer read median %.3f ms, worst %.3f "
                "ms; the trade's figures median %.3f ms, worst %.3f ms%s\n",
                candles, runs, longestRead[longestRead.size() / 2], longestRead.back(),
                figures[figures.size() / 2], figures.back(), sink == 0.123 ? " " : "");
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace pelorix;
    const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
    std::mt19937 random(37);

    std::vector<std::vector<Candle>> daily;
    for (int t = 0; t < 10000; ++t)
        daily.push_back(walk(random, 28, 1440));
    double sink = 0;
    pelorix::bench::reportTimings("ATR 14 (Wilder) of 10,000 tickers", runs, [&] {
        for (const auto& candles : daily)
            sink += static_cast<double>(
                averageTrueRange(candles, AtrMethod::Wilder, 14, candles.back().close).value);
    });

    // 1,000 tickers of 500 ten-minute candles; ten trades on each, held 20 to 200 candles.
    std::vector<std::vector<Candle>> tens;
    for (int t = 0; t < 1000; ++t)
        tens.push_back(walk(random, 500, 10));
    struct Trade {
        std::size_t ticker;
        std::string entry, exit;
        double price, stop;
    };
    std::vector<Trade> trades;
    std::uniform_int_distribution<int> at(0, 290), held(20, 200);
    for (int n = 0; n < 10000; ++n) {
        const auto ticker = static_cast<std::size_t>(n % 1000);
        const int first = at(random);
        const Candle& in = tens[ticker][static_cast<std::size_t>(first)];
        trades.push_back({ticker, timeAt(first * 10 + 3), timeAt((first + held(random)) * 10 + 7),
                          in.close, in.close * 0.97});
    }
    pelorix::bench::reportTimings("MAE and MFE of 10,000 trades", runs, [&] {
        for (const Trade& t : trades) {
            const auto e = excursion(candlesBetween(tens[t.ticker], t.entry, t.exit),
                                     PositionSide::Long, t.price, t.stop);
            sink += e ? static_cast<double>(e->maeR) : 0;
        }
    });

    const auto folder = std::filesystem::temp_directory_path() /
                        ("pelorix-volatility-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    storeDailyAsBefore(folder, daily);
    pelorix::bench::reportTimings("Moving 10,000 tickers' candles to a row a ticker", 1,
                                  [&] { CandleStore(folder).fetchedOn("T0"); });
    std::vector<std::string> tickers;
    for (std::size_t t = 0; t < daily.size(); ++t)
        tickers.push_back("T" + std::to_string(t));
    const auto atrOf = [&](const std::vector<Candle>& candles) {
        sink += static_cast<double>(
            averageTrueRange(candles, AtrMethod::Wilder, 14, candles.back().close).value);
    };
    {
        CandleStore store(folder);
        pelorix::bench::reportTimings(
            "ATR 14 (Wilder) of 10,000 tickers read from the store one by one", runs, [&] {
                for (const std::string& ticker : tickers)
                    atrOf(store.daily(ticker));
            });
        pelorix::bench::reportTimings(
            "ATR 14 (Wilder) of 10,000 tickers read from the store at once", runs, [&] {
                for (const auto& candles : store.daily(tickers, CandleStore::Times::Skip))
                    atrOf(candles);
            });
    }
    std::filesystem::remove_all(folder);

    // The journal's closed trades: planned on a day, closed a few days later.
    std::vector<JournalEntry> closed;
    for (const Trade& t : trades) {
        JournalEntry e;
        e.instrument = "T" + std::to_string(t.ticker);
        e.savedAt = t.entry;
        e.exitDate = t.exit.substr(0, 10);
        e.entry = t.price;
        e.stop = t.stop;
        e.exitPrice = t.price;
        e.resultMoney = 0;
        e.state = EntryState::Closed;
        closed.push_back(e);
    }
    HeldCandles source(tens);
    pelorix::bench::reportTimings("The journal's MAE and MFE of 10,000 closed trades", runs, [&] {
        ExcursionJob job(source);
        job.start(closed, {}, [&](const ExcursionJob::Report& r) {
            sink += static_cast<double>(r.measured.size());
        });
    });
    timeArrival(random, 20000, runs);
    return sink == 0.123 ? 1 : 0;
}
