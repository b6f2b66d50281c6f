// Times what the exchange's instruments cost the trader (goals on the developers' machine):
// reading, checking and storing a fetched list of 2,000 futures (50 ms); finding the ticker he
// typed among 10,000 stored (1 ms); the list of tickers the instrument box offers (5 ms). The
// read and write of a 60,000-row answer are told too: they run beside the windows' thread (what
// the window feels of them, tools/exchange_latency_bench.sh measures).
#include "exchange/instrument_store.h"
#include "exchange/iss_answers.h"
#include "exchange/iss_securities.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The median, best and worst of `runs` timings of `step`, in milliseconds.
void report(const char* what, int runs, const std::function<void(int)>& step) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        step(i);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%s, %d runs: median %.3f ms, best %.3f ms, worst %.3f ms\n", what, runs,
                ms[ms.size() / 2], ms.front(), ms.back());
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace pelorix;
    const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("pelorix-exchange-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    {
        InstrumentStore store(folder);
        const std::string list = testing::futuresJson(testing::manyFutures(2000));
        report("read and store 2000 futures", runs, [&](int) {
            SecuritiesBlock block = readSecurities(list, ExchangeMarket::Futures);
            for (ExchangeInstrument& i : block.instruments)
                i.fetchedAt = "2026-12-12 19:05:00";
            store.replaceAll(block.instruments);
        });

        const std::string huge = testing::futuresJson(testing::manyFutures(60000));
        std::printf("a list of 60000 futures: %.1f MB\n", double(huge.size()) / 1e6);
        report("read 60000 futures", 3, [&](int) {
            if (readSecurities(huge, ExchangeMarket::Futures).instruments.size() != 60000)
                std::abort();
        });
        std::vector<ExchangeInstrument> sixty =
            readSecurities(huge, ExchangeMarket::Futures).instruments;
        report("store 60000 futures in place of 60000", 3, [&](int) {
            store.update({sixty, {ExchangeMarket::Futures}, {}, "2026-12-12"});
        });

        std::vector<ExchangeInstrument> many =
            readSecurities(testing::futuresJson(testing::manyFutures(10000)),
                           ExchangeMarket::Futures)
                .instruments;
        store.replaceAll(many);
        report("find one ticker among 10000", runs * 50, [&](int i) {
            if (!store.find(many[static_cast<std::size_t>(i * 7919) % many.size()].ticker))
                std::abort();
        });
        report("tickers beginning with FT1 among 10000", runs * 10, [&](int) {
            if (store.tickersStartingWith("FT1", ExchangeMarket::Futures, 20000).size() != 1000)
                std::abort();
        });
        report("every ticker of 10000 for the instrument box", runs, [&](int) {
            if (store.tickersStartingWith("", ExchangeMarket::Futures, 20000).size() != 10000)
                std::abort();
        });
    }
    std::filesystem::remove_all(folder);
    return 0;
}
