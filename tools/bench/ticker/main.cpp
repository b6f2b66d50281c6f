// Times what the instrument box costs the trader as he types a ticker over 10,000 stored
// instruments (goal on the developers' machine: 1 ms a key, the entries shown included), and
// the search built once when he comes to the box.
#include "exchange/instrument_search.h"
#include "exchange/instrument_store.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The median, best and worst of `runs` timings of `step`, in milliseconds.
void report(const char* what, int runs, const std::function<void()>& step) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        step();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%s, %d runs: median %.3f ms, best %.3f ms, worst %.3f ms\n", what, runs,
                ms[ms.size() / 2], ms.front(), ms.back());
}

// 10,000 contracts as the exchange names them: codes, Cyrillic and Latin names, last trading
// days over three years (a tenth of them already past).
std::vector<pelorix::ExchangeInstrument> manyContracts() {
    const char* underlyings[] = {"Сбербанк", "Газпром", "RTS", "Si", "Brent", "Золото"};
    std::vector<pelorix::ExchangeInstrument> all;
    for (int n = 0; n < 10000; ++n) {
        pelorix::ExchangeInstrument i;
        i.market = pelorix::ExchangeMarket::Futures;
        i.ticker = "F" + std::to_string(10000 + n).substr(1);
        const int month = 1 + n % 12;
        const int year = 2026 + n % 3;
        i.name = std::string(underlyings[n % 6]) + "-" + std::to_string(month) + "." +
                 std::to_string(year % 100);
        i.longName = "Фьючерсный контракт " + i.name;
        i.lastTradeDate =
            std::to_string(year) + "-" + (month < 10 ? "0" : "") + std::to_string(month) + "-15";
        all.push_back(std::move(i));
    }
    return all;
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace pelorix;
    const int runs = argc > 1 ? std::atoi(argv[1]) : 200;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("pelorix-ticker-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    {
        InstrumentStore store(folder);
        store.replaceAll(manyContracts());
        std::optional<InstrumentSearch> search;
        report("the box's search built from 10000 stored", runs / 10 + 1,
               [&] { search.emplace(store.all(ExchangeMarket::Futures), "2026-12-14"); });
        // Each key of a ticker or a name as typed, with the entries the box would list.
        for (const char* typed : {"F", "F12", "F1234", "сбер", "золото-3", "SIH7X", "ц"}) {
            const std::string what = std::string("one key: «") + typed + "» among 10000";
            report(what.c_str(), runs, [&] {
                std::vector<std::string> entries;
                for (const ExchangeInstrument* i : search->find(typed, 50))
                    entries.push_back(completionEntry(*i));
                if (entries.size() > 50) std::abort();
            });
        }
    }
    std::filesystem::remove_all(folder);
    return 0;
}
