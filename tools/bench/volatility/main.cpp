// Times what the volatility figures cost once the candles are in memory (goals on the
// developers' machine): ATR(14) by Wilder's smoothing for 10,000 tickers from 28 daily candles
// each, 40 calendar days back (50 ms); MAE and MFE of 10,000 closed trades, each found among a
// ticker's 10-minute candles (200 ms). The same two again as the program does them: the ATR
// with the candles read from the store, ticker by ticker and all at once (as the account's
// window reads those of its open trades), and the journal's measuring of 10,000 closed trades
// (their asks, their figures, the report) with each trade's candles at hand.
#include "../timings.h"
#include "journal/excursion_job.h"
#include "volatility/atr.h"
#include "volatility/candle_store.h"
#include "volatility/candles.h"
#include "volatility/excursion.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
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

// The daily candles of `daily` stored as tickers T0…T9999, in one transaction.
void storeDaily(const std::filesystem::path& folder,
                const std::vector<std::vector<Candle>>& daily) {
    pelorix::CandleStore(folder).put("T0", daily[0], "2026-01-29");
    sqlite3* db = nullptr;
    sqlite3_open((folder / "instruments.db").c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO daily_candles VALUES (?,?,?,?,?,?,?)", -1, &insert,
                       nullptr);
    for (std::size_t t = 1; t < daily.size(); ++t)
        for (const Candle& c : daily[t]) {
            const std::string ticker = "T" + std::to_string(t);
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
    sqlite3_finalize(insert);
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
    storeDaily(folder, daily);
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
    return sink == 0.123 ? 1 : 0;
}
